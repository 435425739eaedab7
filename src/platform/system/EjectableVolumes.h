#pragma once
#include "platform/system/Volumes.h"

#include <QList>

namespace vantrel::platform {

// The volumes of mountedVolumes() a user may take away: not "/" and no disk image, and
// only those on a removable medium, on a USB device, or of a network or FUSE file
// system; in the volume list's order. The medium's facts are read under /sys (placed
// under VANTREL_ROOT when that is set).
QList<MountedVolume> ejectableVolumes();

// Whether the block device at this node (a host path, as MountedVolume::device gives it)
// sits on a removable medium or a USB device.
bool isRemovableOrUsb(const QString& deviceNode);

}  // namespace vantrel::platform
