#pragma once
#include "platform/files/FileError.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <stop_token>
#include <utility>

namespace vantrel::platform {

// Told about each child that could not be removed: the error, and the child's path. The
// path is the child's text form, for showing only (NativeName.h): never act on it.
using RemovalErrorHandler = std::function<void(const FileError& error, const QString& child)>;

// Deletes everything inside a folder for good, except the kept paths and the folders
// that lead to them; the folder itself stays. The folder is reached as openFolder
// (FolderHandle.h) reaches it: from the deepest trusted folder that holds it, without
// following a link on the way (ELOOP) nor at its last name, so a folder that has become a
// link is refused (ENOTDIR: opening with O_DIRECTORY | O_NOFOLLOW reports a link as no
// folder). Below it, every folder is opened relative to its parent's handle and every
// entry examined there without following a link: links are removed, never followed, at
// any level; one that stands on the way to a kept path is refused in the same way and
// reported. Removal never enters another mount inside the folder, of another file system or
// a bind mount of the same one (MountBoundary.h): that child is reported with EXDEV and
// nothing inside it is touched; nor does it empty a folder that is itself a mount point
// (EXDEV for the folder, nothing removed). Each child that cannot be removed is reported to the handler
// and the rest goes on. Returns the error when the folder itself cannot be opened or
// listed; then nothing is removed.
//
// Names are handled as the file system's bytes throughout. The kept paths are absolute
// paths as bytes (the folder's bytes, "/", the names below it), matched byte for byte,
// never through their text: a kept name that is not valid UTF-8 and the valid name it
// would decode to are two names, and only the kept one stays.
//
// A stop is obeyed between two entries: what is left stays, each folder that still holds
// something is reported once with ECANCELED, and nothing more is removed.
std::optional<FileError> removeContents(const QString& folder, const QList<QByteArray>& keeping,
                                        const RemovalErrorHandler& onError, std::stop_token stop = {});

// The same for a folder already open for reading at `folderFd` (which stays open and owned
// by the caller), shown as `folder`: kept paths and reported children are `folder` + "/" +
// their names below it.
std::optional<FileError> removeContentsOf(int folderFd, const QString& folder, const QList<QByteArray>& keeping,
                                          const RemovalErrorHandler& onError, std::stop_token stop = {});

// Removes the one entry `name` of the folder open at `folderFd` (shown as `folder`) as
// removeContentsOf removes each child: a kept path and the folders leading to it stay,
// every failure below it, however deep, is told to the handler.
void removeChildOf(int folderFd, const QString& folder, const QByteArray& name, const QList<QByteArray>& keeping,
                   const RemovalErrorHandler& onError, std::stop_token stop = {});

// A file as a removal expects to find it: its device and inode.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
};

// What a removal took away, counted as it went: the allocated blocks (of 512 bytes) of each
// file and folder it removed, a file with several links once.
struct RemovedBlocks {
    qint64 blocks = 0;
    QSet<std::pair<quint64, quint64>> linked;  // device and inode of the linked files counted
};

// The same for an entry moved to the name `actual` of the folder, that is still known by
// `name`: the kept paths are matched and the failures reported under `name`. It goes only
// while `actual` is still the file `identity` (checked on the entry examined and on the
// folder opened, before anything below it goes); otherwise nothing of it is touched and
// `name` is reported with ESTALE. Without kept paths, `removed` (when given) receives what
// went of it.
void removeMovedChildOf(int folderFd, const QString& folder, const QByteArray& actual, const QByteArray& name,
                        const FileIdentity& identity, const QList<QByteArray>& keeping,
                        const RemovalErrorHandler& onError, std::stop_token stop = {},
                        RemovedBlocks* removed = nullptr);

}  // namespace vantrel::platform
