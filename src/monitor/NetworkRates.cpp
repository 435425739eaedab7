#include "monitor/NetworkRates.h"

namespace vantrel {

namespace {
// A terabyte a second, eight terabits: beyond any interface. A counter that moved faster
// was replaced (a driver reloaded, a counter read torn), as when it falls.
constexpr double maxBytesPerSecond = 1e12;

quint64 grown(quint64 now, quint64 before, double seconds) {
    if (now < before || double(now - before) / seconds > maxBytesPerSecond) return 0;
    return now - before;
}
}  // namespace

std::optional<NetRates> NetworkRates::next(const std::optional<QMap<QString, platform::InterfaceBytes>>& counters,
                                           std::chrono::nanoseconds at) {
    if (!counters) return std::nullopt;
    const QMap<QString, platform::InterfaceBytes> before = std::exchange(base_, *counters);
    const std::optional<std::chrono::nanoseconds> beforeAt = std::exchange(baseAt_, at);
    if (!beforeAt || at <= *beforeAt) return std::nullopt;
    const double seconds = std::chrono::duration<double>(at - *beforeAt).count();
    quint64 rx = 0, tx = 0;
    for (auto it = counters->cbegin(); it != counters->cend(); ++it) {
        const auto old = before.constFind(it.key());
        if (old == before.cend()) continue;
        rx += grown(it->rx, old->rx, seconds);
        tx += grown(it->tx, old->tx, seconds);
    }
    return NetRates{double(rx) / seconds, double(tx) / seconds};
}

void NetworkRates::reset() {
    base_.clear();
    baseAt_.reset();
}

}  // namespace vantrel
