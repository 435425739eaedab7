#include "platform/system/ProcessorTicks.h"

#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QByteArray>
#include <QList>

namespace vantrel::platform {

std::optional<ProcessorTicks> parseProcessorTicks(const QByteArray& stat) {
    const qsizetype end = stat.indexOf('\n');
    const QList<QByteArray> fields = (end < 0 ? stat : stat.left(end)).simplified().split(' ');
    // The aggregate line; older kernels stop after idle or iowait, the rest count as 0.
    if (fields.size() < 5 || fields[0] != "cpu") return std::nullopt;
    // Each counter at most 2^60 ticks (millions of years of a thousand cores): the sums
    // below cannot overflow, and a larger figure is no kernel's.
    quint64 v[8] = {};
    for (int i = 0; i < 8 && i + 1 < fields.size(); ++i) {
        const auto n = boundedCount(fields[i + 1], quint64(1) << 60);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    const quint64 user = v[0], nice = v[1], system = v[2], idle = v[3], iowait = v[4], irq = v[5], softirq = v[6],
                  steal = v[7];
    ProcessorTicks t;
    t.user = user + nice;
    t.system = system + irq + softirq;
    t.total = t.user + t.system + idle + iowait + steal;
    return t;
}

std::optional<ProcessorTicks> processorTicks() {
    // The first line is all we need; the rest of the file grows with the core count.
    const auto text = readKernelFile(procRoot() + QStringLiteral("/stat"), 4 << 20);
    if (!text) return std::nullopt;
    return parseProcessorTicks(*text);
}

}  // namespace vantrel::platform
