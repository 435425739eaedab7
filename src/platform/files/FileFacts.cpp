/*
 * Reads file metadata through the stat family and converts it in one place, toFacts, so that facts
 * taken by path, by folder handle or by open descriptor can be compared field by field. factsOf
 * and factsAt describe a link itself, while resolvedFactsOf follows it, and the device questions
 * build on that. A failed lookup gives an empty optional without the reason.
 */
#include "platform/files/FileFacts.h"

#include "platform/entry/PlainPaths.h"
#include "platform/tasks/FileSystemWatch.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace vantrel::platform {

namespace {

FileKind kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return FileKind::directory;
    if (S_ISREG(mode)) return FileKind::regular;
    if (S_ISLNK(mode)) return FileKind::symlink;
    return FileKind::other;
}

FileFacts toFacts(const struct stat& st) {
    FileFacts f;
    f.kind = kindOf(st.st_mode);
    f.device = static_cast<quint64>(st.st_dev);
    f.inode = static_cast<quint64>(st.st_ino);
    f.ownerId = static_cast<uint>(st.st_uid);
    // The mask keeps the set-user-ID, set-group-ID and sticky bits beside the rwx bits and drops
    // the file type: mode 0100644 gives 0644.
    f.permissions = static_cast<uint>(st.st_mode & 07777);
    f.size = static_cast<qint64>(st.st_size);
    f.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    f.changedNs = static_cast<qint64>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    f.accessedSecs = static_cast<qint64>(st.st_atim.tv_sec);
    return f;
}

}  // namespace

std::optional<FileFacts> factsOf(const QByteArray& nativePath) {
    struct stat st {};
    if (::lstat(nativePath.constData(), &st) != 0) return std::nullopt;
    return toFacts(st);
}

std::optional<FileFacts> factsOf(const QString& path) { return factsOf(QFile::encodeName(path)); }

std::optional<FileFacts> resolvedFactsOf(const QByteArray& nativePath) {
    fileSystemWork(FileSystemWork::linkedFacts);
    struct stat st {};
    if (::stat(nativePath.constData(), &st) != 0) return std::nullopt;
    return toFacts(st);
}

std::optional<FileFacts> resolvedFactsOf(const QString& path) { return resolvedFactsOf(QFile::encodeName(path)); }

std::optional<quint64> deviceOf(const QString& path) {
    fileSystemWork(FileSystemWork::volumeFigures);
    const auto facts = resolvedFactsOf(path);
    if (!facts) return std::nullopt;
    return facts->device;
}

// False also when either path cannot be examined, so it does not prove two different devices. A
// link counts for the device of its target.
bool sameDevice(const QString& a, const QString& b) {
    const auto first = deviceOf(a);
    if (!first) return false;
    const auto second = deviceOf(b);
    return second && *first == *second;
}

uint currentUserId() { return static_cast<uint>(::getuid()); }

std::optional<UserAccount> userAccount(uint userId) {
    const auto found = plain::accountOf(userId);
    if (!found) return std::nullopt;
    return UserAccount{QString::fromLocal8Bit(found->name), QString::fromLocal8Bit(found->home)};
}

QString userName(uint userId) {
    const auto account = userAccount(userId);
    return account ? account->name : QString();
}

bool isImmutable(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    const auto facts = factsOf(p);
    // Opening a FIFO or a device can block or have side effects, so other kinds are turned away
    // first. O_NONBLOCK below keeps the open from waiting should a FIFO take the entry's place in
    // between.
    if (!facts || (facts->kind != FileKind::regular && facts->kind != FileKind::directory)) return false;
    // O_NOFOLLOW: an entry swapped for a link since the check above is not opened.
    const int fd = ::open(p.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    // A file system without these flags fails the ioctl, which reads as not immutable.
    return ok && (flags & FS_IMMUTABLE_FL);
}

std::optional<QString> realPath(const QString& path) {
    char* resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved) return std::nullopt;
    // Given a null buffer, realpath allocates the result, so it is decoded into a QString before
    // being freed.
    const QString out = QFile::decodeName(resolved);
    std::free(resolved);
    return out;
}

std::optional<FileFacts> factsAt(int folderFd, const QByteArray& name) {
    struct stat st {};
    // A relative name is looked up from the open folder, so renaming that folder meanwhile does
    // not redirect the lookup.
    if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return toFacts(st);
}

std::optional<FileFacts> factsOfHandle(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return toFacts(st);
}

}  // namespace vantrel::platform
