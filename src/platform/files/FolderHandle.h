#pragma once
#include "platform/files/FileError.h"
#include "platform/files/FileFacts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::platform {

// An open descriptor of a folder, closed when the handle goes. Move-only.
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(int fd) : fd_(fd) {}
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// What a folder is opened for: reading its entries, or only acting on names relative to it
// (renaming, removing, examining), which needs no read permission on the folder.
enum class FolderUse { list, act };

// How the names below the starting folder are opened: by the kernel in one call that refuses
// every link (openat2 with RESOLVE_NO_SYMLINKS), or one name after another, each opened
// without following a link. `automatic` takes the first and falls back to the second where
// the kernel lacks openat2 (ENOSYS).
enum class Walk { automatic, oneCall, stepByStep };

struct OpenedFolder {
    FolderHandle folder;
    std::optional<FileError> error;  // why the folder could not be opened; the handle is closed then
};

// Opens the folder `relative` (names separated by "/", as the file system's bytes) below the
// folder open at `baseFd`, following no link on the way or at the end: a link on the way is
// refused with ELOOP, a link or any other non-folder at the end with ENOTDIR. "." and ".."
// are refused with EINVAL, so the walk never leaves the base folder. An empty `relative`
// opens the base folder itself again. `shownPath` names the folder in the error.
OpenedFolder openFolderBelow(int baseFd, const QByteArray& relative, FolderUse use, const QString& shownPath,
                             Walk walk = Walk::automatic);

// The folders whose own paths are taken as they are named, links in them included: they are
// the user's and the system's settings, not something a file operation can swap. In order:
// the home folder, the shared temporary folder and the volumes folder.
QStringList trustedFolders();

// Opens the folder at an absolute path without following any link below the deepest
// trusted folder that holds it; that folder itself is opened by its own path. A path that
// lies in no trusted folder is walked from "/" without following any link at all.
// The byte form takes the path as the file system's bytes.
OpenedFolder openFolder(const QString& path, FolderUse use = FolderUse::list);
OpenedFolder openFolder(const QByteArray& nativePath, FolderUse use = FolderUse::list);

// Opens the folder at `path` from the folder `top`, which is opened by its own path (a trash
// folder's top, trusted as the place the user's settings name); below it nothing is
// followed, as openFolder does. A path outside `top` is refused with EINVAL.
OpenedFolder openFolderFrom(const QString& top, const QString& path, FolderUse use = FolderUse::list);

// One entry reached through the folder that holds it, that folder opened as openFolder does
// (a link anywhere on the way to the entry, that folder's own name included, is ELOOP).
// Whatever is checked on `parent` and then done relative to it concerns one and the same
// folder, whatever happens to the path meanwhile.
struct ReachedEntry {
    FolderHandle parent;             // the folder that holds the entry (FolderUse::act)
    QByteArray name;                 // the entry's own name in that folder
    std::optional<FileFacts> facts;  // the entry itself, a link never followed, read on `parent`
    std::optional<FileError> error;  // the folder could not be reached, or the entry not examined
};
ReachedEntry reachEntry(const QString& path);
ReachedEntry reachEntry(const QByteArray& nativePath);

}  // namespace vantrel::platform
