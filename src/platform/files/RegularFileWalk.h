#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// One regular file met by walkRegularFiles.
struct WalkedFile {
    QString path;  // the root followed by the names on the way, each of which round-trips
    qint64 size = 0;
    std::optional<qint64> modifiedNs;  // nanoseconds since the epoch; nothing when the system gives none
    quint64 device = 0;
    quint64 inode = 0;
};

struct RegularFileWalkOptions {
    qint64 minBytes = 0;     // smaller files are left out; a file of exactly this size is kept
    bool skipHidden = true;  // names beginning with "." are neither listed nor entered
    QStringList skipExact;   // entries at exactly these paths are neither listed nor entered
};

// Walks the folder `root` depth first, each folder's entries in name order and a folder's
// contents right after it, and hands every regular file of at least minBytes to `found`.
// The entry's type comes from the listing where the file system gives it, and one statx
// per candidate (a link never followed) gives its type, size, time and identity. No link
// is ever followed below the root (the root itself is taken as named). Each file (device,
// inode) is reported once, so two hard links to one file, or one file met twice through a
// bind mount, are one entry; each folder is entered once, so a bind mount of a folder
// inside itself ends. Pseudo file systems (proc, sysfs, debugfs, tracefs, devtmpfs,
// cgroup, configfs, securityfs, efivarfs, bpf and their kin) are never entered, the root
// included. A name that does not round-trip through text is left out (NativeName.h).
// A folder that cannot be read is passed over. Returns when the walk is over or `stop`
// was requested (checked before each entry). The walk keeps its place on an explicit stack
// and holds a bounded number of descriptors, so a chain of folders of any depth is walked.
// Returns false when part of the tree could not be walked: a folder could not be opened or
// listed for want of resources (descriptors, memory), or a folder left for a deeper one
// was no longer where it had been on the way back.
bool walkRegularFiles(const QString& root, const RegularFileWalkOptions& options, const std::stop_token& stop,
                      const std::function<void(WalkedFile&&)>& found);

}  // namespace vantrel::platform
