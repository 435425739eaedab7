#pragma once
#include <QString>

namespace vantrel::platform {

// Whether an icon of that name comes from somewhere other than the user's own
// integration of applications (the hicolor theme of the user's icon folder and the user's
// pixmaps folder): another theme of the user's icon folder, a theme in ~/.icons, or the
// "icons" (any theme, hicolor too) or "pixmaps" folder of a system data folder
// (XDG_DATA_DIRS), where installed themes and packages put theirs. A theme's files are
// looked for two folders deep (<theme>/48x48/apps, <theme>/apps/48, <theme>/scalable/apps)
// and at its top, as ".png", ".svg", ".svgz" or ".xpm" files of any type; a theme folder
// that cannot be read provides nothing.
bool iconProvidedElsewhere(const QString& iconName);

}  // namespace vantrel::platform
