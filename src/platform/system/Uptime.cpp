#include "platform/system/Uptime.h"

#include "platform/system/KernelFile.h"
#include "platform/system/SystemPaths.h"

#include <QList>

namespace vantrel::platform {

namespace {
// The first `count` numbers of a small /proc file.
template <std::size_t count>
std::optional<std::array<double, count>> leadingNumbers(const QString& name) {
    const auto text = readKernelFile(procRoot() + name, 4096);
    if (!text) return std::nullopt;
    const QList<QByteArray> fields = text->simplified().split(' ');
    if (fields.size() < qsizetype(count)) return std::nullopt;
    std::array<double, count> out{};
    for (std::size_t i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = fields[qsizetype(i)].toDouble(&ok);
        if (!ok || out[i] < 0) return std::nullopt;
    }
    return out;
}
}  // namespace

std::optional<double> uptimeSeconds() {
    const auto n = leadingNumbers<1>(QStringLiteral("/uptime"));
    if (!n) return std::nullopt;
    return (*n)[0];
}

std::optional<std::array<double, 3>> loadAverages() { return leadingNumbers<3>(QStringLiteral("/loadavg")); }

}  // namespace vantrel::platform
