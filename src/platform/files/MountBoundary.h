#pragma once
#include <QtGlobal>
#include <optional>

namespace vantrel::platform {

// Where a folder lies among the mounts, as the kernel tells it of an open descriptor or of
// a name examined without following a link. Kernels from 5.8 on say whether the folder is
// the root of a mount and which mount it is on; older ones leave both unknown.
struct MountPlace {
    quint64 device = 0;
    std::optional<bool> mountRoot;   // the root of a mount: a mount point as seen from above
    std::optional<quint64> mountId;  // the mount it lies on
};

// Whether a folder reached by a name in `parent` lies on another mount than `parent`: the
// root of any mount (a bind mount of a folder of the same file system included), a folder
// on another mount, or on another device. Where the kernel tells neither whether it is a
// mount's root nor its mount, only another device shows it: a bind mount of the same file
// system then goes unseen.
bool entersOtherMount(const MountPlace& parent, const MountPlace& child);

// The facts of the folder open at `fd`; nothing (errno set) when it cannot be examined.
std::optional<MountPlace> mountPlaceOf(int fd);

// The facts of the entry `name` in the folder open at `folderFd`, a link not followed;
// nothing (errno set) when it cannot be examined.
std::optional<MountPlace> mountPlaceAt(int folderFd, const char* name);

// Whether the folder open at `childFd`, opened by a name in the folder open at `parentFd`,
// lies on another mount (entersOtherMount). A descriptor that cannot be examined counts as
// another mount: a walk never enters what it cannot place.
bool isOtherMount(int parentFd, int childFd);

// Whether the folder open at `fd` is the root of a mount, judged against the folder above
// it ("..", which from a mount's root is the folder it is mounted on).
bool isMountRoot(int fd);

}  // namespace vantrel::platform
