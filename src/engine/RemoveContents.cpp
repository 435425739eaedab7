#include "engine/RemoveContents.h"

#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

using platform::FileError;

namespace {

QString join(const QString& folder, const QString& name) { return folder + QLatin1Char('/') + name; }

// The entry names of an open folder; the descriptor stays owned by the caller.
std::optional<FileError> listNames(int fd, const QString& path, QList<QByteArray>& names) {
    const int dup = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (dup < 0) return FileError::fromErrno(path, errno);
    DIR* dir = ::fdopendir(dup);
    if (!dir) {
        const int e = errno;
        ::close(dup);
        return FileError::fromErrno(path, e);
    }
    errno = 0;
    while (const dirent* d = ::readdir(dir)) {
        const QByteArray n(d->d_name);
        if (n != "." && n != "..") names << n;
        errno = 0;
    }
    const int e = errno;
    ::closedir(dir);
    if (e != 0) return FileError::fromErrno(path, e);
    return std::nullopt;
}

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
    QList<QByteArray> names;
    std::optional<FileError> first = listNames(fd, path, names);
    for (const QByteArray& n : std::as_const(names)) {
        auto err = removeAt(fd, n, join(path, QFile::decodeName(n)));
        if (err && !first) first = err;
    }
    ::close(fd);
    if (first) return first;
    if (::unlinkat(parent, name.constData(), AT_REMOVEDIR) != 0) return FileError::fromErrno(path, errno);
    return std::nullopt;
}

std::optional<FileError> removeContentsAt(int parent, const QByteArray& name, const QString& folder,
                                          const QStringList& keeping, const RemovalErrorHandler& onError,
                                          bool top) {
    const int fd = openFolderAt(parent, name);
    if (fd < 0) return FileError::fromErrno(folder, errno);
    if (!top && deviceOf(fd) != deviceOf(parent)) {
        ::close(fd);
        return FileError::fromErrno(folder, EXDEV);
    }
    QList<QByteArray> names;
    if (auto err = listNames(fd, folder, names)) {
        ::close(fd);
        return err;
    }
    for (const QByteArray& n : std::as_const(names)) {
        const QString child = join(folder, QFile::decodeName(n));
        if (keeping.contains(child)) continue;
        bool leadsToKept = false;
        for (const QString& k : keeping) {
            if (k.startsWith(child + QLatin1Char('/'))) {
                leadsToKept = true;
                break;
            }
        }
        if (leadsToKept) {
            if (auto err = removeContentsAt(fd, n, child, keeping, onError, false)) onError(*err, child);
        } else if (auto err = removeAt(fd, n, child)) {
            onError(*err, child);
        }
    }
    ::close(fd);
    return std::nullopt;
}

}  // namespace

std::optional<FileError> removeContents(const QString& folder, const QStringList& keeping,
                                        const RemovalErrorHandler& onError) {
    return removeContentsAt(AT_FDCWD, QFile::encodeName(folder), folder, keeping, onError, true);
}

}  // namespace vantrel
