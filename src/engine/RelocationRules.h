#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// Which folders of the home volume may be moved to an external drive: what the space map's
// lists offer. The relocation's own checks (the drive that receives a folder, the names it
// gives) are the cleanup subsystem's.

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

}  // namespace vantrel
