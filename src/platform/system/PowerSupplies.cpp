#include "platform/system/PowerSupplies.h"

#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <algorithm>

namespace vantrel::platform {

namespace {

QString supplyText(const QString& folder, const char* name) {
    const auto bytes = readKernelFile(folder + QLatin1Char('/') + QLatin1String(name), 4096);
    return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
}

// The bounds of what a supply's files can hold: a charge in percent, a cycle count, and an
// energy (µWh) or charge (µAh) of at most 2^40, a megawatt-hour; with these, no sum or
// product below overflows.
constexpr qint64 maxCycles = 1'000'000;
constexpr qint64 maxEnergy = qint64(1) << 40;

std::optional<qint64> supplyNumber(const QString& folder, const char* name, qint64 high) {
    const auto bytes = readKernelFile(folder + QLatin1Char('/') + QLatin1String(name), 4096);
    return bytes ? boundedInteger(*bytes, 0, high) : std::nullopt;
}

// The first of two energy or charge files that holds a figure.
std::optional<qint64> eitherNumber(const QString& folder, const char* first, const char* second) {
    if (auto value = supplyNumber(folder, first, maxEnergy)) return value;
    return supplyNumber(folder, second, maxEnergy);
}

}  // namespace

std::optional<BatteryFacts> machineBattery() {
    const QString root = sysRoot() + QStringLiteral("/class/power_supply");
    const QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::optional<QString> battery;
    bool mains = false;
    for (const QString& name : names) {
        const QString folder = root + QLatin1Char('/') + name;
        const QString type = supplyText(folder, "type");
        if (type == QLatin1String("Mains") || type.startsWith(QLatin1String("USB"))) {
            if (supplyNumber(folder, "online", 2).value_or(0) == 1) mains = true;
            continue;
        }
        if (type != QLatin1String("Battery") || battery) continue;
        const QString scope = supplyText(folder, "scope");
        if (scope.isEmpty() || scope == QLatin1String("System")) battery = folder;
    }
    if (!battery) return std::nullopt;
    const QString& folder = *battery;

    BatteryFacts facts;
    if (const auto capacity = supplyNumber(folder, "capacity", 100)) {
        facts.percent = int(*capacity);
    } else {
        const qint64 now = eitherNumber(folder, "energy_now", "charge_now").value_or(0);
        const qint64 full = std::max<qint64>(eitherNumber(folder, "energy_full", "charge_full").value_or(100), 1);
        facts.percent = int(std::clamp<qint64>(now * 100 / full, 0, 100));
    }
    const QString status = supplyText(folder, "status");
    facts.charging = status == QLatin1String("Charging");
    facts.onAC = mains || facts.charging;  // a charging battery is fed by some supply
    if (const auto cycles = supplyNumber(folder, "cycle_count", maxCycles)) facts.cycles = int(*cycles);
    const auto full = eitherNumber(folder, "energy_full", "charge_full");
    const auto design = eitherNumber(folder, "energy_full_design", "charge_full_design");
    if (full && design && *design >= 1) facts.health = int(std::min<qint64>(*full * 100 / *design, 100));
    return facts;
}

}  // namespace vantrel::platform
