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

}  // namespace vantrel
