#pragma once
#include <QString>
#include <optional>

namespace vantrel {

// The modal chooser of a file to write: titled `title`, proposing `suggestedPath` (its
// folder and name), offering `filter`, adding `defaultSuffix` to a name typed without
// one. The chosen path, nothing when cancelled.
std::optional<QString> chooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter,
                                      const QString& defaultSuffix);

}  // namespace vantrel
