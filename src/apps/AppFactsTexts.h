#pragma once
#include "apps/AppInfo.h"

#include <QString>

namespace vantrel {

// The identifier line of the detail pane: the desktop-file ID and " · v" with the version,
// or the ID alone when the version is unknown.
QString appIdLine(const QString& bundleID, const QString& version);

// An application's size as its row and detail pane show it ("Chưa đo đầy đủ" when it could
// not be measured whole), "" when it has none of its own (an entry that starts a shared
// program, not a package's).
QString appSizeText(const AppInfo& app);

// "Mở cuối: " and when it was last opened ("—" when unknown), "" when the application has
// no last use of its own (an entry that starts a shared program).
QString lastOpenedText(const AppInfo& app);

}  // namespace vantrel
