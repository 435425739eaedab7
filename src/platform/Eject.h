#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace vantrel::platform {

// Unmounts the volume mounted at this folder and, for a drive, ejects its medium (or
// powers the drive off when it has no medium to eject), through UDisks2 on the system
// bus, never forcing an unmount that is refused because the volume is busy. A FUSE or
// network file system is unmounted with fusermount or umount. Blocks until done; call it
// off the main thread. Nothing on success, else the system's description of the failure.
std::optional<QString> ejectVolume(const QString& mountPath);

// Tests replace the ejector; pass an empty function to restore the real one.
using Ejector = std::function<std::optional<QString>(const QString& mountPath)>;
void setEjectorForTesting(Ejector ejector);

}  // namespace vantrel::platform
