#pragma once
#include <QString>
#include <optional>

namespace vantrel {

// The modal folder chooser: titled `title`, opens at `startFolder`, lets the user pick
// (and create) a folder, files not selectable, with `acceptText` on the accept button
// (the dialog's own wording when empty). The chosen folder's path, nothing when
// cancelled.
std::optional<QString> chooseFolder(const QString& title, const QString& startFolder, const QString& acceptText);

}  // namespace vantrel
