#pragma once
#include <QString>
#include <QStringList>

namespace vantrel::platform {

// The folder in which the program keeps its own files (the free-space and scan
// histories): the application's QStandardPaths::AppDataLocation, which for its
// organisation and name ("Vantrel", "Vantrel") is $XDG_DATA_HOME/Vantrel/Vantrel
// (~/.local/share by default). The same folder whatever the running program is called,
// so tests and tools find the application's files. When VANTREL_HOME stands in for the
// home folder and XDG_DATA_HOME is not set, the default lies below that home.
// Nothing is created here.
QString supportFolder();

// Where earlier versions kept that folder, newest first: the home folder's
// "Library/Application Support/Vantrel", then the older ".../Quarnel".
QStringList legacySupportFolders();

// The names the program's own folders have had in "Library/Application Support".
const QStringList& ownSupportFolderNames();

}  // namespace vantrel::platform
