#pragma once
#include <QString>
#include <QStringList>

namespace vantrel::platform {

// The most entries themeIconFiles reads unless told otherwise: far more than the icon
// folders of a user hold, and a fraction of a second of reading.
inline constexpr int themeIconSearchBound = 100000;

// The files of the theme icon `iconName` in the icon folder `iconsFolder`, in every theme
// and size below it: the regular files named exactly the name followed by ".png", ".svg",
// ".svgz" or ".xpm" (the case counts, as in an icon theme's lookup). The folder is walked
// depth first, each folder's entries in name order, on the walkers' shared stack (a
// bounded number of descriptors). No link is ever followed: a link is neither a file here
// nor entered, the folder itself is opened without following a link at its name, and a
// folder swapped for a link before it is opened is not entered. Hidden entries (a name
// beginning with ".") are neither taken nor entered, nor is a folder whose name does not
// round-trip through text (NativeName.h), so every path returned names the file found.
// Each folder is entered once. At most `maxEntries` entries are read in all; the search
// then ends with what it found. Folders that cannot be opened are passed over.
QStringList themeIconFiles(const QString& iconsFolder, const QString& iconName, int maxEntries = themeIconSearchBound);

}  // namespace vantrel::platform
