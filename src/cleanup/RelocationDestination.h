#pragma once
#include <QString>
#include <optional>

namespace vantrel {

// Whether a file-system type (as mountinfo names it) keeps the permissions and links a
// relocated folder needs: ext2/3/4, xfs, btrfs, f2fs, apfs and hfs.
bool acceptedFileSystem(const QString& type);

// Bytes a destination must have available for a folder of `kb` KB: its size with 10 %
// headroom (integer division), held at the largest value rather than wrapping round.
qint64 roomNeeded(qint64 kb);

// Why the chosen folder cannot receive the source folder, as the text to show; nothing
// when every check passes. Examines the disk.
std::optional<QString> destinationRefusal(const QString& source, const QString& chosen, qint64 kb);

}  // namespace vantrel
