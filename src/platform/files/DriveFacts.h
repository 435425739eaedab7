#pragma once
#include "platform/files/FileError.h"

#include <QString>
#include <optional>

namespace vantrel::platform {

// Whether this process, with its effective (file-system) user, may create entries in the
// folder at the path: write and search permission, as the kernel would decide it. A
// folder on a read-only file system is not writable.
bool mayWriteInto(const QString& folder);

// Whether the file system that holds the path is mounted read-only; nothing when it cannot
// be examined.
std::optional<bool> isReadOnlyFileSystem(const QString& path);

// The text of the symbolic link at the path, as stored (never resolved); nothing when the
// path is no link or cannot be read. `error` receives the reason when given.
std::optional<QString> linkText(const QString& path, FileError* error = nullptr);

// Creates a symbolic link at `at` whose text is `target`. Never replaces anything: an
// existing entry at `at`, even a dangling link, makes it fail with EEXIST.
[[nodiscard]] std::optional<FileError> makeLink(const QString& target, const QString& at);

}  // namespace vantrel::platform
