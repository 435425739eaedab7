/*
 * Gives a steady time for measuring intervals, or a test clock's answer when one is set.
 */
#include "platform/MonotonicClock.h"

#include <mutex>

namespace vantrel::platform {

namespace {
std::mutex clockMutex;
std::function<std::chrono::nanoseconds()>& testClock() {
    static std::function<std::chrono::nanoseconds()> c;
    return c;
}
}  // namespace

std::chrono::nanoseconds monotonicNow() {
    std::function<std::chrono::nanoseconds()> c;
    {
        std::lock_guard lock(clockMutex);
        // The copy lets the test clock run without the lock held.
        c = testClock();
    }
    if (c) return c();
    // The steady clock's starting point is arbitrary, so only differences between readings mean
    // anything.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void setMonotonicClockForTesting(std::function<std::chrono::nanoseconds()> clock) {
    std::lock_guard lock(clockMutex);
    testClock() = std::move(clock);
}

}  // namespace vantrel::platform
