#pragma once
#include "engine/Relocation.h"
#include "engine/RelocationBackup.h"

#include <QString>

namespace vantrel {

class VM;

// The relocation's dialogs as the user meets them: the kit's confirmation and its folder
// chooser (each answered by tests through the kit's handlers).
RelocationDialogs relocationDialogs();

// What the space map's row button and the treemap's menu item call for a folder that
// canRelocate(path, isDir) offers: moves it to an external drive (VM::relocateToExternal).
// The dialogs open from a queued call, never inside the click handler of a widget that a
// page change may delete.
void relocateToExternalLater(VM& vm, const QString& path, qint64 kb);

// The backups card's cleaning of one kept backup (VM::trashRelocationBackup), queued alike.
void trashRelocationBackupLater(VM& vm, const RelocationBackup& record);

}  // namespace vantrel
