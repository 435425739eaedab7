/*
 * Answers permission, mount and symbolic-link questions by asking the kernel afresh each time,
 * with paths encoded by QFile. Nothing is cached, so an answer holds only for the moment of the
 * call. Failures come back as false, an empty optional or a FileError built from errno.
 */
#include "platform/files/DriveFacts.h"

#include "platform/tasks/FileSystemWatch.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace vantrel::platform {

bool mayWriteInto(const QString& folder) {
    // AT_EACCESS: the effective and file-system ids decide, as they do for the writes
    // that follow, not the real ids that access(2) would use.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::optional<bool> isReadOnlyFileSystem(const QString& path) {
    fileSystemWork(FileSystemWork::volumeFigures);
    struct statvfs s {};
    if (::statvfs(QFile::encodeName(path).constData(), &s) != 0) return std::nullopt;
    return (s.f_flag & ST_RDONLY) != 0;
}

std::optional<QString> linkText(const QString& path, FileError* error) {
    const QByteArray native = QFile::encodeName(path);
    QByteArray text(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink(native.constData(), text.data(), static_cast<size_t>(text.size()));
        if (n < 0) {
            if (error) *error = FileError::fromErrno(path, errno);
            return std::nullopt;
        }
        // readlink neither terminates the text nor reports truncation, so a completely filled
        // buffer counts as possibly cut: 4095 bytes are returned, while 4096 lead to another read
        // with room for 8192.
        if (n < text.size()) return QFile::decodeName(text.left(n));
        text.resize(text.size() * 2);
    }
}

std::optional<FileError> makeLink(const QString& target, const QString& at) {
    if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0) return std::nullopt;
    return FileError::fromErrno(at, errno);
}

}  // namespace vantrel::platform
