/*
 * Opens a regular file and reads it through a descriptor that the object owns. Opening looks at
 * the entry, opens it by name in its parent folder, then compares device and inode on the
 * descriptor with that look, and hands out a file only when they agree.
 */
#include "platform/files/ReadOnlyFile.h"

#include "platform/files/FolderHandle.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

namespace vantrel::platform {

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, so its destructor does not close the descriptor that moved here.
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), facts_(other.facts_) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        facts_ = other.facts_;
    }
    return *this;
}

std::optional<ReadOnlyFile> ReadOnlyFile::open(const QString& path) {
    const ReachedEntry entry = reachEntry(path);
    if (!entry.facts || entry.facts->kind != FileKind::regular) return std::nullopt;
    const int fd =
        ::openat(entry.parent.fd(), entry.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ReadOnlyFile file;
    // From here the object owns the descriptor, so the refusal below closes it as well.
    file.fd_ = fd;
    const auto facts = factsOfHandle(fd);
    // The name may have been given to something else between the look and the open.
    if (!facts || facts->kind != FileKind::regular || facts->device != entry.facts->device ||
        facts->inode != entry.facts->inode)
        return std::nullopt;
    file.facts_ = *facts;
    return file;
}

qint64 ReadOnlyFile::read(char* into, qint64 size) {
    for (;;) {
        const ssize_t n = ::read(fd_, into, static_cast<size_t>(size));
        if (n >= 0) return static_cast<qint64>(n);
        if (errno != EINTR) return -1;
    }
}

}  // namespace vantrel::platform
