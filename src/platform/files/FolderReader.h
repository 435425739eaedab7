#pragma once
#include "platform/files/FolderHandle.h"

#include <QByteArray>
#include <QtGlobal>
#include <memory>

namespace vantrel::platform {

// The one way the walks below a folder open a folder and read its entries.

// Whether opening a folder below another may enter another mount.
enum class Mounts { stay, cross };

// Opens the folder `name` (a single name, as the file system's bytes) inside the folder
// open at `parentFd` without following a link: a link or anything else that is no folder
// there fails with ENOTDIR. Unless `mounts` is Mounts::cross, a folder that lies on another
// mount (the root of any mount, bind mounts included: MountBoundary.h) fails with EXDEV,
// judged on the folder opened, so nothing can be mounted there between the check and the
// use. On failure the handle is closed and errno tells why.
FolderHandle openChildFolder(int parentFd, const char* name, FolderUse use = FolderUse::list,
                             Mounts mounts = Mounts::stay);

// Opens the folder at an absolute path of any length for reading, without following a link
// at its last name, in pieces shorter than the system's limit on a path when it is longer
// (each piece resolved from the folder the one before reached). Links on the way are
// followed as open(2) follows them: for walks that examined the folder before and check
// that what they opened is still it. On failure errno tells why.
FolderHandle openFolderPath(const QByteArray& path);

// The entries of a folder open at a descriptor, read one at a time as the file system's
// bytes ("." and ".." left out), in the order the file system returns them. The reading
// goes straight through the folder's own descriptor, which stays open and owned by the
// caller for opening and examining the entries; it reads on from the descriptor's position,
// so the folder should be freshly opened.
class FolderReader {
public:
    explicit FolderReader(int folderFd);
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // Whether the folder could be read at all; error() tells why not.
    bool isOpen() const { return open_; }

    // The next entry's name, valid until the next call, and its type as the listing gives it
    // (a DT_ value of <dirent.h>, DT_UNKNOWN where the file system gives none); nothing at the
    // end of the folder or when reading failed (error() then tells why).
    const char* next(unsigned char* type = nullptr);

    // The system error number that stopped the reading or the opening; 0 when none did.
    int error() const { return error_; }

private:
    // Reads the next batch of entries into the buffer; false at the end or on an error.
    bool fill();

    int fd_ = -1;
    bool open_ = false;
    bool ended_ = false;
    int error_ = 0;
    std::unique_ptr<char[]> buffer_;
    qsizetype filled_ = 0;
    qsizetype at_ = 0;
};

}  // namespace vantrel::platform
