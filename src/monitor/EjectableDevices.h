#pragma once
#include "monitor/Device.h"

#include <QList>

namespace vantrel {

// The volumes a user may take away, in the volume list's order, with their capacities.
// Reads the file systems: call it off the main thread.
QList<Device> ejectableDevices();

}  // namespace vantrel
