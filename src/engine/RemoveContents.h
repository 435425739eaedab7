#pragma once
#include "platform/FileError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vantrel {

using RemovalErrorHandler = std::function<void(const platform::FileError& error, const QString& child)>;

// Deletes everything inside a folder for good, except the kept paths and the folders
// that lead to them; the folder itself stays. Symbolic links are removed, never followed,
// the folder's own path included: a folder that has become a link is refused (ELOOP).
// Each child that cannot be removed is reported to the handler and the rest goes on.
// Removal never crosses into another file system mounted inside the folder.
// Returns the error when the folder itself cannot be opened; then nothing is removed.
std::optional<platform::FileError> removeContents(const QString& folder, const QStringList& keeping,
                                                  const RemovalErrorHandler& onError);

}  // namespace vantrel
