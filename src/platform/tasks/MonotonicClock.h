#pragma once
#include <chrono>
#include <functional>

namespace vantrel::platform {

// A clock that only moves forward, whatever the wall clock does (a time-zone change, the
// network time correcting it): intervals between two readings are measured on it. Tests
// set it to step through intervals of their choosing.
std::chrono::nanoseconds monotonicNow();
void setMonotonicClockForTesting(std::function<std::chrono::nanoseconds()> clock);  // empty: the real one

}  // namespace vantrel::platform
