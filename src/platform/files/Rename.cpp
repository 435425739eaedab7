#include "platform/files/Rename.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace vantrel::platform {

std::optional<FileError> renameNoReplace(const QString& from, const QString& to) {
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    // Through the system call itself: older C libraries have no renameat2 wrapper.
    if (::syscall(SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return std::nullopt;
    return FileError::fromErrno(from, errno);
}

}  // namespace vantrel::platform
