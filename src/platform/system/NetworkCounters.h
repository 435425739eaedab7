#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace vantrel::platform {

// Bytes received and sent by one network interface since it appeared.
struct InterfaceBytes {
    quint64 rx = 0;
    quint64 tx = 0;
};

// The counters of every network interface but the loopback, by interface name: from
// /sys/class/net/<name>/statistics, else (no such folder) from /proc/net/dev. Nothing
// when neither can be read.
std::optional<QMap<QString, InterfaceBytes>> networkCounters();

// The interfaces of a /proc/net/dev text: each line after the two header lines, split at
// its first ":" into the name and the counters (received bytes first, sent bytes ninth).
QMap<QString, InterfaceBytes> parseNetDev(const QByteArray& netDev);

}  // namespace vantrel::platform
