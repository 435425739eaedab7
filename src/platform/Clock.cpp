/*
 * Gives the current UTC time, or a test clock's answer when one is set.
 */
#include "platform/Clock.h"

#include <mutex>

namespace vantrel::platform {

namespace {
std::mutex clockMutex;
std::function<QDateTime()>& testClock() {
    static std::function<QDateTime()> c;
    return c;
}
}  // namespace

QDateTime now() {
    std::function<QDateTime()> c;
    {
        std::lock_guard lock(clockMutex);
        // Copied under the lock and called outside it, so a test clock may call back into these
        // functions without deadlocking.
        c = testClock();
    }
    return c ? c() : QDateTime::currentDateTimeUtc();
}

void setClockForTesting(std::function<QDateTime()> clock) {
    std::lock_guard lock(clockMutex);
    testClock() = std::move(clock);
}

}  // namespace vantrel::platform
