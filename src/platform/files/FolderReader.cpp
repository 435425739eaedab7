#include "platform/files/FolderReader.h"

#include "platform/files/MountBoundary.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/limits.h>
#include <unistd.h>
#include <cerrno>

namespace vantrel::platform {

namespace {

int listFlags(FolderUse use) { return (use == FolderUse::list ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC; }

// The longest piece of a path handed to the system in one call, with room to spare.
constexpr qsizetype longestPiece = PATH_MAX - 256;

}  // namespace

FolderHandle openChildFolder(int parentFd, const char* name, FolderUse use, Mounts mounts) {
    FolderHandle folder(::openat(parentFd, name, listFlags(use) | O_NOFOLLOW));
    if (mounts == Mounts::stay && folder.isOpen() && isOtherMount(parentFd, folder.fd())) {
        folder = FolderHandle();
        errno = EXDEV;
    }
    return folder;
}

FolderHandle openFolderPath(const QByteArray& path) {
    if (path.size() < longestPiece)
        return FolderHandle(::open(path.constData(), listFlags(FolderUse::list) | O_NOFOLLOW));
    // The folders on the way, piece by piece, each piece ending at a whole name.
    FolderHandle way;
    qsizetype from = 0;
    while (path.size() - from >= longestPiece) {
        const qsizetype slash = path.lastIndexOf('/', from + longestPiece);
        if (slash <= from) {
            errno = ENAMETOOLONG;
            return {};
        }
        const QByteArray piece = path.mid(from, slash - from);
        const int at = way.isOpen() ? way.fd() : AT_FDCWD;
        FolderHandle next(::openat(at, piece.isEmpty() ? "/" : piece.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!next.isOpen()) return {};
        way = std::move(next);
        from = slash + 1;
    }
    return openChildFolder(way.fd(), path.constData() + from);
}

namespace {

// As large a batch as the C library's own folder reading takes at once.
constexpr qsizetype batchBytes = 32 * 1024;

}  // namespace

FolderReader::FolderReader(int folderFd) : fd_(folderFd), buffer_(new char[batchBytes]) {
    // The first batch is read at once: a descriptor that is no folder open for reading is
    // not open for listing, as with opendir.
    open_ = fill() || error_ == 0;
}

bool FolderReader::fill() {
    if (ended_) return false;
    const ssize_t n = ::getdents64(fd_, buffer_.get(), batchBytes);
    if (n <= 0) {
        error_ = n < 0 ? errno : 0;
        ended_ = true;
        filled_ = at_ = 0;
        return false;
    }
    filled_ = n;
    at_ = 0;
    return true;
}

const char* FolderReader::next(unsigned char* type) {
    if (!open_) return nullptr;
    for (;;) {
        if (at_ >= filled_ && !fill()) return nullptr;
        const auto* e = reinterpret_cast<const struct dirent64*>(buffer_.get() + at_);
        at_ += e->d_reclen;
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        if (type) *type = e->d_type;
        return n;
    }
}

}  // namespace vantrel::platform
