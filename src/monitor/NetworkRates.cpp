#include "monitor/NetworkRates.h"

namespace vantrel {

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
        if (it->rx >= old->rx) rx += it->rx - old->rx;
        if (it->tx >= old->tx) tx += it->tx - old->tx;
    }
    return NetRates{double(rx) / seconds, double(tx) / seconds};
}

void NetworkRates::reset() {
    base_.clear();
    baseAt_.reset();
}

}  // namespace vantrel
