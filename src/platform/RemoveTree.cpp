#include "platform/RemoveTree.h"

#include "platform/DirListing.h"
#include "platform/FolderHandle.h"
#include "platform/PathInside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>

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

// Removes `name` inside the open folder `parent` (shown as `path`), depth first.
std::optional<FileError> removeAt(int parent, const QByteArray& name, const QString& path) {
    struct stat st {};
    if (::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return FileError::fromErrno(path, errno);
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parent, name.constData(), 0) != 0) return FileError::fromErrno(path, errno);
        return std::nullopt;
    }
    if (parent != AT_FDCWD && st.st_dev != deviceOf(parent)) return FileError::fromErrno(path, EXDEV);
    const int fd = openFolderAt(parent, name);
    if (fd < 0) return FileError::fromErrno(path, errno);
    // What could be read is removed even when the listing stopped early; the error stays.
    const FolderEntries entries = folderEntriesAt(fd, path);
    std::optional<FileError> first = entries.error;
    for (const QByteArray& n : entries.names) {
        auto err = removeAt(fd, n, join(path, QFile::decodeName(n)));
        if (err && !first) first = err;
    }
    ::close(fd);
    if (first) return first;
    if (::unlinkat(parent, name.constData(), AT_REMOVEDIR) != 0) return FileError::fromErrno(path, errno);
    return std::nullopt;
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
