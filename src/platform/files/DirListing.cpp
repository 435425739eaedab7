#include "platform/files/DirListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace vantrel::platform {

namespace {

// Reads every name of the open stream and closes it.
FolderEntries readAll(DIR* dir, const QString& shownPath) {
    FolderEntries out;
    out.opened = true;
    errno = 0;
    while (const dirent* d = ::readdir(dir)) {
        const QByteArray n(d->d_name);
        if (n != "." && n != "..") out.names << n;
        errno = 0;
    }
    const int e = errno;
    ::closedir(dir);
    if (e != 0) out.error = FileError::fromErrno(shownPath, e);
    return out;
}

FolderEntries failed(const QString& shownPath, int code) {
    FolderEntries out;
    out.error = FileError::fromErrno(shownPath, code);
    return out;
}

}  // namespace

FolderEntries folderEntries(const QString& path) {
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir) return failed(path, errno);
    return readAll(dir, path);
}

FolderEntries folderEntriesAt(int folderFd, const QString& shownPath) {
    const int dup = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (dup < 0) return failed(shownPath, errno);
    DIR* dir = ::fdopendir(dup);
    if (!dir) {
        const int e = errno;
        ::close(dup);
        return failed(shownPath, e);
    }
    return readAll(dir, shownPath);
}

}  // namespace vantrel::platform
