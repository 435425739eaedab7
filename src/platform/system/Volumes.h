#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::platform {

// One mounted volume as the user would see it.
struct MountedVolume {
    QString path;            // mount folder (placed under VANTREL_ROOT when that is set)
    QString point;           // mount folder as the system names it ("/", "/home")
    QString label;           // file-system label, "" when it has none
    QString name;            // file-system label, else the mount folder's name ("" for "/")
    bool diskImage = false;  // backed by a loop device
    QString type;            // file-system type ("ext4", "vfat", "fuseblk", "nfs4"...)
    QString device;          // the device node, links resolved ("" for a network file system)
};

// The volumes a file manager would show, read from mountinfo: "/" first, then every other
// mount of a real block device or a network file system, in mount order. Pseudo and
// in-memory file systems, system mounts (under /proc, /sys, /dev, /run, /boot...) and
// mount points that are not folders are left out; a device mounted at several places
// (bind mounts) is listed once. Empty when mountinfo cannot be read.
QList<MountedVolume> mountedVolumes();

// The mounted file system that holds a path, whatever its kind; nothing when none is found.
std::optional<MountedVolume> volumeHolding(const QString& path);

// The mount folders of a device that mountedVolumes() would show, every place it is mounted
// (bind mounts included), in mount order; empty for pseudo and in-memory file systems.
QStringList volumeFoldersOf(quint64 device);

// Whether the volume mounted at this folder lives on a loop device, that is in an image file.
bool isLoopMount(const QString& mountPath);

// The mount that holds a path (links followed), as mountinfo names it.
struct MountFacts {
    QString path;    // mount folder (placed under VANTREL_ROOT when that is set)
    QString type;    // file-system type ("ext4", "vfat", "fuse.sshfs"...)
    QString source;  // what is mounted: a device node ("/dev/sdb1"), a server path, a name
    QStringList options;  // the mount's own options ("rw", "noatime"...)
};
std::optional<MountFacts> mountFactsOf(const QString& path);

// Whether two paths (links followed) lie on one disk: their mounts have one source device
// (device nodes compared with their links resolved), which also holds for two subvolumes
// of one btrfs file system and for bind mounts; else, for sources that are no device
// node, the same device number. False when either path cannot be reached.
bool onOneDisk(const QString& a, const QString& b);

// The mount folders that lie strictly inside the folder at this path (compared as
// written, after removing "." and ".." and doubled slashes).
QStringList mountFoldersInside(const QString& path);

}  // namespace vantrel::platform
