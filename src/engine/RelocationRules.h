#pragma once
#include "engine/RelocationBackup.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// Whether a folder may be moved to an external drive: a folder (isDir), one the basket
// would take (canBasket), on the home folder's volume, a real folder (not a symbolic link,
// whatever isDir says), none of the
// protected home folders and not below ~/Library/. Examines the disk; no other effect.
// The protected folders are those last read by refreshProtectedHomeFolders for the
// current home folder; before any was read, no folder may be moved.
bool canRelocate(const QString& path, bool isDir);
// The same, with protectedHomeFolders() read once by a caller that asks about many paths.
bool canRelocate(const QString& path, bool isDir, const QStringList& protectedFolders);

// The home folders never relocated: the fixed ones (Library, Desktop, Documents,
// Downloads, Pictures, Movies, Music, Applications, Public, .Trash, .local, .cache,
// .config) and the user's XDG folders as ~/.config/user-dirs.dirs names them.
// Reads the desktop's configuration: call it off the main thread.
QStringList protectedHomeFolders();

// Reads protectedHomeFolders() (off the main thread: the space map's listing does) and
// keeps them for the main thread, which never reads the desktop's configuration itself.
void refreshProtectedHomeFolders();
// The folders last kept for the current home folder; nothing before the first reading.
std::optional<QStringList> knownProtectedHomeFolders();

// The folders a user-dirs.dirs file names, "$HOME/" written as `home` + "/"; values that
// are neither "$HOME/…" nor absolute, and the home folder itself, are left out.
QStringList userDirsIn(const QByteArray& userDirsFile, const QString& home);

// Whether a file-system type (as mountinfo names it) keeps the permissions and links a
// relocated folder needs: ext2/3/4, xfs, btrfs, f2fs, apfs and hfs.
bool acceptedFileSystem(const QString& type);

// Bytes a destination must have available for a folder of `kb` KB: its size with 10 %
// headroom (integer division), held at the largest value rather than wrapping round.
qint64 roomNeeded(qint64 kb);

// Why the chosen folder cannot receive the source folder, as the text to show; nothing
// when every check passes. Examines the disk.
std::optional<QString> destinationRefusal(const QString& source, const QString& chosen, qint64 kb);

// Whether a stored record names a backup of the relocation's own form: absolute, clean
// paths, the backup beside the source as its name + ".vantrel-backup-" + an identifier
// that holds no "/". A stored record is outside input: any other is never acted on.
bool isOwnBackupForm(const RelocationBackup& record);

// The names the relocation gives on disk.
inline constexpr char incomingPrefix[] = ".vantrel-incoming-";
inline constexpr char backupPrefix[] = ".vantrel-backup-";

}  // namespace vantrel
