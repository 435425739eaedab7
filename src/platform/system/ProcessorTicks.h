#pragma once
#include <QtGlobal>
#include <optional>

namespace vantrel::platform {

// The machine's processor time since boot, all cores together, in clock ticks.
struct ProcessorTicks {
    quint64 user = 0;    // user and low-priority (nice) time
    quint64 system = 0;  // kernel time, with the time spent on interrupts
    quint64 total = 0;   // the above with idle, waiting for input and output, and stolen time
};

// The first line of /proc/stat ("cpu  user nice system idle iowait irq softirq steal …");
// nothing when it cannot be read or parsed.
std::optional<ProcessorTicks> processorTicks();

// The same from the text of a /proc/stat file.
std::optional<ProcessorTicks> parseProcessorTicks(const QByteArray& stat);

}  // namespace vantrel::platform
