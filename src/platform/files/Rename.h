#pragma once
#include "platform/files/FileError.h"

#include <QString>
#include <optional>

namespace vantrel::platform {

// Renames `from` to `to` in one step, never replacing anything at `to`: an existing entry
// there, even a dangling link, makes it fail with EEXIST. A link at `from` is moved itself,
// never its target. Both must lie on one file system (else EXDEV); nothing is copied. The
// error names `from`.
[[nodiscard]] std::optional<FileError> renameNoReplace(const QString& from, const QString& to);

}  // namespace vantrel::platform
