/*
 * Lists the ejectable volumes and looks up the capacity of each in turn. A volume whose capacity
 * can't be read stays in the list, with its figures left at zero.
 */
#include "monitor/EjectableDevices.h"

#include "platform/system/EjectableVolumes.h"
#include "platform/system/VolumeCapacity.h"

#include <QFileInfo>

namespace vantrel {

QList<Device> ejectableDevices() {
    QList<Device> out;
    for (const platform::MountedVolume& v : platform::ejectableVolumes()) {
        Device d;
        d.name = v.name.isEmpty() ? QFileInfo(v.path).fileName() : v.name;
        d.url = v.path;
        if (const auto capacity = platform::volumeCapacity(v.path)) {
            d.total = capacity->total;
            d.free = capacity->available;
        }
        out << d;
    }
    return out;
}

}  // namespace vantrel
