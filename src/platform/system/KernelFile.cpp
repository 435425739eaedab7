#include "platform/system/KernelFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace vantrel::platform {

namespace {
std::optional<QByteArray> readAll(int fd, qsizetype limit) {
    if (fd < 0) return std::nullopt;
    // Never waits: a named pipe or a device where a file belongs is refused, checked on the
    // descriptor itself (the path may have been swapped since it was opened).
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || out.size() + n > limit) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, n);
    }
    ::close(fd);
    return out;
}
}  // namespace

std::optional<QByteArray> readKernelFile(const QString& path, qsizetype limit) {
    return readAll(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), limit);
}

std::optional<QByteArray> readKernelFileAt(int folder, const char* name, qsizetype limit) {
    return readAll(::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK), limit);
}

}  // namespace vantrel::platform
