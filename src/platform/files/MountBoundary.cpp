/*
 * Tells whether a folder lies on another mount than the one above it, from facts that statx gives
 * in one call. factsBy fills a MountPlace for a descriptor or a name, entersOtherMount compares
 * two of them, and the tests on descriptors build on both, answering true when a folder cannot be
 * examined.
 */
#include "platform/files/MountBoundary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <cerrno>

namespace vantrel::platform {

namespace {

std::optional<MountPlace> factsBy(int dirFd, const char* name, int flags) {
    struct statx sx {};
    if (::statx(dirFd, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_INO | STATX_MNT_ID,
                &sx) != 0)
        return std::nullopt;
    MountPlace out;
    out.device = static_cast<quint64>(makedev(sx.stx_dev_major, sx.stx_dev_minor));
    // The attribute's bit means something only when the mask marks it as supported; otherwise
    // mountRoot stays empty, which is unknown and not false.
    if (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) out.mountRoot = (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    if (sx.stx_mask & STATX_MNT_ID) out.mountId = sx.stx_mnt_id;
    return out;
}

}  // namespace

bool entersOtherMount(const MountPlace& parent, const MountPlace& child) {
    if (child.device != parent.device) return true;
    if (child.mountRoot.value_or(false)) return true;
    // The ids decide only when both are known; with one missing the answer is false.
    return child.mountId && parent.mountId && *child.mountId != *parent.mountId;
}

// With AT_EMPTY_PATH the empty name makes statx examine the descriptor itself.
std::optional<MountPlace> mountPlaceOf(int fd) { return factsBy(fd, "", AT_EMPTY_PATH); }

std::optional<MountPlace> mountPlaceAt(int folderFd, const char* name) { return factsBy(folderFd, name, 0); }

bool isOtherMount(int parentFd, int childFd) {
    const auto child = mountPlaceOf(childFd);
    if (!child) return true;
    // The root's mark alone answers, without examining the folder above.
    if (child->mountRoot.value_or(false)) return true;
    const auto parent = mountPlaceOf(parentFd);
    return !parent || entersOtherMount(*parent, *child);
}

bool isMountRoot(int fd) {
    const auto self = mountPlaceOf(fd);
    if (!self) return true;
    // Only when the kernel leaves the mark unknown is the folder above opened and compared.
    if (self->mountRoot) return *self->mountRoot;
    const int up = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (up < 0) return true;
    const auto above = mountPlaceOf(up);
    ::close(up);
    return !above || entersOtherMount(*above, *self);
}

}  // namespace vantrel::platform
