#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace vantrel::platform {

// The most bytes an interface's counter can hold here: 2^62, a year and a half of 100 GB a
// second. A larger count is no reading (a driver's garbage), and sums of such counts
// cannot overflow.
constexpr quint64 maxInterfaceBytes = quint64(1) << 62;

// Bytes received and sent by one network interface since it appeared.
struct InterfaceBytes {
    quint64 rx = 0;
    quint64 tx = 0;
};

// The counters of every network interface but the loopback, by interface name: from
// /sys/class/net/<name>/statistics, else (no such folder) from /proc/net/dev. Nothing
// when neither can be read. An interface whose counter is no number or passes
// maxInterfaceBytes is left out.
std::optional<QMap<QString, InterfaceBytes>> networkCounters();

// The interfaces of a /proc/net/dev text: each line after the two header lines, split at
// its first ":" into the name and the counters (received bytes first, sent bytes ninth):
// a row with fewer than 9 counters is left out.
QMap<QString, InterfaceBytes> parseNetDev(const QByteArray& netDev);

}  // namespace vantrel::platform
