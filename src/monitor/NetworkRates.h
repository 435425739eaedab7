#pragma once
#include "platform/system/NetworkCounters.h"

#include <QMap>
#include <chrono>
#include <optional>

namespace vantrel {

// Bytes per second over all interfaces but the loopback.
struct NetRates {
    double rx = 0;
    double tx = 0;
};

// Turns successive readings of the interfaces' byte counters, each taken at a time on
// the monotonic clock, into rates. Counters are compared interface by interface: one that
// appeared, vanished, or whose counter fell (it was reset) or rose faster than a terabyte
// a second (it was replaced) adds 0, never the difference of two unrelated counts. A
// failed read gives nothing and keeps the previous reading as the base; the first reading,
// and one taken no later than the base, only becomes the base.
class NetworkRates {
public:
    std::optional<NetRates> next(const std::optional<QMap<QString, platform::InterfaceBytes>>& counters,
                                 std::chrono::nanoseconds at);
    void reset();  // the next good reading only becomes the base

private:
    QMap<QString, platform::InterfaceBytes> base_;
    std::optional<std::chrono::nanoseconds> baseAt_;
};

}  // namespace vantrel
