#pragma once
#include <array>
#include <optional>

namespace vantrel::platform {

// Seconds since boot, from /proc/uptime (the kernel's own count, untouched by changes of
// the wall clock); nothing when it cannot be read or is no figure a kernel gives (negative,
// not a finite number, or above a century).
std::optional<double> uptimeSeconds();

// The load averages over 1, 5 and 15 minutes, from /proc/loadavg; nothing when it cannot
// be read or a value is not within 0 … 1,000,000.
std::optional<std::array<double, 3>> loadAverages();

}  // namespace vantrel::platform
