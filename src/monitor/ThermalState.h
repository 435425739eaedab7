#pragma once
#include "platform/system/ProcessorHeat.h"

#include <optional>

namespace vantrel {

// How hot the processor runs, against the point its sensor reports as too hot (its
// critical point, else its maximum): nominal more than 15 °C below it, fair from 15 °C
// below, serious from 5 °C below, critical at or above it. Nominal when no temperature
// or no such point can be read.
enum class ThermalState { nominal, fair, serious, critical };

ThermalState thermalStateOf(const std::optional<platform::ProcessorHeat>& heat);

}  // namespace vantrel
