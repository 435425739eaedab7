#pragma once
#include "apps/AppInfo.h"

#include <QString>

namespace vantrel {

// What installed an application, in a word for its row: AppImage, folder, Flatpak,
// package, snap (nothing for an entry nothing installed).
QString appKindName(AppKind kind);

// The detail pane's line on what installed the application and what "Gỡ ứng dụng" does
// with it; a package or snap names the command that removes it.
QString appKindDetail(const AppInfo& app);

// The detail pane's advice pill: where an uninstall sends the application.
QString appAdvice(const AppInfo& app);

// The detail pane's line above the uninstall button: what the button removes, and the
// space it frees (the application's only when the program itself removes it).
QString uninstallSummary(const AppInfo& app, qint64 selectedKB);

// Whether the uninstall button has anything to do: a package or a snap is removed by the
// user's package manager, so for them it moves the chosen related files only, and there
// must be some.
bool uninstallHasWork(const AppInfo& app, qsizetype selectedRelated);

}  // namespace vantrel
