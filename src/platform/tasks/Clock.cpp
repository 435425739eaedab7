/*
 * Gives the current time in UTC from the system clock, or whatever a test's function returns until
 * an empty one is set.
 */
#include "platform/tasks/Clock.h"

#include "platform/tasks/TestHook.h"

namespace vantrel::platform {

namespace {
TestHook<std::function<QDateTime()>>& wallClockHook() {
    static TestHook<std::function<QDateTime()>> hook;
    return hook;
}
}  // namespace

QDateTime now() {
    const auto c = wallClockHook().get();
    return c ? c() : QDateTime::currentDateTimeUtc();
}

void setClockForTesting(std::function<QDateTime()> clock) { wallClockHook().set(std::move(clock)); }

}  // namespace vantrel::platform
