/*
 * Narrows the mounted volumes to network and FUSE file systems and to those whose device sysfs
 * shows as USB or removable.
 */
#include "platform/system/EjectableVolumes.h"

#include "platform/system/KernelFile.h"
#include "platform/system/SystemPaths.h"

#include <QFileInfo>

namespace vantrel::platform {

bool isRemovableOrUsb(const QString& deviceNode) {
    const QString name = QFileInfo(deviceNode).fileName();
    if (name.isEmpty()) return false;
    // The device's folder under /sys/devices: a partition's lies inside its disk's, and a
    // USB device's path runs through its USB controller and ports.
    const QString folder = QFileInfo(sysRoot() + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (folder.isEmpty()) return false;
    // Asked before the flag below, because USB hard disks commonly report 0 there.
    if (folder.contains(QLatin1String("/usb"))) return true;
    // A partition has no such file of its own: for sdb1 the first try fails and the parent folder,
    // sdb, answers. The first file that can be read decides.
    for (const QString& at : {folder, QFileInfo(folder).path()}) {
        const auto removable = readKernelFile(at + QStringLiteral("/removable"), 16);
        if (removable) return removable->trimmed() == "1";
    }
    return false;
}

QList<MountedVolume> ejectableVolumes() {
    const QString root = systemRoot().isEmpty() ? QStringLiteral("/") : systemRoot();
    QList<MountedVolume> out;
    for (const MountedVolume& v : mountedVolumes()) {
        if (v.path == root || v.diskImage) continue;
        const bool network = v.device.isEmpty();
        const bool fuse = v.type == QLatin1String("fuseblk") || v.type.startsWith(QLatin1String("fuse."));
        // An empty device has to be accepted here, since isRemovableOrUsb returns false for an
        // empty name.
        if (network || fuse || isRemovableOrUsb(v.device)) out << v;
    }
    return out;
}

}  // namespace vantrel::platform
