#include "platform/files/StoredFile.h"

#include "platform/tasks/Clock.h"
#include "platform/files/Rename.h"
#include "platform/tasks/FileSystemWatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

namespace vantrel::platform {

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

bool writeAll(int fd, const QByteArray& data) {
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Flushes the folder's own record of its entries, so the rename itself survives a crash.
// Best effort: some file systems refuse to sync a folder, and the data is in place already.
void syncFolder(const QByteArray& folder) {
    Descriptor dir{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) static_cast<void>(::fsync(dir.fd));
}

}  // namespace

StoredRead readStoredFile(const QString& path, qint64 limit) {
    fileSystemWork(FileSystemWork::storedRead);
    const QByteArray native = QFile::encodeName(path);
    const auto fail = [&](int code) {
        StoredRead r;
        r.state = code == ENOENT ? StoredRead::State::missing : StoredRead::State::unreadable;
        r.error = FileError::fromErrno(path, code);
        return r;
    };
    // Not blocking: a named pipe at the path must not hang the reader.
    Descriptor file{::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return fail(errno);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return fail(errno);
    if (S_ISDIR(st.st_mode)) return fail(EISDIR);
    if (!S_ISREG(st.st_mode)) return fail(EINVAL);
    if (st.st_size > limit) return fail(EFBIG);

    QByteArray data;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        if (n == 0) break;
        if (data.size() + n > limit) return fail(EFBIG);
        data.append(buffer, n);
    }
    StoredRead r;
    r.state = StoredRead::State::read;
    r.data = data;
    return r;
}

std::optional<FileError> writeFileReplacing(const QString& path, const QByteArray& data) {
    fileSystemWork(FileSystemWork::storedWrite);
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(info.path());
    const QByteArray stem = folder + "/." + QFile::encodeName(info.fileName()) + ".new-";

    // A fresh name that nothing else holds: O_EXCL with O_NOFOLLOW never opens an entry
    // (or a link's target) that was there before.
    QByteArray temporary;
    Descriptor file;
    for (int attempt = 0; attempt < 16 && file.fd < 0; ++attempt) {
        temporary = stem + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        file.fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST) return FileError::fromErrno(path, errno);
    }
    if (file.fd < 0) return FileError::fromErrno(path, EEXIST);

    const auto fail = [&](int code) {
        if (file.fd >= 0) ::close(file.release());
        ::unlink(temporary.constData());
        return FileError::fromErrno(path, code);
    };
    // The permissions of the regular file being replaced carry over; a link's target is
    // never looked at.
    struct stat old {};
    if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        static_cast<void>(::fchmod(file.fd, old.st_mode & 0777));
    if (!writeAll(file.fd, data)) return fail(errno);
    if (::fsync(file.fd) != 0) return fail(errno);
    if (::close(file.release()) != 0) return fail(errno);
    if (::rename(temporary.constData(), target.constData()) != 0) return fail(errno);
    syncFolder(folder);
    return std::nullopt;
}

std::optional<QString> setStoredFileAside(const QString& path) {
    const QString stem = path + QStringLiteral(".unreadable-") + now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // Two files set aside within one second get a number after the time.
    for (int n = 1; n <= 9; ++n) {
        const QString aside = n == 1 ? stem : stem + QLatin1Char('-') + QString::number(n);
        const auto error = renameNoReplace(path, aside);
        if (!error) return aside;
        if (error->posixCode != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace vantrel::platform
