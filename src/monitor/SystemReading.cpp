#include "monitor/SystemReading.h"

#include "platform/tasks/MonotonicClock.h"
#include "platform/system/Uptime.h"
#include "storage/SwapUsage.h"

namespace vantrel {

SystemReading readSystem(bool withProcesses) {
    SystemReading r;
    // The counters that make rates are read first and together, close to the time stamp.
    r.at = platform::monotonicNow();
    r.ticks = platform::processorTicks();
    r.network = platform::networkCounters();
    if (withProcesses) r.processes = platform::readProcessTable();
    r.memory = platform::memoryFigures();
    r.pressure = platform::memoryPressure();
    r.uptime = platform::uptimeSeconds();
    r.load = platform::loadAverages();
    r.heat = platform::processorHeat();
    r.diskSwap = diskSwapInUse();
    r.swapUsed = swapUsage().used;
    return r;
}

}  // namespace vantrel
