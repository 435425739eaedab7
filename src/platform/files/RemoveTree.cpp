#include "platform/files/RemoveTree.h"

#include "platform/files/DirListing.h"
#include "platform/files/FolderHandle.h"
#include "platform/files/FolderReader.h"
#include "platform/files/FolderStack.h"
#include "platform/files/MountBoundary.h"
#include "platform/files/PathInside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>

namespace vantrel::platform {

namespace {

QString join(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

// The device of an open folder; removal never crosses onto another file system (a mount
// inside the folder holds data that was never measured as part of it).
dev_t deviceOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_dev : 0;
}

// One folder being emptied, on the stack of removeAt.
struct RemovalLevel : StackedFolder {
    QByteArray name;  // its name in the folder above
    QString path;
    qint64 blocks = 0;  // its own, as examined before it was opened
    QList<QByteArray> names;
    qsizetype next = 0;
    std::optional<FileError> first;  // the first failure below it; it then stays

    void note(const std::optional<FileError>& error) {
        if (error && !first) first = error;
    }
};

// Opens the folder `name` in `parent` and lists it whole, as one level of the stack; a
// folder on another mount is not opened (EXDEV). What could be read is removed even when
// the listing stopped early; the error stays. With `expected`, the folder opened must be
// that one (ESTALE otherwise).
std::optional<FileError> openLevel(int parent, const QByteArray& name, const QString& path, RemovalLevel& level,
                                   const std::optional<FileIdentity>& expected = std::nullopt) {
    level.folder = openChildFolder(parent, name.constData());
    if (!level.folder.isOpen() || !identify(level)) return FileError::fromErrno(path, errno);
    if (expected && (level.device != expected->device || level.inode != expected->inode))
        return FileError::fromErrno(path, ESTALE);
    level.name = name;
    level.path = path;
    FolderEntries entries = folderEntriesAt(level.folder.fd(), path);
    level.names = std::move(entries.names);
    level.first = entries.error;
    return std::nullopt;
}

// Counts a file or folder that was removed, as examined just before. A file with several
// links counts at the first of them; the others, met later with fewer links left, not again.
void count(RemovedBlocks* removed, const struct stat& st) {
    if (!removed) return;
    if (!S_ISDIR(st.st_mode) && (st.st_nlink > 1 || !removed->linked.isEmpty())) {
        const std::pair<quint64, quint64> key{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
        if (removed->linked.contains(key)) return;
        if (st.st_nlink > 1) removed->linked.insert(key);
    }
    removed->blocks += st.st_blocks;
}

// Removes the entry `child` of the folder on top of the stack: a file at once, a folder
// by taking it onto the stack. Most entries are files, so where nothing is counted each is
// unlinked first without a look: an unlink never removes a folder (it fails), and only then
// is the entry looked at.
void removeEntry(FolderStack<RemovalLevel>& stack, const QByteArray& child, dev_t device, RemovedBlocks* removed) {
    RemovalLevel& level = stack.top();
    int unlinkError = 0;
    if (!removed) {
        if (::unlinkat(level.folder.fd(), child.constData(), 0) == 0) return;
        unlinkError = errno;
    }
    const QString childPath = join(level.path, QFile::decodeName(child));
    struct stat cs {};
    if (::fstatat(level.folder.fd(), child.constData(), &cs, AT_SYMLINK_NOFOLLOW) != 0) {
        level.note(FileError::fromErrno(childPath, errno));
    } else if (!S_ISDIR(cs.st_mode)) {
        if (removed && ::unlinkat(level.folder.fd(), child.constData(), 0) == 0)
            count(removed, cs);
        else
            level.note(FileError::fromErrno(childPath, removed ? errno : unlinkError));
    } else if (cs.st_dev != device) {
        level.note(FileError::fromErrno(childPath, EXDEV));
    } else {
        RemovalLevel deeper;
        deeper.blocks = cs.st_blocks;
        if (auto err = openLevel(level.folder.fd(), child, childPath, deeper))
            level.note(err);
        else
            stack.push(std::move(deeper));
    }
}

// Removes `name` inside the open folder `parent` (shown as `path`), depth first, with an
// explicit stack: the depth of the tree is bounded by neither the thread's stack nor the
// number of descriptors a process may hold.
std::optional<FileError> removeAt(int parent, const QByteArray& name, const QString& path,
                                  const std::stop_token& stop, const std::optional<FileIdentity>& expected,
                                  RemovedBlocks* removed = nullptr) {
    struct stat st {};
    if (::fstatat(parent, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return FileError::fromErrno(path, errno);
    if (expected && (static_cast<quint64>(st.st_dev) != expected->device ||
                     static_cast<quint64>(st.st_ino) != expected->inode))
        return FileError::fromErrno(path, ESTALE);
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(parent, name.constData(), 0) != 0) return FileError::fromErrno(path, errno);
        count(removed, st);
        return std::nullopt;
    }
    const dev_t device = parent != AT_FDCWD ? deviceOf(parent) : st.st_dev;
    if (st.st_dev != device) return FileError::fromErrno(path, EXDEV);

    FolderStack<RemovalLevel> stack;
    {
        RemovalLevel first;
        first.blocks = st.st_blocks;
        if (auto err = openLevel(parent, name, path, first, expected)) return err;
        stack.push(std::move(first));
    }
    std::optional<FileError> result;
    while (!stack.empty()) {
        RemovalLevel& level = stack.top();
        if (level.next < level.names.size() && stop.stop_requested()) {
            // Stopped: this folder keeps what it still holds, and so do those above it.
            level.note(FileError::fromErrno(level.path, ECANCELED));
            level.next = level.names.size();
            continue;
        }
        if (level.next < level.names.size()) {
            removeEntry(stack, level.names[level.next++], device, removed);
            continue;
        }
        // This folder's entries are done: it goes itself unless something below stayed.
        // When the folder above is not where it was, nothing more is removed through it,
        // nor through the closed folders above it.
        bool reached = true;
        const RemovalLevel done = stack.pop(reached, [&](const RemovalLevel& lost) {
            const FileError error = FileError::fromErrno(lost.path, ESTALE);
            if (stack.empty())
                result = error;
            else
                stack.top().note(error);
        });
        if (!reached) continue;
        const int above = stack.empty() ? parent : stack.top().folder.fd();
        std::optional<FileError> outcome = done.first;
        if (!outcome && ::unlinkat(above, done.name.constData(), AT_REMOVEDIR) != 0)
            outcome = FileError::fromErrno(done.path, errno);
        else if (!outcome && removed)
            removed->blocks += done.blocks;
        if (stack.empty())
            result = outcome;
        else
            stack.top().note(outcome);
    }
    return result;
}

// Removes every listed entry of the folder open at `fd`, except the kept paths and the
// folders that lead to them. `nativeFolder` is the folder's path as bytes, which the kept
// paths are compared with; `folder` is its text form, for the reports only.
void removeContentsIn(int fd, const QByteArray& nativeFolder, const QString& folder, const FolderEntries& entries,
                      const QList<QByteArray>& keeping, const RemovalErrorHandler& onError,
                      const std::stop_token& stop);

std::optional<FileError> removeContentsAt(int parent, const QByteArray& name, const QByteArray& nativeFolder,
                                          const QString& folder, const QList<QByteArray>& keeping,
                                          const RemovalErrorHandler& onError, const std::stop_token& stop,
                                          const std::optional<FileIdentity>& expected) {
    // A folder on another mount is not opened (EXDEV).
    const FolderHandle opened = openChildFolder(parent, name.constData());
    if (!opened.isOpen()) return FileError::fromErrno(folder, errno);
    if (deviceOf(opened.fd()) != deviceOf(parent)) return FileError::fromErrno(folder, EXDEV);
    if (expected) {
        struct stat st {};
        if (::fstat(opened.fd(), &st) != 0) return FileError::fromErrno(folder, errno);
        if (static_cast<quint64>(st.st_dev) != expected->device || static_cast<quint64>(st.st_ino) != expected->inode)
            return FileError::fromErrno(folder, ESTALE);
    }
    // A folder on the way to a kept path is only emptied when it could be listed whole.
    const FolderEntries entries = folderEntriesAt(opened.fd(), folder);
    if (entries.error) return entries.error;
    removeContentsIn(opened.fd(), nativeFolder, folder, entries, keeping, onError, stop);
    return std::nullopt;
}

// Removes the entry `actual` of the folder open at `fd`, known (kept paths, reports) by
// `name`: all of it but the kept paths and the folders that lead to them.
void removeOne(int fd, const QByteArray& actual, const QByteArray& name, const QByteArray& nativeFolder,
               const QString& folder, const QList<QByteArray>& keeping, const RemovalErrorHandler& onError,
               const std::stop_token& stop, const std::optional<FileIdentity>& expected,
               RemovedBlocks* removed = nullptr) {
    const QByteArray nativeChild = nativeFolder + '/' + name;
    if (keeping.contains(nativeChild)) return;
    const bool leadsToKept =
        std::any_of(keeping.begin(), keeping.end(), [&](const QByteArray& k) { return isInside(k, nativeChild); });
    const QString child = join(folder, QFile::decodeName(name));
    if (leadsToKept) {
        if (auto err = removeContentsAt(fd, actual, nativeChild, child, keeping, onError, stop, expected))
            onError(*err, child);
    } else if (auto err = removeAt(fd, actual, child, stop, expected, removed)) {
        onError(*err, child);
    }
}

void removeContentsIn(int fd, const QByteArray& nativeFolder, const QString& folder, const FolderEntries& entries,
                      const QList<QByteArray>& keeping, const RemovalErrorHandler& onError,
                      const std::stop_token& stop) {
    for (const QByteArray& n : entries.names) {
        if (stop.stop_requested()) {
            onError(FileError::fromErrno(folder, ECANCELED), folder);
            return;
        }
        removeOne(fd, n, n, nativeFolder, folder, keeping, onError, stop, std::nullopt);
    }
}

}  // namespace

std::optional<FileError> removeContents(const QString& folder, const QList<QByteArray>& keeping,
                                        const RemovalErrorHandler& onError, std::stop_token stop) {
    const OpenedFolder opened = openFolder(folder, FolderUse::list);
    if (opened.error) return opened.error;
    return removeContentsOf(opened.folder.fd(), folder, keeping, onError, std::move(stop));
}

std::optional<FileError> removeContentsOf(int folderFd, const QString& folder, const QList<QByteArray>& keeping,
                                          const RemovalErrorHandler& onError, std::stop_token stop) {
    // A folder that is a mount point is itself another mount: what it holds is not the
    // folder's to lose.
    if (isMountRoot(folderFd)) return FileError::fromErrno(folder, EXDEV);
    const FolderEntries entries = folderEntriesAt(folderFd, folder);
    if (entries.error) return entries.error;
    removeContentsIn(folderFd, QFile::encodeName(folder), folder, entries, keeping, onError, stop);
    return std::nullopt;
}

void removeChildOf(int folderFd, const QString& folder, const QByteArray& name, const QList<QByteArray>& keeping,
                   const RemovalErrorHandler& onError, std::stop_token stop) {
    if (stop.stop_requested()) {
        onError(FileError::fromErrno(folder, ECANCELED), folder);
        return;
    }
    removeOne(folderFd, name, name, QFile::encodeName(folder), folder, keeping, onError, stop, std::nullopt);
}

void removeMovedChildOf(int folderFd, const QString& folder, const QByteArray& actual, const QByteArray& name,
                        const FileIdentity& identity, const QList<QByteArray>& keeping,
                        const RemovalErrorHandler& onError, std::stop_token stop, RemovedBlocks* removed) {
    if (stop.stop_requested()) {
        onError(FileError::fromErrno(folder, ECANCELED), folder);
        return;
    }
    removeOne(folderFd, actual, name, QFile::encodeName(folder), folder, keeping, onError, stop, identity,
              keeping.isEmpty() ? removed : nullptr);
}

}  // namespace vantrel::platform
