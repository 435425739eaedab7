#include "platform/system/MemoryFacts.h"

#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QList>

namespace vantrel::platform {

namespace {
// 16 PiB, far above any machine's memory: a larger figure is no reading of it, and its
// bytes would not fit the counters.
constexpr quint64 maxMemoryKB = quint64(1) << 44;
}  // namespace

std::optional<MemoryFigures> parseMemoryFigures(const QByteArray& meminfo) {
    std::optional<quint64> total, available;
    for (const QByteArray& line : meminfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray key = line.left(colon);
        if (key != "MemTotal" && key != "MemAvailable") continue;
        const QList<QByteArray> value = line.mid(colon + 1).simplified().split(' ');
        const auto kb = boundedCount(value[0], maxMemoryKB);
        if (!kb || value.size() != 2 || value[1] != "kB") continue;
        (key == "MemTotal" ? total : available) = *kb * 1024;
    }
    // More available than there is memory is no reading a kernel gives.
    if (!total || !available || *total == 0 || *available > *total) return std::nullopt;
    return MemoryFigures{*total, *available};
}

std::optional<MemoryFigures> memoryFigures() {
    const auto text = readKernelFile(procRoot() + QStringLiteral("/meminfo"));
    if (!text) return std::nullopt;
    return parseMemoryFigures(*text);
}

int parseMemoryPressure(const QByteArray& pressure) {
    double some = 0, full = 0;
    for (const QByteArray& line : pressure.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || !fields[1].startsWith("avg10=")) continue;
        // A share of time in percent.
        const auto avg10 = boundedReal(fields[1].mid(6), 0, 100);
        if (!avg10) continue;
        if (fields[0] == "some") some = *avg10;
        if (fields[0] == "full") full = *avg10;
    }
    if (full >= 10) return 4;
    if (some >= 10) return 2;
    return 1;
}

int memoryPressure() {
    const auto text = readKernelFile(procRoot() + QStringLiteral("/pressure/memory"));
    return text ? parseMemoryPressure(*text) : 1;
}

}  // namespace vantrel::platform
