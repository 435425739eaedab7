#include "platform/system/KernelFile.h"

#include "platform/tasks/FileSystemWatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>

namespace vantrel::platform {

namespace {
// `cut`: past `limit`, the first `limit` bytes are the content, instead of nothing.
std::optional<QByteArray> readAll(int fd, qsizetype limit, bool cut = false) {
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
        if (n < 0 || (!cut && out.size() + n > limit)) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, std::min<qsizetype>(n, limit - out.size()));
        if (cut && out.size() == limit) break;
    }
    ::close(fd);
    return out;
}
}  // namespace

std::optional<QByteArray> readKernelFile(const QString& path, qsizetype limit) {
    fileSystemWork(FileSystemWork::kernelFiles);
    return readAll(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), limit);
}

std::optional<QByteArray> readKernelFileAt(int folder, const char* name, qsizetype limit) {
    fileSystemWork(FileSystemWork::kernelFiles);
    return readAll(::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK), limit);
}

std::optional<QByteArray> readKernelFileStartAt(int folder, const char* name, qsizetype limit) {
    fileSystemWork(FileSystemWork::kernelFiles);
    return readAll(::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK), limit, true);
}

}  // namespace vantrel::platform
