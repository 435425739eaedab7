#pragma once
#include <optional>

namespace vantrel::platform {

// The hottest processor reading and the point the sensor reports as too hot for it.
struct ProcessorHeat {
    double celsius = 0;
    // Its critical point, else its maximum; nothing when it gives neither within 30 … 150 °C
    // (a limit at or below 0 °C is a sensor's failure code, not a point to compare with).
    std::optional<double> limit;
};

// The highest processor temperature strictly between 0 and 120 °C (other values are a
// sensor's failure codes): from the hwmon sensors of the processor's own drivers
// (coretemp, k10temp, zenpower, cpu_thermal; on k10temp the die readings Tdie and Tccd*
// when it has them, its control value Tctl, which may carry an offset, only otherwise),
// else from the thermal zones of type x86_pkg_temp or cpu. Nothing when none gives one.
// Read under /sys (placed under VANTREL_ROOT when that is set).
std::optional<ProcessorHeat> processorHeat();

}  // namespace vantrel::platform
