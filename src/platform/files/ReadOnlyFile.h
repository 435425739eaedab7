#pragma once
#include "platform/files/FileFacts.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vantrel::platform {

// A regular file open for reading its content, closed when the handle goes. Move-only.
//
// open() never follows a link (on the way or at the end, as reachEntry reaches it) and
// never blocks on what it opens: the entry is examined first and opened only when it is a
// regular file, then opened with O_NOFOLLOW|O_NONBLOCK and checked again on the
// descriptor, so a pipe, a device or a link put in its place is refused, not waited on.
class ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    ~ReadOnlyFile();
    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // The regular file at the path, for reading from its start; nothing when the path does
    // not lead to a regular file this way or it cannot be opened.
    static std::optional<ReadOnlyFile> open(const QString& path);

    // The file's facts, read on the open descriptor.
    const FileFacts& facts() const { return facts_; }

    // Reads up to `size` bytes at the current position; 0 at the end, -1 on a failure.
    // An interrupted read is asked again.
    qint64 read(char* into, qint64 size);

private:
    int fd_ = -1;
    FileFacts facts_;
};

}  // namespace vantrel::platform
