/*
 * Grades heat by the degrees left below the sensor's limit, testing the smallest margin first.
 */
#include "monitor/ThermalState.h"

namespace vantrel {

ThermalState thermalStateOf(const std::optional<platform::ProcessorHeat>& heat) {
    if (!heat || !heat->limit) return ThermalState::nominal;
    // With a limit of 100, a reading of 96 leaves 4: serious.
    const double below = *heat->limit - heat->celsius;
    if (below <= 0) return ThermalState::critical;
    if (below <= 5) return ThermalState::serious;
    if (below <= 15) return ThermalState::fair;
    return ThermalState::nominal;
}

}  // namespace vantrel
