#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace vantrel::platform {

// Physical memory and what of it the system can hand out without swapping.
struct MemoryFigures {
    quint64 total = 0;      // bytes
    quint64 available = 0;  // bytes (MemAvailable)
};

// MemTotal and MemAvailable of /proc/meminfo; nothing when either cannot be read, is no
// figure a kernel gives (above 16 PiB), the total is 0, or more is available than there is.
std::optional<MemoryFigures> memoryFigures();
std::optional<MemoryFigures> parseMemoryFigures(const QByteArray& meminfo);

// How hard the system is pressed for memory, from the share of time tasks stalled on it
// over the last 10 seconds (/proc/pressure/memory): 4 (critical) when all of them stalled
// 10 % of the time or more ("full avg10"), else 2 (warning) when some of them did ("some
// avg10"), else 1 (normal). 1 when the file is absent (a kernel without pressure figures).
int memoryPressure();
int parseMemoryPressure(const QByteArray& pressure);

}  // namespace vantrel::platform
