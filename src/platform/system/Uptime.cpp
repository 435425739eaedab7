#include "platform/system/Uptime.h"

#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QList>

namespace vantrel::platform {

namespace {
// A century of seconds: no machine has run longer since its boot.
constexpr double maxUptime = 100.0 * 365.25 * 86'400;
// A load average counts the tasks waiting to run; a million is beyond any machine.
constexpr double maxLoad = 1'000'000;

// The first `count` numbers of a small /proc file, each within 0 … high.
template <std::size_t count>
std::optional<std::array<double, count>> leadingNumbers(const QString& name, double high) {
    const auto text = readKernelFile(procRoot() + name, 4096);
    if (!text) return std::nullopt;
    const QList<QByteArray> fields = text->simplified().split(' ');
    if (fields.size() < qsizetype(count)) return std::nullopt;
    std::array<double, count> out{};
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = boundedReal(fields[qsizetype(i)], 0, high);
        if (!value) return std::nullopt;
        out[i] = *value;
    }
    return out;
}
}  // namespace

std::optional<double> uptimeSeconds() {
    const auto n = leadingNumbers<1>(QStringLiteral("/uptime"), maxUptime);
    if (!n) return std::nullopt;
    return (*n)[0];
}

std::optional<std::array<double, 3>> loadAverages() {
    return leadingNumbers<3>(QStringLiteral("/loadavg"), maxLoad);
}

}  // namespace vantrel::platform
