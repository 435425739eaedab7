/*
 * Gathers candidate temperatures from two families of sensor folders under sysRoot() and returns
 * the hottest believable one with its own limit. processorHeat() tries hwmonReadings() first and
 * asks zoneReadings() only when hottest() found nothing plausible there. Limits are filtered as
 * each Reading is built, while temperatures stay raw until hottest() judges them. A temperature
 * file that cannot be read drops just its own reading, and every call reads the files again.
 */
#include "platform/system/ProcessorHeat.h"

#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"
#include "platform/tasks/FileSystemWatch.h"

#include <QDir>
#include <QList>
#include <QRegularExpression>

namespace vantrel::platform {

namespace {

struct Reading {
    double celsius = 0;
    std::optional<double> limit;
    QString label;
};

// A file that cannot be read gives an empty string, which matches no driver, zone type or label,
// so callers need no check of their own.
QString text(const QString& path) {
    const auto t = readKernelFile(path, 4096);
    return t ? QString::fromUtf8(t->trimmed()) : QString();
}

// A sensor file in millidegrees, within ±1,000,000 °C (what is plausible is judged below).
std::optional<double> milli(const QString& path) {
    const auto t = readKernelFile(path, 64);
    if (!t) return std::nullopt;
    const auto v = boundedInteger(*t, -1'000'000'000, 1'000'000'000);
    if (!v) return std::nullopt;
    // A file holding 45500 gives 45.5 °C.
    return double(*v) / 1000.0;
}

bool plausible(double celsius) { return celsius > 0 && celsius < 120; }

// A processor's critical or maximum point lies well above room temperature: a limit of
// 30 °C or less (0 and below are failure codes) or above 150 °C would call a normal
// reading critical, or none ever, so it counts as no limit.
std::optional<double> plausibleLimit(std::optional<double> limit) {
    if (limit && *limit > 30 && *limit <= 150) return limit;
    return std::nullopt;
}

// The limit stays with the reading it came from: 61 °C with limit 100 and 74 °C without one give
// 74 °C and no limit. The strict comparison keeps the first of two equal readings.
std::optional<ProcessorHeat> hottest(const QList<Reading>& readings) {
    std::optional<ProcessorHeat> best;
    for (const Reading& r : readings)
        if (plausible(r.celsius) && (!best || r.celsius > best->celsius)) best = ProcessorHeat{r.celsius, r.limit};
    return best;
}

// A folder that does not exist gives an empty list. Names sort as text, so hwmon10 comes before
// hwmon2, which matters only between equal readings.
QStringList entries(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QList<Reading> hwmonReadings() {
    static const QStringList drivers{QStringLiteral("coretemp"), QStringLiteral("k10temp"), QStringLiteral("zenpower"),
                                     QStringLiteral("cpu_thermal")};
    // The wildcard used for the listing also lets through names without a number, such as
    // temp_input. This pattern requires the digits and captures the stem (temp1) that the _crit,
    // _max and _label files share.
    static const QRegularExpression input(QStringLiteral("^(temp\\d+)_input$"));
    QList<Reading> all;
    const QString base = sysRoot() + QStringLiteral("/class/hwmon");
    for (const QString& chip : entries(base, QStringLiteral("hwmon*"))) {
        const QString dir = base + QLatin1Char('/') + chip;
        const QString driver = text(dir + QStringLiteral("/name"));
        if (!drivers.contains(driver)) continue;
        QList<Reading> chipReadings;
        for (const QString& file : entries(dir, QStringLiteral("temp*_input"))) {
            const auto m = input.match(file);
            if (!m.hasMatch()) continue;
            const QString stem = dir + QLatin1Char('/') + m.captured(1);
            const auto celsius = milli(stem + QStringLiteral("_input"));
            if (!celsius) continue;
            Reading r{*celsius, plausibleLimit(milli(stem + QStringLiteral("_crit"))),
                      text(stem + QStringLiteral("_label"))};
            // The maximum is consulted when the critical point is absent and also when it was
            // rejected as implausible.
            if (!r.limit) r.limit = plausibleLimit(milli(stem + QStringLiteral("_max")));
            chipReadings << r;
        }
        // This is decided for one chip at a time, before its readings join the others, so one
        // chip's die sensor never removes another's Tctl. The die reading must be plausible: with
        // Tctl 70 and Tdie 60 the result is 60, but with Tdie 0 Tctl stays, or the chip could end
        // up with no usable reading.
        if (driver == QLatin1String("k10temp")) {
            const bool hasDie = std::any_of(chipReadings.cbegin(), chipReadings.cend(), [](const Reading& r) {
                return plausible(r.celsius) &&
                       (r.label == QLatin1String("Tdie") || r.label.startsWith(QLatin1String("Tccd")));
            });
            if (hasDie) chipReadings.removeIf([](const Reading& r) { return r.label == QLatin1String("Tctl"); });
        }
        all << chipReadings;
    }
    return all;
}

QList<Reading> zoneReadings() {
    QList<Reading> all;
    const QString base = sysRoot() + QStringLiteral("/class/thermal");
    for (const QString& zone : entries(base, QStringLiteral("thermal_zone*"))) {
        const QString dir = base + QLatin1Char('/') + zone;
        const QString type = text(dir + QStringLiteral("/type"));
        // The prefixes include their separator: cpu-thermal and cpu_thermal pass, a type such as
        // cpuidle does not.
        if (type != QLatin1String("x86_pkg_temp") && type != QLatin1String("cpu") &&
            !type.startsWith(QLatin1String("cpu-")) && !type.startsWith(QLatin1String("cpu_")))
            continue;
        const auto celsius = milli(dir + QStringLiteral("/temp"));
        if (!celsius) continue;
        Reading r{*celsius, std::nullopt, {}};
        // Each trip point is a pair of files, so trip_point_0_type leads to trip_point_0_temp. A
        // critical point with an implausible temperature does not end the search, and a zone
        // without a usable one still counts, with no limit.
        for (const QString& trip : entries(dir, QStringLiteral("trip_point_*_type"))) {
            if (text(dir + QLatin1Char('/') + trip) != QLatin1String("critical")) continue;
            QString temp = trip;
            temp.replace(QStringLiteral("_type"), QStringLiteral("_temp"));
            r.limit = plausibleLimit(milli(dir + QLatin1Char('/') + temp));
            if (r.limit) break;
        }
        all << r;
    }
    return all;
}

}  // namespace

std::optional<ProcessorHeat> processorHeat() {
    // The sensor folders' listing is a read of /sys too.
    fileSystemWork(FileSystemWork::kernelFiles);
    if (auto h = hottest(hwmonReadings())) return h;
    return hottest(zoneReadings());
}

}  // namespace vantrel::platform
