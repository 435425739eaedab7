#pragma once
#include <QString>

namespace vantrel {

// The application's own name in an AppImage's file name, as the folders it writes are
// usually named: "krita-5.2.1-x86_64.AppImage" gives "krita", "Obsidian-1.4.AppImage"
// gives "Obsidian". The version, the processor and the suffix are dropped. Nothing for a
// file that is no AppImage or whose name is shorter than three characters.
QString appImageName(const QString& fileName);

}  // namespace vantrel
