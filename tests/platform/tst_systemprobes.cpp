/*
 * Checks the readers of /proc and /sys, the list of ejectable volumes and the refusal to eject,
 * against files the tests write themselves. init() gives each data row a new EnvScope, put() fills
 * the tree below its system root, and the platform functions then read from there as if it were
 * the machine's own. Many tests first call a probe with no file present, so the order of the call
 * and put() matters. Odd or oversized contents go through one table, with probeResult() turning
 * the readings of different types into text that can be compared.
 */
#include "fixtures/EnvScope.h"
#include "fixtures/Mounts.h"
#include "fixtures/WaitingInput.h"
#include "platform/system/KernelFile.h"
#include "platform/system/Eject.h"
#include "platform/system/EjectableVolumes.h"
#include "platform/system/MemoryFacts.h"
#include "platform/system/NetworkCounters.h"
#include "platform/system/PowerSupplies.h"
#include "platform/system/ProcessorHeat.h"
#include "platform/system/ProcessorTicks.h"
#include "platform/system/SwapAreas.h"
#include "platform/system/Uptime.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace vantrel;
using platform::InterfaceBytes;

namespace {
using Files = QMap<QString, QString>;  // path below the system root -> content; "->target" a link

// With 17 significant digits two different doubles cannot print alike. The 'g' form drops trailing
// zeros, so 45.0 reads "45", and 3155760000 still prints without an exponent because it has fewer
// than 17 digits.
QString number(double v) { return QString::number(v, 'g', 17); }

// What one probe reads from the fixture, as text: "none" where it gives nothing.
QString probeResult(const QString& probe) {
    const QString none = QStringLiteral("none");
    if (probe == QLatin1String("memory")) {
        const auto m = platform::memoryFigures();
        return m ? QStringLiteral("%1/%2").arg(m->total).arg(m->available) : none;
    }
    if (probe == QLatin1String("pressure")) return QString::number(platform::memoryPressure());
    if (probe == QLatin1String("uptime")) {
        const auto u = platform::uptimeSeconds();
        return u ? number(*u) : none;
    }
    if (probe == QLatin1String("load")) {
        const auto l = platform::loadAverages();
        // The three averages stand or fall together; there is no text for a partly read line.
        return l ? QStringLiteral("%1 %2 %3").arg(number((*l)[0]), number((*l)[1]), number((*l)[2])) : none;
    }
    if (probe == QLatin1String("ticks")) {
        const auto t = platform::processorTicks();
        return t ? QStringLiteral("%1 %2 %3").arg(t->user).arg(t->system).arg(t->total) : none;
    }
    if (probe == QLatin1String("network")) {
        const auto n = platform::networkCounters();
        // No reading at all gives "none", while a reading with no interface in it would give an
        // empty text.
        if (!n) return none;
        QStringList out;
        for (auto it = n->cbegin(); it != n->cend(); ++it)
            out << QStringLiteral("%1 %2/%3").arg(it.key()).arg(it->rx).arg(it->tx);
        return out.join(QStringLiteral(", "));
    }
    if (probe == QLatin1String("heat")) {
        const auto h = platform::processorHeat();
        if (!h) return none;
        // A temperature without a limit is still a reading, so the missing limit is written as its
        // own "none".
        return number(h->celsius) + QStringLiteral(" limit ") + (h->limit ? number(*h->limit) : none);
    }
    if (probe == QLatin1String("battery")) {
        const auto b = platform::machineBattery();
        if (!b) return none;
        // The percent sign after %1 is not followed by a digit, so arg() leaves it in the text.
        // Cycles and health are optional one by one and do not take the charge with them.
        return QStringLiteral("%1% cycles %2 health %3")
            .arg(b->percent)
            .arg(b->cycles ? QString::number(*b->cycles) : none, b->health ? QString::number(*b->health) : none);
    }
    // A mistyped probe name gives a text that no row expects, so the row fails instead of passing
    // unnoticed.
    return QStringLiteral("unknown probe");
}
}  // namespace

class SystemProbesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

    // Writes the given tree below the fixture's root and stops at the first failure. Callers wrap
    // it in QVERIFY, because a file that was not written would look like a probe that rightly
    // gives nothing.
    bool put(const Files& files) const {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // The keys start with a slash, so they are joined to the root without another one.
            const QString path = env->system() + it.key();
            if (!QDir().mkpath(QFileInfo(path).path())) return false;
            // The text after the arrow is used as the link's target unchanged. An absolute target
            // must therefore contain the fixture's root itself, or it would lead to the real
            // system.
            if (it.value().startsWith(QLatin1String("->"))) {
                if (!QFile::link(it.value().mid(2), path)) return false;
                continue;
            }
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(it.value().toUtf8()) < 0) return false;
        }
        return true;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each of its data rows, so no file
    // from one row is left for the next.
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    void cleanup() { env.reset(); }

    // user = user + nice; system = system + irq + softirq; total adds idle, iowait, steal
    // (guest time is already inside user and is not counted twice).
    void processorTicks_data() {
        // An empty text means that no file is written, so the "empty file" row holds a single line
        // feed to be told apart from "no file".
        QTest::addColumn<QString>("stat");  // empty: no file
        QTest::addColumn<bool>("read");
        QTest::addColumn<quint64>("user");
        QTest::addColumn<quint64>("system");
        QTest::addColumn<quint64>("total");
        // User is 100 + 20 = 120, system is 30 + 6 + 7 = 43, and the total adds 400 + 50 + 8 to
        // these, which makes 621. The last two fields, 90 and 10, are guest times; adding them
        // would give 721.
        QTest::newRow("full line") << "cpu  100 20 30 400 50 6 7 8 90 10\ncpu0 1 2 3 4 5 6 7 8 0 0\n"
                                   << true << quint64(120) << quint64(43) << quint64(621);
        // Fields that are missing at the end count as 0: 10 + 0 for user, 5 for system, and 10 + 5
        // + 85 = 100 in all.
        QTest::newRow("old kernel, four fields") << "cpu 10 0 5 85\n"
                                                 << true << quint64(10) << quint64(5) << quint64(100);
        // The name must be exactly "cpu". Taking "cpu0" for it would present one core as the whole
        // processor.
        QTest::newRow("a core's line first") << "cpu0 1 2 3 4 5 6 7 8\n"
                                             << false << quint64(0) << quint64(0) << quint64(0);
        // One bad field spoils the line; taking it as 0 would make the total too small, and any
        // share worked out from it wrong.
        QTest::newRow("not a number") << "cpu  1 2 x 4 5 6 7 8\n" << false << quint64(0) << quint64(0) << quint64(0);
        QTest::newRow("empty file") << "\n" << false << quint64(0) << quint64(0) << quint64(0);
        QTest::newRow("no file") << "" << false << quint64(0) << quint64(0) << quint64(0);
    }
    void processorTicks() {
        QFETCH(QString, stat);
        QFETCH(bool, read);
        if (!stat.isEmpty()) QVERIFY(put({{"/proc/stat", stat}}));
        const auto t = platform::processorTicks();
        QCOMPARE(t.has_value(), read);
        // The counts of a failed row are just fillers, and t has no value to read them from.
        if (!read) return;
        QFETCH(quint64, user);
        QFETCH(quint64, system);
        QFETCH(quint64, total);
        QCOMPARE(t->user, user);
        QCOMPARE(t->system, system);
        QCOMPARE(t->total, total);
    }

    void memory() {
        // Nothing has been written yet, so this is the answer for a missing file.
        QVERIFY(!platform::memoryFigures());
        QCOMPARE(platform::memoryPressure(), 1);  // no pressure file: normal
        QVERIFY(
            put({{"/proc/meminfo", "MemTotal:       16000000 kB\nMemFree:  100 kB\nMemAvailable:    4000000 kB\n"}}));
        const auto m = platform::memoryFigures();
        QVERIFY(m);
        QCOMPARE(m->total, quint64(16000000) * 1024);
        QCOMPARE(m->available, quint64(4000000) * 1024);
        // A file without MemAvailable is not a reading.
        QVERIFY(!platform::parseMemoryFigures("MemTotal: 100 kB\nMemFree: 50 kB\n"));
    }

    void pressure_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        // The tail begins with a blank and is the same in all lines, so the avg10 share is the one
        // thing that differs between the rows.
        const QByteArray tail = " avg60=0.00 avg300=0.00 total=1234\n";
        // The levels are 1, 2 and 4, without a 3. A "full" share of 10 or more gives 4, otherwise
        // a "some" share of 10 or more gives 2, otherwise it is 1; both bounds include the 10
        // itself.
        QTest::newRow("calm") << "some avg10=0.00" + tail + "full avg10=0.00" + tail << 1;
        QTest::newRow("some just below") << "some avg10=9.99" + tail + "full avg10=0.00" + tail << 1;
        QTest::newRow("some at 10") << "some avg10=10.00" + tail + "full avg10=2.00" + tail << 2;
        // Both shares are past their bound here, and the higher level wins.
        QTest::newRow("full at 10") << "some avg10=40.00" + tail + "full avg10=10.00" + tail << 4;
        // The "full" line has to be found by its name, as no "some" line stands before it.
        QTest::newRow("full only") << "full avg10=12.50" + tail << 4;
        QTest::newRow("unreadable") << QByteArray("garbage\n") << 1;
    }
    void pressure() {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QVERIFY(put({{"/proc/pressure/memory", QString::fromUtf8(text)}}));
        QCOMPARE(platform::memoryPressure(), level);
    }

    void uptimeAndLoad() {
        QVERIFY(!platform::uptimeSeconds());
        QVERIFY(!platform::loadAverages());
        // The second number of the uptime file and the last two fields of the load file are not
        // part of the results.
        QVERIFY(put({{"/proc/uptime", "90061.42 350000.10\n"}, {"/proc/loadavg", "0.52 1.25 2.00 2/345 6789\n"}}));
        QCOMPARE(*platform::uptimeSeconds(), 90061.42);
        // The arrays are compared with ==, without the tolerance that QCOMPARE has for single
        // doubles, so the parsed numbers must be the very same doubles as these literals.
        const std::array<double, 3> load{0.52, 1.25, 2.00};
        QCOMPARE(*platform::loadAverages(), load);
    }

    // Per interface, the loopback left out, from /sys; from /proc/net/dev when /sys has no
    // interface folder.
    void networkFromSys() {
        QVERIFY(!platform::networkCounters());
        // The loopback is left out by its name "lo", and loop9 by its type file although its name
        // is not "lo". The other interfaces have no type file and must still count.
        // bonding_masters is a plain file among the interface folders and must not be taken for
        // one.
        QVERIFY(put({{"/sys/class/net/eth0/statistics/rx_bytes", "1000\n"},
                     {"/sys/class/net/eth0/statistics/tx_bytes", "200\n"},
                     {"/sys/class/net/lo/statistics/rx_bytes", "999999\n"},
                     {"/sys/class/net/lo/statistics/tx_bytes", "999999\n"},
                     {"/sys/class/net/loop9/type", "772\n"},
                     {"/sys/class/net/loop9/statistics/rx_bytes", "5\n"},
                     {"/sys/class/net/loop9/statistics/tx_bytes", "5\n"},
                     {"/sys/class/net/wlan0/statistics/rx_bytes", "30\n"},
                     {"/sys/class/net/wlan0/statistics/tx_bytes", "4\n"},
                     {"/sys/class/net/bonding_masters", "\n"}}));
        const auto got = platform::networkCounters();
        QVERIFY(got);
        // An exact list of names shows both that the two real interfaces are there and that
        // nothing else is.
        QCOMPARE(got->keys(), QStringList({"eth0", "wlan0"}));
        QCOMPARE(got->value("eth0").rx, quint64(1000));
        QCOMPARE(got->value("eth0").tx, quint64(200));
        QCOMPARE(got->value("wlan0").rx, quint64(30));
    }
    void networkFromProc() {
        // No /sys/class/net exists in this fixture, which is what brings the second source into
        // use. The first two lines are headings, and in the eth0 line the count follows the colon
        // directly, so splitting at blanks alone would not separate the name from it.
        QVERIFY(put({{"/proc/net/dev",
                      "Inter-|   Receive                                                |  Transmit\n"
                      " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop "
                      "fifo colls carrier compressed\n"
                      "    lo: 9999 10 0 0 0 0 0 0 9999 10 0 0 0 0 0 0\n"
                      "  eth0:123456 100 0 0 0 0 0 0 654321 90 0 0 0 0 0 0\n"
                      "   bad: x 1 0 0 0 0 0 0 8 1 0 0 0 0 0 0\n"
                      "  short: 1 2 3\n"}}));
        const auto got = platform::networkCounters();
        QVERIFY(got);
        // The loopback, a line with a count that is no number and a short line are left out.
        QCOMPARE(got->keys(), QStringList({"eth0"}));
        // The received bytes are the first count after the colon and the sent bytes the ninth; the
        // packets lie between them and must not be taken.
        QCOMPARE(got->value("eth0").rx, quint64(123456));
        QCOMPARE(got->value("eth0").tx, quint64(654321));
    }

    // The hottest plausible reading of the processor's own sensors, with its limit.
    void heat_data() {
        QTest::addColumn<Files>("files");
        // A reading of 0 is dropped as implausible, so 0 can stand for "nothing expected" in this
        // column.
        QTest::addColumn<double>("celsius");  // 0: nothing
        QTest::addColumn<double>("limit");    // 0: none
        QTest::newRow("nothing") << Files{} << 0.0 << 0.0;
        // The files hold thousandths of a degree. 120 is just outside the plausible range and
        // 119.9 just inside, so temp3 is the hottest one left, ahead of 55. Its critical point of
        // 100 is preferred to its maximum of 80.
        QTest::newRow("coretemp, 120 and 0 dropped") << Files{{"/sys/class/hwmon/hwmon1/name", "coretemp\n"},
                                                              {"/sys/class/hwmon/hwmon1/temp1_input", "120000\n"},
                                                              {"/sys/class/hwmon/hwmon1/temp2_input", "0\n"},
                                                              {"/sys/class/hwmon/hwmon1/temp3_input", "119900\n"},
                                                              {"/sys/class/hwmon/hwmon1/temp3_crit", "100000\n"},
                                                              {"/sys/class/hwmon/hwmon1/temp3_max", "80000\n"},
                                                              {"/sys/class/hwmon/hwmon1/temp4_input", "55000\n"}}
                                                     << 119.9 << 100.0;
        QTest::newRow("only 120: nothing") << Files{{"/sys/class/hwmon/hwmon0/name", "coretemp\n"},
                                                    {"/sys/class/hwmon/hwmon0/temp1_input", "120000\n"}}
                                           << 0.0 << 0.0;
        // Tctl is put aside as soon as the chip has other readings, although 75 is the highest.
        // Among the rest Tccd1 at 51.5 beats Tdie at 48, and the limit comes from the same sensor,
        // temp3.
        QTest::newRow("k10temp: Tdie before a hotter Tctl") << Files{{"/sys/class/hwmon/hwmon2/name", "k10temp\n"},
                                                                     {"/sys/class/hwmon/hwmon2/temp1_input", "75000\n"},
                                                                     {"/sys/class/hwmon/hwmon2/temp1_label", "Tctl\n"},
                                                                     {"/sys/class/hwmon/hwmon2/temp2_input", "48000\n"},
                                                                     {"/sys/class/hwmon/hwmon2/temp2_label", "Tdie\n"},
                                                                     {"/sys/class/hwmon/hwmon2/temp3_input", "51500\n"},
                                                                     {"/sys/class/hwmon/hwmon2/temp3_label", "Tccd1\n"},
                                                                     {"/sys/class/hwmon/hwmon2/temp3_max", "95000\n"}}
                                                            << 51.5 << 95.0;
        // With no other reading on the chip, Tctl is better than nothing and is used.
        QTest::newRow("k10temp with Tctl alone") << Files{{"/sys/class/hwmon/hwmon2/name", "k10temp\n"},
                                                          {"/sys/class/hwmon/hwmon2/temp1_input", "61000\n"},
                                                          {"/sys/class/hwmon/hwmon2/temp1_label", "Tctl\n"}}
                                                 << 61.0 << 0.0;
        // The chip is chosen by its name before temperatures are compared, so the disk at 70 does
        // not hide the processor at 40.
        QTest::newRow("other chips are not the processor") << Files{{"/sys/class/hwmon/hwmon0/name", "nvme\n"},
                                                                    {"/sys/class/hwmon/hwmon0/temp1_input", "70000\n"},
                                                                    {"/sys/class/hwmon/hwmon3/name", "zenpower\n"},
                                                                    {"/sys/class/hwmon/hwmon3/temp1_input", "40000\n"}}
                                                           << 40.0 << 0.0;
        // The zones are a second source with the same filters: acpitz is not the processor's in
        // either place, and 130 is implausible. That leaves zone1 at 67, whose limit comes from
        // the trip point of type "critical", 105, and not from the passive one at 80.
        QTest::newRow("thermal zones when no chip reads")
            << Files{{"/sys/class/hwmon/hwmon0/name", "acpitz\n"},
                     {"/sys/class/hwmon/hwmon0/temp1_input", "90000\n"},
                     {"/sys/class/thermal/thermal_zone0/type", "acpitz\n"},
                     {"/sys/class/thermal/thermal_zone0/temp", "95000\n"},
                     {"/sys/class/thermal/thermal_zone1/type", "x86_pkg_temp\n"},
                     {"/sys/class/thermal/thermal_zone1/temp", "67000\n"},
                     {"/sys/class/thermal/thermal_zone1/trip_point_0_type", "passive\n"},
                     {"/sys/class/thermal/thermal_zone1/trip_point_0_temp", "80000\n"},
                     {"/sys/class/thermal/thermal_zone1/trip_point_1_type", "critical\n"},
                     {"/sys/class/thermal/thermal_zone1/trip_point_1_temp", "105000\n"},
                     {"/sys/class/thermal/thermal_zone2/type", "cpu\n"},
                     {"/sys/class/thermal/thermal_zone2/temp", "130000\n"}}
            << 67.0 << 105.0;
    }
    void heat() {
        QFETCH(Files, files);
        QFETCH(double, celsius);
        QFETCH(double, limit);
        QVERIFY(put(files));
        const auto h = platform::processorHeat();
        // The row's mark for "nothing" is turned into the expected presence here; the comparison
        // of the limit below uses 0 for "none" in the same way.
        QCOMPARE(h.has_value(), celsius > 0);
        if (!h) return;
        QCOMPARE(h->celsius, celsius);
        QCOMPARE(h->limit.value_or(0), limit);
    }

    // Files holding what no kernel writes: each probe gives nothing for them (the monitor
    // then keeps its last good figure) rather than a wrapped, negative or infinite value.
    // Bounds are tried at their exact limits.
    void hostileFiles_data() {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("expected");
        // These prefixes end in a slash, so a row needs to add just the file's name.
        const QString bat = "/sys/class/power_supply/BAT0/";
        const QString eth = "/sys/class/net/eth0/statistics/";
        const QString cpu = "/sys/class/hwmon/hwmon0/";
        // Multiplied by 1024 this count would wrap around in 64 bits, so it has to be refused
        // before it is turned into bytes.
        QTest::newRow("memory: 2^64 - 1 kB")
            << "memory" << Files{{"/proc/meminfo", "MemTotal: 18446744073709551615 kB\nMemAvailable: 4 kB\n"}}
            << "none";
        // 2^44 kB times 1024 is 2^54 bytes, the 18014398509481984 expected here; the next row goes
        // one kB further and is refused.
        QTest::newRow("memory: 2^44 kB, the largest") << "memory"
                                                      << Files{{"/proc/meminfo",
                                                                "MemTotal: 17592186044416 kB\n"
                                                                "MemAvailable: 1 kB\n"}}
                                                      << "18014398509481984/1024";
        QTest::newRow("memory: 2^44 + 1 kB")
            << "memory" << Files{{"/proc/meminfo", "MemTotal: 17592186044417 kB\nMemAvailable: 1 kB\n"}} << "none";
        QTest::newRow("memory: negative")
            << "memory" << Files{{"/proc/meminfo", "MemTotal: -16 kB\nMemAvailable: 4 kB\n"}} << "none";
        // One kB more available than there is in all would make the used amount negative when it
        // is worked out by subtraction.
        QTest::newRow("memory: more available than total")
            << "memory" << Files{{"/proc/meminfo", "MemTotal: 1000 kB\nMemAvailable: 1001 kB\n"}} << "none";
        // Neither share is believable, and 1e9 is finite, so checking for infinity alone would let
        // it through as level 4. The result is the normal level, since this probe has no "none".
        QTest::newRow("pressure: infinite share") << "pressure"
                                                  << Files{{"/proc/pressure/memory",
                                                            "some avg10=inf avg60=0\n"
                                                            "full avg10=1e9 avg60=0\n"}}
                                                  << "1";
        QTest::newRow("uptime: 1e308") << "uptime" << Files{{"/proc/uptime", "1e308 5\n"}} << "none";
        // The largest double is about 1.8e308, so 309 nines are too many even though each
        // character is a valid digit.
        QTest::newRow("uptime: 309 digits")
            << "uptime" << Files{{"/proc/uptime", QString(309, QLatin1Char('9')) + ".0 5\n"}} << "none";
        QTest::newRow("uptime: nan") << "uptime" << Files{{"/proc/uptime", "nan 5\n"}} << "none";
        QTest::newRow("uptime: negative") << "uptime" << Files{{"/proc/uptime", "-60.5 5\n"}} << "none";
        // A century is 36525 days of 86400 seconds, which makes 3155760000. The bound itself is
        // kept, and a hundredth of a second more is refused.
        QTest::newRow("uptime: a century, the largest")
            << "uptime" << Files{{"/proc/uptime", "3155760000.00 5\n"}} << "3155760000";
        QTest::newRow("uptime: past a century") << "uptime" << Files{{"/proc/uptime", "3155760000.01 5\n"}} << "none";
        // The first and third averages are fine, but one bad number drops the whole reading.
        QTest::newRow("load: infinite") << "load" << Files{{"/proc/loadavg", "0.5 inf 1 1/2 3\n"}} << "none";
        // Even ten fields at 2^60 would add up to 10 times 2^60, which is below the 16 times 2^60
        // at which a 64-bit sum wraps.
        QTest::newRow("ticks: 2^60, the largest") << "ticks" << Files{{"/proc/stat", "cpu 1152921504606846976 0 0 0\n"}}
                                                  << "1152921504606846976 0 1152921504606846976";
        QTest::newRow("ticks: 2^60 + 1") << "ticks" << Files{{"/proc/stat", "cpu 1152921504606846977 0 0 0\n"}}
                                         << "none";
        // Without the bound the total would be 2^64 - 1 + 5, which wraps to 4, far below the user
        // time inside it.
        QTest::newRow("ticks: 2^64 - 1 would wrap the sum")
            << "ticks" << Files{{"/proc/stat", "cpu 18446744073709551615 0 5 0\n"}} << "none";
        // An interface is dropped as a whole when one of its two counters is bad, as eth0 is with
        // a good tx_bytes, but the others stay. Of the four only eth2 has both counters within 0
        // and 2^62.
        QTest::newRow("network: counters out of bounds left out")
            << "network"
            << Files{{eth + "rx_bytes", "18446744073709551615\n"},
                     {eth + "tx_bytes", "1\n"},
                     {"/sys/class/net/eth1/statistics/rx_bytes", "-5\n"},
                     {"/sys/class/net/eth1/statistics/tx_bytes", "5\n"},
                     {"/sys/class/net/eth2/statistics/rx_bytes", "4611686018427387904\n"},  // 2^62: kept
                     {"/sys/class/net/eth2/statistics/tx_bytes", "0\n"},
                     {"/sys/class/net/eth3/statistics/rx_bytes", "4611686018427387905\n"},  // 2^62 + 1
                     {"/sys/class/net/eth3/statistics/tx_bytes", "0\n"}}
            << "eth2 4611686018427387904/0";
        QTest::newRow("heat: a limit of 0 is none")
            << "heat"
            << Files{{cpu + "name", "coretemp\n"}, {cpu + "temp1_input", "45000\n"}, {cpu + "temp1_crit", "0\n"}}
            << "45 limit none";
        // A bad critical point does not end the search for a limit; the maximum is tried next.
        QTest::newRow("heat: negative critical point, the maximum instead") << "heat"
                                                                            << Files{{cpu + "name", "coretemp\n"},
                                                                                     {cpu + "temp1_input", "45000\n"},
                                                                                     {cpu + "temp1_crit", "-273000\n"},
                                                                                     {cpu + "temp1_max", "95000\n"}}
                                                                            << "45 limit 95";
        // The lower bound of a limit is itself excluded and the upper one belongs to the range: 30
        // is refused here together with 150.001, while the next row accepts 150 exactly.
        QTest::newRow("heat: limits at 30 and past 150 are none") << "heat"
                                                                  << Files{{cpu + "name", "coretemp\n"},
                                                                           {cpu + "temp1_input", "25000\n"},
                                                                           {cpu + "temp1_crit", "30000\n"},
                                                                           {cpu + "temp1_max", "150001\n"}}
                                                                  << "25 limit none";
        QTest::newRow("heat: limits just inside")
            << "heat"
            << Files{{cpu + "name", "coretemp\n"}, {cpu + "temp1_input", "25000\n"}, {cpu + "temp1_crit", "150000\n"}}
            << "25 limit 150";
        // The trip point is a thousandth of a degree below zero. It is no limit, but the zone's
        // temperature still counts.
        QTest::newRow("heat: a zone's trip point at -1")
            << "heat"
            << Files{{"/sys/class/thermal/thermal_zone0/type", "cpu\n"},
                     {"/sys/class/thermal/thermal_zone0/temp", "45000\n"},
                     {"/sys/class/thermal/thermal_zone0/trip_point_0_type", "critical\n"},
                     {"/sys/class/thermal/thermal_zone0/trip_point_0_temp", "-1\n"}}
            << "45 limit none";
        // Each bad value costs just the figure that depends on it: the cycle count, and the health
        // worked out from the full capacity. The charge comes from another file and stays.
        QTest::newRow("battery: negative cycles and full capacity") << "battery"
                                                                    << Files{{bat + "type", "Battery\n"},
                                                                             {bat + "capacity", "50\n"},
                                                                             {bat + "cycle_count", "-3\n"},
                                                                             {bat + "energy_full", "-41500000\n"},
                                                                             {bat + "energy_full_design", "50000000\n"}}
                                                                    << "50% cycles none health none";
        // The full capacity is 2^63 - 1, so multiplying it by 100 for a percentage would overflow.
        // The cycle count of 1000000 is the largest that is kept; the next row has one more and
        // loses it.
        QTest::newRow("battery: a full capacity that overflows")
            << "battery"
            << Files{{bat + "type", "Battery\n"},
                     {bat + "capacity", "50\n"},
                     {bat + "cycle_count", "1000000\n"},
                     {bat + "energy_full", "9223372036854775807\n"},
                     {bat + "energy_full_design", "4790\n"}}
            << "50% cycles 1000000 health none";
        // A charge of 250 is not cut down to 100 but put aside, and the energy is used: 2^40 of
        // 2^40 is 100 %. The same pair of equal capacities gives a health of 100.
        QTest::newRow("battery: a charge above 100 % falls back to the energy")
            << "battery"
            << Files{{bat + "type", "Battery\n"},
                     {bat + "capacity", "250\n"},
                     {bat + "cycle_count", "1000001\n"},
                     {bat + "energy_now", "1099511627776\n"},
                     {bat + "energy_full", "1099511627776\n"},
                     {bat + "energy_full_design", "1099511627776\n"}}
            << "100% cycles none health 100";
        // There is no capacity file and the energies are one past the bound, so nothing is left to
        // work the charge out from. The battery is still reported, with a charge of 0 %.
        QTest::newRow("battery: an energy past 2^40") << "battery"
                                                      << Files{{bat + "type", "Battery\n"},
                                                               {bat + "energy_now", "1099511627777\n"},
                                                               {bat + "energy_full", "1099511627777\n"},
                                                               {bat + "energy_full_design", "1000\n"}}
                                                      << "0% cycles none health none";
    }
    void hostileFiles() {
        QFETCH(QString, probe);
        QFETCH(Files, files);
        QVERIFY(put(files));
        // QTEST compares with the "expected" column of the current row, so this one line serves
        // all the probes in the table.
        QTEST(probeResult(probe), "expected");
    }

    // /proc/swaps, line by line: an area counts only whole, its name's escapes undone; a
    // line that no kernel writes is skipped and the others stay. Each area reads
    // "path|file or partition|size bytes|used bytes".
    void swapAreas_data() {
        QTest::addColumn<QByteArray>("swaps");
        QTest::addColumn<QStringList>("areas");
        const QByteArray header = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";
        // This good line follows most of the bad ones below. That it still appears in the result
        // shows that a skipped line does not end the reading.
        const QByteArray zram = "/dev/zram0 partition 4194300 0 100\n";
        // The size is in units of 1024 bytes: 4194300 * 1024 = 4294963200.
        const QString zramArea = "/dev/zram0|partition|4294963200|0";
        // Blanks and tabs are mixed between the columns, so runs of either must count as one
        // separator. \040 is octal for a blank, and 8388604 * 1024 = 8589930496.
        QTest::newRow("as the kernel writes it")
            << header +
                   "/dev/sda2                               partition\t8388604\t\t1024\t\t-2\n"
                   "/swap\\040file                          file\t\t2097148\t\t0\t\t-3\n"
            << QStringList{"/dev/sda2|partition|8589930496|1048576", "/swap file|file|2147479552|0"};
        // The heading is recognised and not simply skipped as the first line, otherwise this area
        // would be lost.
        QTest::newRow("no header: the first area stays") << zram << QStringList{zramArea};
        QTest::newRow("only the header") << header << QStringList{};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("no line feed at the end") << header + zram.chopped(1) << QStringList{zramArea};
        // Octal 011, 012 and 134 are the tab, the line feed and the backslash. They must be undone
        // after the text has been split into lines and fields, or the name would be torn apart.
        QTest::newRow("escaped tab, line feed and backslash")
            << header + "/a\\011b\\012c\\134d file 4 0 -2\n" + zram
            << QStringList{"/a\tb\nc\\d|file|4096|0", zramArea};
        // An escape is three octal digits for one byte. \-12 has a sign, \777 is 511 and too large
        // for a byte, \000 would put a zero byte into the path, and \04 is a digit short.
        QTest::newRow("escapes that are none are kept as written")
            << header + "/x\\-12\\777\\000\\04 file 4 0 -2\n" << QStringList{"/x\\-12\\777\\000\\04|file|4096|0"};
        // The second half of the name moves every later column by one place, so the line is
        // refused for its number of fields before a wrong one is read.
        QTest::newRow("a space not escaped: six fields")
            << header + "/swap file file 4 0 -2\n" + zram << QStringList{zramArea};
        QTest::newRow("too few fields") << header + "/swap file 4 0\n" + zram << QStringList{zramArea};
        QTest::newRow("not a path") << header + "swap file 4 0 -2\n" + zram << QStringList{zramArea};
        QTest::newRow("size not a number") << header + "/swap file lots 0 -2\n" + zram << QStringList{zramArea};
        QTest::newRow("negative size") << header + "/swap file -4 0 -2\n" + zram << QStringList{zramArea};
        // Many number parsers accept a plus sign, so digits alone have to be asked for.
        QTest::newRow("signed size") << header + "/swap file +4 0 -2\n" + zram << QStringList{zramArea};
        QTest::newRow("used not a number") << header + "/swap file 4 x -2\n" + zram << QStringList{zramArea};
        // Used space above the size would give a negative free amount; equal values are fine, as
        // the row for 2^44 KB shows.
        QTest::newRow("more used than set aside") << header + "/swap file 4 5 -2\n" + zram << QStringList{zramArea};
        QTest::newRow("priority not a number") << header + "/swap file 4 0 high\n" + zram << QStringList{zramArea};
        // 2^44 times 1024 is 2^54 bytes, for the size and for the used amount alike.
        QTest::newRow("2^44 KB, the largest")
            << header + "/swap file 17592186044416 17592186044416 -2\n"
            << QStringList{"/swap|file|18014398509481984|18014398509481984"};
        QTest::newRow("2^44 + 1 KB") << header + "/swap file 17592186044417 0 -2\n" + zram << QStringList{zramArea};
        // The number is 2^53 + 1, which fits into 64 bits by itself, but times 1024 it is 2^63 +
        // 1024 and too large for a signed byte count.
        QTest::newRow("bytes past 2^63")
            << header + "/swap file 9007199254740993 0 -2\n" + zram << QStringList{zramArea};
        // This is 2^64 + 1. A parser that wrapped would read it as 1 KB, a believable but wrong
        // size.
        QTest::newRow("past 2^64") << header + "/swap file 18446744073709551617 0 -2\n" + zram
                                   << QStringList{zramArea};
    }
    void swapAreas() {
        QFETCH(QByteArray, swaps);
        QFETCH(QStringList, areas);
        QVERIFY(platform::swapAreas().isEmpty());  // no file: none
        // The file is written after the first call, so the probe has to read it anew and cannot
        // answer from an earlier empty result.
        QVERIFY(put({{"/proc/swaps", QString::fromUtf8(swaps)}}));
        QStringList got;
        for (const platform::SwapArea& a : platform::swapAreas())
            got << QStringLiteral("%1|%2|%3|%4")
                       .arg(a.path, a.isFile ? QStringLiteral("file") : QStringLiteral("partition"))
                       .arg(a.sizeBytes)
                       .arg(a.usedBytes);
        QCOMPARE(got, areas);
    }

    // A /proc/net/dev row needs its 9th counter (sent bytes); counters hold up to 2^62.
    void netDevRowBounds_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("expected");
        // Received bytes are the 1st counter and sent bytes the 9th, hence "1/9". A row with eight
        // counters has no sent bytes and gives nothing, not a sent count of 0.
        QTest::newRow("9 counters") << QByteArray("eth0: 1 2 3 4 5 6 7 8 9") << "1/9";
        QTest::newRow("8 counters") << QByteArray("eth0: 1 2 3 4 5 6 7 8") << "";
        QTest::newRow("2^62") << QByteArray("eth0: 4611686018427387904 0 0 0 0 0 0 0 4611686018427387904")
                              << "4611686018427387904/4611686018427387904";
        QTest::newRow("2^62 + 1") << QByteArray("eth0: 4611686018427387905 0 0 0 0 0 0 0 1") << "";
        // The counter in the sent column is 2^64, one more than 64 bits hold; a good value in the
        // received column does not save the row.
        QTest::newRow("2^64 overflows") << QByteArray("eth0: 0 0 0 0 0 0 0 0 18446744073709551616") << "";
        QTest::newRow("negative") << QByteArray("eth0: -1 0 0 0 0 0 0 0 1") << "";
        QTest::newRow("a sign") << QByteArray("eth0: +1 0 0 0 0 0 0 0 1") << "";
    }
    void netDevRowBounds() {
        QFETCH(QByteArray, row);
        // Two lines stand in for the headings of the real file, so that the row under test is the
        // first one taken as data.
        const auto got = platform::parseNetDev("head\nhead\n" + row + "\n");
        QString text;
        // A refused row leaves the text empty, and the table writes that as "". Asking contains()
        // first keeps a missing interface apart from one with counters of 0, which would read
        // "0/0".
        if (got.contains("eth0")) text = QStringLiteral("%1/%2").arg(got["eth0"].rx).arg(got["eth0"].tx);
        QTEST(text, "expected");
    }

    // The volume list without "/" and disk images, kept when removable, on USB, or a
    // network or FUSE file system.
    void ejectable() {
        // In each line the fifth field is the mount point, and after the dash come the file system
        // and its source. The rows cover each reason to keep a volume and each reason to leave one
        // out: the root, an internal disk and a loop device.
        QVERIFY(writeMountinfo(env->system(), {
                                                  "27 1 254:1 / / rw - ext4 /dev/sda2 rw",
                                                  "30 27 8:17 / /media/u/Stick rw - vfat /dev/sdb1 rw",
                                                  "31 27 8:33 / /media/u/Card rw - exfat /dev/mmcblk0p1 rw",
                                                  "32 27 8:49 / /mnt/internal rw - ext4 /dev/sdc1 rw",
                                                  "33 27 0:50 / /mnt/nas rw - nfs4 server:/export rw",
                                                  "34 27 8:65 / /mnt/windows rw - fuseblk /dev/sda3 rw",
                                                  "35 27 7:4 / /media/u/Image ro - iso9660 /dev/loop4 ro",
                                              }));
        for (const char* p :
             {"/media/u/Stick", "/media/u/Card", "/mnt/internal", "/mnt/nas", "/mnt/windows", "/media/u/Image"})
            QVERIFY(QDir().mkpath(env->system() + p));
        // The links in /sys/class/block are absolute, so their targets need the fixture's root in
        // front. Following them is what shows the way through the device tree, and so whether a
        // disk hangs on USB.
        const QString dev = env->system() + "/sys/devices";
        // The removable mark belongs to the whole disk and not to the partition, so it is found
        // one folder above the link's target. For sdb it says 0, and the usb2 part of the path has
        // to decide.
        QVERIFY(put({
            // a USB stick that says it is not removable
            {"/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/block/sdb/removable", "0\n"},
            {"/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/block/sdb/sdb1/partition", "1\n"},
            {"/sys/class/block/sdb1", "->" + dev + "/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/block/sdb/sdb1"},
            // a card reader's medium: removable
            {"/sys/devices/platform/mmc/block/mmcblk0/removable", "1\n"},
            {"/sys/devices/platform/mmc/block/mmcblk0/mmcblk0p1/partition", "1\n"},
            {"/sys/class/block/mmcblk0p1", "->" + dev + "/platform/mmc/block/mmcblk0/mmcblk0p1"},
            // an internal disk
            {"/sys/devices/pci0000:00/ata1/block/sdc/removable", "0\n"},
            {"/sys/devices/pci0000:00/ata1/block/sdc/sdc1/partition", "1\n"},
            {"/sys/class/block/sdc1", "->" + dev + "/pci0000:00/ata1/block/sdc/sdc1"},
            {"/sys/devices/pci0000:00/ata1/block/sda/removable", "1\n"},  // "/" says removable: still left out
            {"/sys/devices/pci0000:00/ata1/block/sda/sda2/partition", "2\n"},
            {"/sys/class/block/sda2", "->" + dev + "/pci0000:00/ata1/block/sda/sda2"},
        }));
        QStringList got;
        // The fixture's root is cut off again, so the list can be compared with the mount points
        // as written in the table.
        for (const auto& v : platform::ejectableVolumes()) got << v.path.mid(env->system().size());
        // The order is that of the mount table. sda3 has no entry in /sys here, so /mnt/windows is
        // kept for its fuseblk file system alone, and the network share likewise needs no block
        // device.
        QCOMPARE(got, QStringList({"/media/u/Stick", "/media/u/Card", "/mnt/nas", "/mnt/windows"}));
    }

    // A folder that is no mount point is refused before anything is asked of the system.
    void ejectNotAMountPoint() {
        // The folder exists but the table lists just the root, so being present on disk is not
        // enough to be ejected.
        QVERIFY(writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw"}));
        QVERIFY(QDir().mkpath(env->system() + "/media/u/Stick"));
        const auto failure = platform::ejectVolume(env->system() + "/media/u/Stick");
        // The result holds a value when the ejecting failed, so a value is what is wanted here,
        // with a text that can be shown.
        QVERIFY(failure);
        QVERIFY(!failure->description.isEmpty());
    }

    // The /proc and /sys reader takes a file whole or not at all: one longer than its bound
    // is refused, never cut to it (a table cut mid-line reads as a shorter, wrong one); only
    // the reader of a start gives the first bytes. What is not a regular file is not read.
    void kernelFilesAreWholeOrNothing_data() {
        // The limit is the largest size still accepted: 100 bytes pass a limit of 100, and 101 do
        // not.
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("whole");
        QTest::newRow("empty") << 0 << 100 << true;
        QTest::newRow("one under") << 99 << 100 << true;
        QTest::newRow("exactly the bound") << 100 << 100 << true;
        QTest::newRow("one over") << 101 << 100 << false;
        // One byte more than 4096 is noticed only if the reader asks for more after its bound has
        // been reached.
        QTest::newRow("one over a read's buffer") << 4097 << 4096 << false;
        QTest::newRow("far over") << 100000 << 5000 << false;
    }
    void kernelFilesAreWholeOrNothing() {
        QFETCH(int, bytes);
        QFETCH(int, limit);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        QByteArray content;
        // The letters run from a to z and start again, so a lost, repeated or shifted piece would
        // change the content and not just its length.
        for (int i = 0; i < bytes; ++i) content += char('a' + i % 26);
        QFile f(dir.filePath(QStringLiteral("stat")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        // QFile buffers what it writes, so the file is closed before other descriptors read it.
        f.close();
        const auto expected = whole ? std::optional<QByteArray>(content) : std::nullopt;
        QCOMPARE(platform::readKernelFile(f.fileName(), limit), expected);
        // The two readers below take a folder's descriptor and a name relative to it, not a path.
        const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        // Both reads are done before the folder is closed, and the comparisons come after that: a
        // failing QCOMPARE returns from the function at once and would leave the descriptor open.
        const auto at = platform::readKernelFileAt(folder, "stat", limit);
        const auto start = platform::readKernelFileStartAt(folder, "stat", limit);
        ::close(folder);
        QCOMPARE(at, expected);
        // With 101 bytes and a limit of 100 this reader gives the first 100, where the other two
        // give nothing; a file within its limit comes back in full.
        QCOMPARE(start, std::optional<QByteArray>(content.left(limit)));
    }

    void kernelFilesThatAreNoFile() {
        QTemporaryDir dir;
        // The pipe has a writer and bytes ready, so a reader that did not check the kind of file
        // would get a plausible line from it.
        FifoWithWriter fifo(dir.filePath(QStringLiteral("pipe")), "cpu 1 2 3\n");
        QVERIFY(fifo.ok());
        QCOMPARE(platform::readKernelFile(dir.filePath(QStringLiteral("pipe"))), std::nullopt);
        // The bytes are still waiting, which shows that the refusal came before any read and took
        // nothing away from the pipe's real reader.
        QCOMPARE(fifo.waiting(), QByteArray("cpu 1 2 3\n"));
        // A terminal is a character device, another kind than the pipe, and the input typed into
        // it must stay there as well.
        TerminalWithInput terminal("MemTotal: 1 kB");
        QVERIFY(terminal.ok());
        QCOMPARE(platform::readKernelFile(terminal.device()), std::nullopt);
        QCOMPARE(terminal.waiting(), QByteArray("MemTotal: 1 kB"));
        // This device has no end, so reading it would fill memory up to the bound with zero bytes.
        QCOMPARE(platform::readKernelFile(QStringLiteral("/dev/zero")), std::nullopt);
    }
};

// The main function sets up a QCoreApplication without a window system, so the tests also run
// where there is no display.
QTEST_GUILESS_MAIN(SystemProbesTest)
#include "tst_systemprobes.moc"
