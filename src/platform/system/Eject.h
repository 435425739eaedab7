#pragma once
#include <QDBusConnection>
#include <QString>
#include <functional>
#include <optional>

namespace vantrel::platform {

// Why a volume was not ejected.
struct EjectFailure {
    QString description;  // the system's description of the failure
    QString missingTool;  // the tool or service the ejection needs that is not installed ("gio", "udisks2"), or empty
    QString package;      // the Debian package that installs it
};

// Unmounts the volume mounted at this folder and, for a drive, ejects its medium (or
// powers the drive off when it has no medium to eject), through UDisks2 on the system
// bus, never forcing an unmount that is refused because the volume is busy. A FUSE file
// system, and a share that GVfs mounts under its FUSE folder, is unmounted with `gio mount
// -u`, which asks the desktop's volume monitor as the file manager does; another network
// file system with umount. Blocks until done (an unmount may wait two minutes for the
// medium's buffers); call it off the main thread. Nothing on success, else the system's
// description of the failure, naming the tool or service when it is not installed. A
// folder inside a mount (below a GVfs share) is refused with nothing asked: the unmount
// would take the whole volume away.
std::optional<EjectFailure> ejectVolume(const QString& mountPath);

// Tests put a fake UDisks2 on another bus; nothing restores the system bus.
void setEjectBusForTesting(std::optional<QDBusConnection> bus);

// Tests replace the ejector; pass an empty function to restore the real one.
using Ejector = std::function<std::optional<EjectFailure>(const QString& mountPath)>;
void setEjectorForTesting(Ejector ejector);

}  // namespace vantrel::platform
