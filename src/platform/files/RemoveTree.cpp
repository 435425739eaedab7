#include "platform/files/RemoveTree.h"

#include "platform/files/DirListing.h"
#include "platform/files/FolderHandle.h"
#include "platform/files/PathInside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace vantrel::platform {

namespace {

QString join(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

int openFolderAt(int parent, const QByteArray& name) {
    return ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The device of an open folder; removal never crosses onto another file system (a mount
// inside the folder holds data that was never measured as part of it).
dev_t deviceOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_dev : 0;
}

// Folders below this many levels have their descriptor closed while their contents are
// removed, and are opened again through ".." on the way back: a chain of any depth is
// removed with a bounded number of descriptors.
constexpr qsizetype removalOpenFolders = 64;

// One folder being emptied, on the explicit stack of removeAt.
struct RemovalLevel {
    int fd = -1;  // closed (-1) while a deeper folder is worked on, past the bound above
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray name;  // its name in the folder above
    QString path;
    QList<QByteArray> names;
    qsizetype next = 0;
    std::optional<FileError> first;  // the first failure below it; it then stays

    void note(const std::optional<FileError>& error) {
        if (error && !first) first = error;
    }
};

// Opens the folder `name` in `parent` and lists it whole, as one level of the stack.
// What could be read is removed even when the listing stopped early; the error stays.
std::optional<FileError> openLevel(int parent, const QByteArray& name, const QString& path, RemovalLevel& level) {
    const int fd = openFolderAt(parent, name);
    if (fd < 0) return FileError::fromErrno(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return FileError::fromErrno(path, code);
    }
    level.fd = fd;
    level.device = st.st_dev;
    level.inode = st.st_ino;
    level.name = name;
    level.path = path;
    FolderEntries entries = folderEntriesAt(fd, path);
    level.names = std::move(entries.names);
    level.first = entries.error;
    return std::nullopt;
}

// Opens again the folder above the one open at `child`, which must still be `above`:
// a folder moved away meanwhile is never mistaken for it.
bool reopenAbove(int child, RemovalLevel& above) {
    const int fd = ::openat(child, "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_dev != above.device || st.st_ino != above.inode) {
        ::close(fd);
        return false;
    }
    above.fd = fd;
    return true;
}

// Removes `name` inside the open folder `parent` (shown as `path`), depth first, with an
// explicit stack: the depth of the tree is bounded by neither the thread's stack nor the
// number of descriptors a process may hold.
std::optional<FileError> removeAt(int parent, const QByteArray& name, const QString& path) {
    struct stat st {};
    if (::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return FileError::fromErrno(path, errno);
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parent, name.constData(), 0) != 0) return FileError::fromErrno(path, errno);
        return std::nullopt;
    }
    const dev_t device = parent != AT_FDCWD ? deviceOf(parent) : st.st_dev;
    if (st.st_dev != device) return FileError::fromErrno(path, EXDEV);

    std::vector<RemovalLevel> stack(1);
    if (auto err = openLevel(parent, name, path, stack.back())) return err;
    qsizetype open = 1;
    std::optional<FileError> result;
    while (!stack.empty()) {
        RemovalLevel& level = stack.back();
        if (level.next < level.names.size()) {
            const QByteArray child = level.names[level.next++];
            const QString childPath = join(level.path, QFile::decodeName(child));
            struct stat cs {};
            if (::fstatat(level.fd, child.constData(), &cs, AT_SYMLINK_NOFOLLOW) != 0) {
                level.note(FileError::fromErrno(childPath, errno));
            } else if (!S_ISDIR(cs.st_mode)) {
                if (::unlinkat(level.fd, child.constData(), 0) != 0) level.note(FileError::fromErrno(childPath, errno));
            } else if (cs.st_dev != device) {
                level.note(FileError::fromErrno(childPath, EXDEV));
            } else {
                RemovalLevel deeper;
                if (auto err = openLevel(level.fd, child, childPath, deeper)) {
                    level.note(err);
                    continue;
                }
                // Past the bound, the folder above gives up its descriptor until the
                // deeper one is done.
                if (open >= removalOpenFolders) {
                    ::close(level.fd);
                    level.fd = -1;
                    --open;
                }
                stack.push_back(std::move(deeper));
                ++open;
            }
            continue;
        }
        // This folder's entries are done: it goes itself unless something below stayed.
        RemovalLevel done = std::move(stack.back());
        stack.pop_back();
        if (stack.empty()) {
            ::close(done.fd);
            result = done.first;
            if (!result && ::unlinkat(parent, done.name.constData(), AT_REMOVEDIR) != 0)
                result = FileError::fromErrno(done.path, errno);
            break;
        }
        RemovalLevel& above = stack.back();
        if (above.fd < 0) {
            if (!reopenAbove(done.fd, above)) {
                // The folder above is not where it was: nothing more is removed through
                // it, nor through the closed folders above it.
                ::close(done.fd);
                --open;
                while (!stack.empty() && stack.back().fd < 0) {
                    RemovalLevel lost = std::move(stack.back());
                    stack.pop_back();
                    const FileError error = FileError::fromErrno(lost.path, ESTALE);
                    if (stack.empty())
                        result = error;
                    else
                        stack.back().note(error);
                }
                continue;
            }
            ++open;
        }
        ::close(done.fd);
        --open;
        if (done.first)
            above.note(done.first);
        else if (::unlinkat(above.fd, done.name.constData(), AT_REMOVEDIR) != 0)
            above.note(FileError::fromErrno(done.path, errno));
    }
    for (const RemovalLevel& level : stack)
        if (level.fd >= 0) ::close(level.fd);
    return result;
}

// Removes every listed entry of the folder open at `fd`, except the kept paths and the
// folders that lead to them. `nativeFolder` is the folder's path as bytes, which the kept
// paths are compared with; `folder` is its text form, for the reports only.
void removeContentsIn(int fd, const QByteArray& nativeFolder, const QString& folder, const FolderEntries& entries,
                      const QList<QByteArray>& keeping, const RemovalErrorHandler& onError);

std::optional<FileError> removeContentsAt(int parent, const QByteArray& name, const QByteArray& nativeFolder,
                                          const QString& folder, const QList<QByteArray>& keeping,
                                          const RemovalErrorHandler& onError) {
    const int fd = openFolderAt(parent, name);
    if (fd < 0) return FileError::fromErrno(folder, errno);
    if (deviceOf(fd) != deviceOf(parent)) {
        ::close(fd);
        return FileError::fromErrno(folder, EXDEV);
    }
    // A folder on the way to a kept path is only emptied when it could be listed whole.
    const FolderEntries entries = folderEntriesAt(fd, folder);
    if (entries.error) {
        ::close(fd);
        return entries.error;
    }
    removeContentsIn(fd, nativeFolder, folder, entries, keeping, onError);
    ::close(fd);
    return std::nullopt;
}

void removeContentsIn(int fd, const QByteArray& nativeFolder, const QString& folder, const FolderEntries& entries,
                      const QList<QByteArray>& keeping, const RemovalErrorHandler& onError) {
    for (const QByteArray& n : entries.names) {
        const QByteArray nativeChild = nativeFolder + '/' + n;
        if (keeping.contains(nativeChild)) continue;
        const bool leadsToKept =
            std::any_of(keeping.begin(), keeping.end(), [&](const QByteArray& k) { return isInside(k, nativeChild); });
        const QString child = join(folder, QFile::decodeName(n));
        if (leadsToKept) {
            if (auto err = removeContentsAt(fd, n, nativeChild, child, keeping, onError)) onError(*err, child);
        } else if (auto err = removeAt(fd, n, child)) {
            onError(*err, child);
        }
    }
}

}  // namespace

std::optional<FileError> removeContents(const QString& folder, const QList<QByteArray>& keeping,
                                        const RemovalErrorHandler& onError) {
    const OpenedFolder opened = openFolder(folder, FolderUse::list);
    if (opened.error) return opened.error;
    return removeContentsOf(opened.folder.fd(), folder, keeping, onError);
}

std::optional<FileError> removeContentsOf(int folderFd, const QString& folder, const QList<QByteArray>& keeping,
                                          const RemovalErrorHandler& onError) {
    const FolderEntries entries = folderEntriesAt(folderFd, folder);
    if (entries.error) return entries.error;
    removeContentsIn(folderFd, QFile::encodeName(folder), folder, entries, keeping, onError);
    return std::nullopt;
}

}  // namespace vantrel::platform
