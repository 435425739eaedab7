/*
 * Collects the received and sent byte counts of the network interfaces, keyed by name. The folders
 * under class/net come first and the net/dev table serves only when that folder does not exist;
 * the two are not mixed. In both, an interface appears with two valid counters or not at all.
 */
#include "platform/system/NetworkCounters.h"

#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QList>

namespace vantrel::platform {

namespace {
constexpr int loopbackType = 772;  // ARPHRD_LOOPBACK

std::optional<quint64> counter(const QString& path, quint64 high = maxInterfaceBytes) {
    const auto text = readKernelFile(path, 64);
    return text ? boundedCount(*text, high) : std::nullopt;
}

std::optional<QMap<QString, InterfaceBytes>> fromSys() {
    const QDir dir(sysRoot() + QStringLiteral("/class/net"));
    if (!dir.exists()) return std::nullopt;
    QMap<QString, InterfaceBytes> out;
    // Plain files are listed too; they have no statistics below them and drop out at the counter
    // check.
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString base = dir.filePath(name);
        if (name == QLatin1String("lo")) continue;
        // Catches a loopback under another name; an unreadable type does not exclude the
        // interface.
        if (const auto type = counter(base + QStringLiteral("/type"), 0xffff); type && *type == loopbackType) continue;
        const auto rx = counter(base + QStringLiteral("/statistics/rx_bytes"));
        const auto tx = counter(base + QStringLiteral("/statistics/tx_bytes"));
        if (!rx || !tx) continue;  // not an interface, or gone while read
        out.insert(name, InterfaceBytes{*rx, *tx});
    }
    return out;
}
}  // namespace

QMap<QString, InterfaceBytes> parseNetDev(const QByteArray& netDev) {
    QMap<QString, InterfaceBytes> out;
    const QList<QByteArray> lines = netDev.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0) continue;
        const QString name = QString::fromUtf8(lines[i].left(colon).trimmed());
        if (name.isEmpty() || name == QLatin1String("lo")) continue;
        // Splitting at the colon first also handles a count that touches it: "eth0:100 1 0 0 0 0 0
        // 0 200" gives rx 100 from field 0 and tx 200 from field 8.
        const QList<QByteArray> fields = lines[i].mid(colon + 1).simplified().split(' ');
        if (fields.size() < 9) continue;
        const auto rx = boundedCount(fields[0], maxInterfaceBytes);
        const auto tx = boundedCount(fields[8], maxInterfaceBytes);
        if (rx && tx) out.insert(name, InterfaceBytes{*rx, *tx});
    }
    return out;
}

std::optional<QMap<QString, InterfaceBytes>> networkCounters() {
    // An empty map still counts as an answer here, so net/dev stays unread.
    if (auto sys = fromSys()) return sys;
    const auto text = readKernelFile(procRoot() + QStringLiteral("/net/dev"));
    if (!text) return std::nullopt;
    return parseNetDev(*text);
}

}  // namespace vantrel::platform
