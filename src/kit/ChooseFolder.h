#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace vantrel {

// The modal folder chooser: opens at `startFolder`, lets the user pick (and create) a
// folder, files not selectable, with `prompt` on the accept button. The chosen folder's
// path, nothing when cancelled.
std::optional<QString> chooseFolder(const QString& startFolder, const QString& prompt);

// Tests answer the chooser instead of the dialog; an empty handler brings the dialog back.
void setFolderChooserForTesting(std::function<std::optional<QString>(const QString& startFolder)> handler);

}  // namespace vantrel
