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

FolderReader::FolderReader(int folderFd) {
    const int listing = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (listing < 0) {
        error_ = errno;
        return;
    }
    dir_ = ::fdopendir(listing);
    if (!dir_) {
        error_ = errno;
        ::close(listing);
    }
}

FolderReader::~FolderReader() {
    if (dir_) ::closedir(dir_);
}

const char* FolderReader::next(unsigned char* type) {
    if (!dir_) return nullptr;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(dir_);
        if (!e) {
            error_ = errno;
            return nullptr;
        }
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
        if (type) *type = e->d_type;
        return n;
    }
}

}  // namespace vantrel::platform
