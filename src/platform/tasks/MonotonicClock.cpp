/*
 * Answers each reading from a replaceable clock held in one shared hook, or from the steady clock
 * when the hook yields none.
 */
#include "platform/tasks/MonotonicClock.h"

#include "platform/tasks/TestHook.h"

namespace vantrel::platform {

namespace {
TestHook<std::function<std::chrono::nanoseconds()>>& monotonicClockHook() {
    // Built on the first call, so even code running during static initialisation finds it ready.
    static TestHook<std::function<std::chrono::nanoseconds()>> hook;
    return hook;
}
}  // namespace

std::chrono::nanoseconds monotonicNow() {
    if (const auto c = monotonicClockHook().get()) return c();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void setMonotonicClockForTesting(std::function<std::chrono::nanoseconds()> clock) {
    monotonicClockHook().set(std::move(clock));
}

}  // namespace vantrel::platform
