#pragma once
#include "platform/system/ProcessorTicks.h"

#include <optional>

namespace vantrel {

// Processor use between two readings, in percent of all processor time (all cores).
struct CpuShare {
    double user = 0;
    double system = 0;
};

// Turns successive readings of the processor's tick counters into shares of the time
// between them. Only a reading that can be trusted is compared: a failed read gives
// nothing and keeps the previous reading as the base, so the next good one is not
// compared with zeros; a reading in which no time passed or a counter fell (a counter
// that wrapped or was reset) gives nothing and becomes the new base. The shares lie
// within 0–100 and together never pass 100.
class ProcessorLoad {
public:
    std::optional<CpuShare> next(const std::optional<platform::ProcessorTicks>& now);
    void reset();  // the next good reading only becomes the base

private:
    std::optional<platform::ProcessorTicks> base_;
};

}  // namespace vantrel
