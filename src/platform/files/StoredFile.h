#pragma once
#include "platform/files/FileError.h"

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <optional>

namespace vantrel::platform {

// What reading a file the program keeps gave: its whole content, no file at all, or a
// file that is there but could not be read (no permission, an I/O error, not a regular
// file, larger than the reader accepts). Only "missing" may be treated as an empty store:
// a file that could not be read may still hold what the user wants kept.
struct StoredRead {
    enum class State { read, missing, unreadable };
    State state = State::missing;
    QByteArray data;                 // the content, when read
    std::optional<FileError> error;  // why not, otherwise

    // A regular file larger than the reader accepts: it can never be read whole, so its
    // writer sets it aside like a file that does not decode.
    bool tooLarge() const { return state == State::unreadable && error && error->posixCode == EFBIG; }
};

// Reads the whole file. A symbolic link at the path is followed for reading only (reading
// changes nothing); what it leads to must be a regular file of at most `limit` bytes.
// A named pipe or a device is never waited on.
StoredRead readStoredFile(const QString& path, qint64 limit = qint64{256} << 20);

// Replaces the file at `path` with `data` as one step: the data goes to a new temporary
// file in the same folder, is flushed to the disk, and the temporary file is then renamed
// to the path. The rename replaces whatever entry has that name (a symbolic link there is
// replaced itself, never written through), so a reader sees the old content or the new,
// never a part, and nothing outside the folder changes. A regular file's permissions are
// kept. On any failure the temporary file is removed, the old entry stays as it was, and
// the error names `path`.
[[nodiscard]] std::optional<FileError> writeFileReplacing(const QString& path, const QByteArray& data);

// Moves a stored file that cannot be used (it does not decode, or is too large to read) out
// of the way, never replacing anything: it is renamed to its name + ".unreadable-" + the
// time in UTC (for example "history.json.unreadable-20261216T171500Z", a number after the
// time when that name is taken). The new name, or none when the file could not be moved:
// it must then be left as it is, never overwritten.
std::optional<QString> setStoredFileAside(const QString& path);

}  // namespace vantrel::platform
