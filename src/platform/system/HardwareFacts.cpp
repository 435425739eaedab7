/*
 * Reads facts about the machine and its system from small text files, afresh on each call, and
 * turns a reading that is absent or unusable into nothing instead of a guess. Core counts start
 * from processorCores(), which maps a processor number to its (package, core id) pair:
 * physicalCores() counts the distinct pairs, while the performance and efficiency counts first
 * expand a processor list with cpuListMembers() and then look its members up through coresOf().
 * The pci.ids, os-release and processor list parsers take text, not paths, so they work without
 * any file. No results are kept between calls, so the functions may be called in any order.
 */
#include "platform/system/HardwareFacts.h"

#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace vantrel::platform {

namespace {

// A file over 64 KiB gives nothing, not its start, and a blank first line gives nothing even when
// later lines hold text.
std::optional<QString> firstLineOf(const QString& path) {
    const auto bytes = readKernelFile(path, 1 << 16);
    if (!bytes) return std::nullopt;
    const QString text =
        QString::fromUtf8(bytes->left(bytes->indexOf('\n') < 0 ? bytes->size() : bytes->indexOf('\n'))).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

// The whole name must match, in any case: a longer name that merely contains one of these is kept.
bool placeholderName(const QString& name) {
    static const QStringList placeholders{QStringLiteral("To Be Filled By O.E.M."),
                                          QStringLiteral("System Product Name"), QStringLiteral("Default string"),
                                          QStringLiteral("Not Specified"), QStringLiteral("None")};
    return placeholders.contains(name, Qt::CaseInsensitive);
}

// Besides refusing absurd numbers, this bounds the loop in cpuListMembers(), so a range with a
// huge end is dropped and never expanded.
constexpr int maxCpu = 65535;
using Core = QPair<qint64, qint64>;  // package, core id

// The core of each processor, from the kernel's topology folders.
QHash<int, Core> topologyCores() {
    QHash<int, Core> out;
    const QString base = sysRoot() + QStringLiteral("/devices/system/cpu");
    const QStringList cpus = QDir(base).entryList({QStringLiteral("cpu[0-9]*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : cpus) {
        // The pattern also lets through a name with text after the digits; the number check
        // refuses it here.
        const auto cpu = boundedInteger(name.mid(3).toLatin1(), 0, maxCpu);
        const auto package =
            readKernelFile(base + QLatin1Char('/') + name + QStringLiteral("/topology/physical_package_id"), 64);
        const auto core = readKernelFile(base + QLatin1Char('/') + name + QStringLiteral("/topology/core_id"), 64);
        if (!cpu || !package || !core) continue;
        // The kernel gives package -1 where it knows none, so that is accepted and such processors
        // still differ by core id. A negative core id leaves the processor out.
        const auto p = boundedInteger(*package, -1, 1 << 30), c = boundedInteger(*core, 0, 1 << 30);
        if (p && c) out.insert(int(*cpu), Core{*p, *c});
    }
    return out;
}

// The same from /proc/cpuinfo's blocks ("processor", "physical id", "core id").
QHash<int, Core> cpuinfoCores() {
    QHash<int, Core> out;
    const auto bytes = readKernelFile(procRoot() + QStringLiteral("/cpuinfo"));
    if (!bytes) return out;
    std::optional<qint64> cpu, package, core;
    // Stores a block only when all three numbers were read, and clears them either way, so that
    // one processor's ids cannot pass to the next.
    const auto flush = [&] {
        if (cpu && package && core) out.insert(int(*cpu), Core{*package, *core});
        cpu.reset();
        package.reset();
        core.reset();
    };
    for (const QByteArray& line : bytes->split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) {
            if (line.trimmed().isEmpty()) flush();
            continue;
        }
        const QByteArray key = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1);
        if (key == "processor") {
            // A new "processor" line ends the block before it even when no blank line stands
            // between them.
            flush();
            cpu = boundedInteger(value, 0, maxCpu);
        } else if (key == "physical id")
            package = boundedInteger(value, 0, 1 << 30);
        else if (key == "core id")
            core = boundedInteger(value, 0, 1 << 30);
    }
    // The last block may end with the text, without a blank line to store it.
    flush();
    return out;
}

// The two sources are not merged: a single processor known to the topology folders is enough to
// leave cpuinfo unread.
QHash<int, Core> processorCores() {
    QHash<int, Core> cores = topologyCores();
    return cores.isEmpty() ? cpuinfoCores() : cores;
}

// The distinct cores of these processors; each processor its own core when the
// topology does not know it.
int coresOf(const QList<int>& cpus, const QHash<int, Core>& cores) {
    // With processors 0 and 1 on core (0,0), 2 on (0,1) and 3 unknown, the set holds 2 cores and 1
    // is added, giving 3. Unknown processors are not checked for repeats, so the list must name
    // each once, as cpuListMembers() does.
    QSet<Core> distinct;
    qint64 unknown = 0;
    for (int cpu : cpus) {
        if (cores.contains(cpu))
            distinct.insert(cores.value(cpu));
        else
            ++unknown;
    }
    return int(distinct.size() + unknown);
}

// An absent or empty list gives nothing, but a list without one valid part gives 0.
std::optional<int> cpuListFile(const char* kind) {
    const auto list =
        firstLineOf(sysRoot() + QStringLiteral("/devices/") + QLatin1String(kind) + QStringLiteral("/cpus"));
    if (!list) return std::nullopt;
    return coresOf(cpuListMembers(*list), processorCores());
}

// An os-release value without its quotes and escapes.
QString unquoted(QString value) {
    // Quotes go only as a matching pair; the size check keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // The backslash is dropped and the next character kept as it stands, so \" becomes a plain
        // quote; a backslash at the very end stays.
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

}  // namespace

std::optional<QString> machineModel() {
    const QString dmi = sysRoot() + QStringLiteral("/class/dmi/id/");
    auto product = firstLineOf(dmi + QStringLiteral("product_name"));
    if (product && placeholderName(*product)) product.reset();
    // Without a usable product name the vendor alone is not given.
    if (!product) return std::nullopt;
    const auto vendor = firstLineOf(dmi + QStringLiteral("sys_vendor"));
    if (vendor && !placeholderName(*vendor) && !product->startsWith(*vendor, Qt::CaseInsensitive))
        return *vendor + QLatin1Char(' ') + *product;
    return product;
}

// "model name" ends the search at once, while "Hardware" is only remembered, because a "model
// name" may still follow it.
std::optional<QString> processorName() {
    const auto bytes = readKernelFile(procRoot() + QStringLiteral("/cpuinfo"));
    if (!bytes) return std::nullopt;
    std::optional<QString> hardware;
    for (const QByteArray& line : bytes->split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray key = line.left(colon).trimmed();
        const QString value = QString::fromUtf8(line.mid(colon + 1)).simplified();
        if (value.isEmpty()) continue;
        if (key == "model name") return value;
        if (key == "Hardware" && !hardware) hardware = value;
    }
    return hardware;
}

// The result is ascending: "5,0-2,2" gives 0, 1, 2, 5, the set absorbing the second 2. A part that
// cannot be read is skipped without spoiling the others.
QList<int> cpuListMembers(const QString& list) {
    QSet<int> members;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        if (ends.size() > 2) continue;
        const auto a = boundedInteger(ends[0].toLatin1(), 0, maxCpu);
        // A single number is a range whose two ends are the same.
        const auto b = ends.size() > 1 ? boundedInteger(ends[1].toLatin1(), 0, maxCpu) : a;
        if (!a || !b || *b < *a) continue;
        for (qint64 cpu = *a; cpu <= *b; ++cpu) members.insert(int(cpu));
    }
    QList<int> out(members.cbegin(), members.cend());
    std::sort(out.begin(), out.end());
    return out;
}

int countCpuList(const QString& list) { return int(cpuListMembers(list).size()); }

std::optional<int> physicalCores() {
    const QHash<int, Core> cores = processorCores();
    if (cores.isEmpty()) return std::nullopt;
    // Iterating a QHash yields its values, here the pairs: four processors on (0,0), (0,0), (0,1),
    // (0,1) make 2 cores.
    return int(QSet<Core>(cores.cbegin(), cores.cend()).size());
}

std::optional<int> performanceCores() { return cpuListFile("cpu_core"); }
std::optional<int> efficiencyCores() { return cpuListFile("cpu_atom"); }

// Relies on the list's layout: a vendor line starts at the margin, its devices follow behind one
// tab, and their subsystems behind two. A known vendor with an unknown device gives nothing.
std::optional<QString> pciName(const QByteArray& ids, const QString& vendor, const QString& device) {
    std::optional<QString> vendorName;
    for (const QByteArray& raw : ids.split('\n')) {
        if (raw.isEmpty() || raw.startsWith('#')) continue;
        if (!raw.startsWith('\t')) {
            if (vendorName) break;  // past the vendor's devices
            // Four digits and two spaces make the 6 characters cut off; a device line has a tab
            // before them, hence 7 below.
            if (raw.startsWith(vendor.toLatin1() + "  ")) vendorName = QString::fromUtf8(raw.mid(6)).trimmed();
            continue;
        }
        // Device numbers repeat between vendors, so they count only once the vendor has been
        // found.
        if (!vendorName || raw.startsWith("\t\t")) continue;
        if (raw.mid(1).startsWith(device.toLatin1() + "  "))
            return *vendorName + QLatin1Char(' ') + QString::fromUtf8(raw.mid(7)).trimmed();
    }
    return std::nullopt;
}

// Cards are tried in text order (card10 before card2), and one that gives neither ids nor a driver
// is passed over.
std::optional<QString> graphicsCard() {
    const QString drm = sysRoot() + QStringLiteral("/class/drm");
    const QStringList cards =
        QDir(drm).entryList({QStringLiteral("card[0-9]*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& card : cards) {
        if (card.contains(QLatin1Char('-'))) continue;  // a connector (card0-HDMI-A-1), not a card
        const QString device = drm + QLatin1Char('/') + card + QStringLiteral("/device/");
        const auto vendorId = firstLineOf(device + QStringLiteral("vendor"));
        const auto deviceId = firstLineOf(device + QStringLiteral("device"));
        if (vendorId && deviceId) {
            const QString v = vendorId->mid(2).toLower(), d = deviceId->mid(2).toLower();  // "0x8086"
            // The first list that can be read decides: the second is tried only when the first
            // cannot be read, not when it lacks the device.
            for (const char* place : {"/usr/share/misc/pci.ids", "/usr/share/hwdata/pci.ids"}) {
                const auto ids = readKernelFile(underRoot(QLatin1String(place)), 16 << 20);
                if (!ids) continue;
                if (auto name = pciName(*ids, v, d)) return name;
                break;
            }
            return QStringLiteral("PCI %1:%2").arg(v, d);
        }
        // The link's target ends in the driver's folder, whose name is the answer; no link gives
        // an empty target and the next card is tried.
        const QString driver = QFileInfo(device + QStringLiteral("driver")).symLinkTarget();
        if (!driver.isEmpty()) return QFileInfo(driver).fileName();
    }
    return std::nullopt;
}

std::optional<QString> parseOsRelease(const QByteArray& text) {
    QHash<QString, QString> values;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Also skips a line whose "=" comes first, as it has no key.
        if (line.startsWith(QLatin1Char('#')) || eq <= 0) continue;
        // A repeated key replaces the earlier value.
        values.insert(line.left(eq), unquoted(line.mid(eq + 1)));
    }
    if (!values.value(QStringLiteral("PRETTY_NAME")).isEmpty()) return values.value(QStringLiteral("PRETTY_NAME"));
    const QString name = values.value(QStringLiteral("NAME"));
    if (name.isEmpty()) return std::nullopt;
    const QString version = values.value(QStringLiteral("VERSION_ID"));
    return version.isEmpty() ? name : name + QLatin1Char(' ') + version;
}

std::optional<QString> systemName() {
    // The first readable file decides, even when it holds no name.
    for (const char* place : {"/etc/os-release", "/usr/lib/os-release"})
        if (const auto text = readKernelFile(underRoot(QLatin1String(place)), 1 << 16)) return parseOsRelease(*text);
    return std::nullopt;
}

}  // namespace vantrel::platform
