#pragma once
#include <QString>
#include "platform/FileError.h"

namespace vantrel::platform {

struct TrashOutcome {
    bool ok = false;
    QString destination;  // where the item now lies, when ok
    FileError error;      // what went wrong, when not ok
};

// Moves a file or folder (a symbolic link itself, never its target) into the Trash of its
// volume: the home folder's ".Trash" for items on the home folder's volume, a mounted
// volume's ".Trashes/<uid>" for items on a volume under volumesRoot(). The move is one
// rename that never replaces anything; a clashing name gets a number. There is no copy
// and no delete: an item on any other volume is refused with EXDEV.
TrashOutcome moveToTrash(const QString& path);

// The Trash folder that moveToTrash would use for an item on the given device, or "".
QString trashFolderForDevice(unsigned long long device);

}  // namespace vantrel::platform
