#include "fixtures/FakeMachine.h"
#include "fixtures/ProcFiles.h"
#include "fixtures/Mounts.h"
#include "fixtures/TestPool.h"
#include "monitor/SystemVM.h"
#include "platform/processes/ProcessTable.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// The /proc/stat line of counters user, nice, system, idle, iowait, irq, softirq, steal.
QByteArray cpuLine(quint64 user, quint64 system, quint64 idle) {
    return "cpu  " + QByteArray::number(user) + " 0 " + QByteArray::number(system) + " " + QByteArray::number(idle) +
           " 0 0 0 0 0 0\ncpu0 1 1 1 1 1 1 1 1 0 0\n";
}

}  // namespace

class SystemVMTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeMachine> env;

    QString proc(const QString& p) const { return env->proc(p); }
    QString sys(const QString& p) const { return env->sys(p); }

    // One sample, waited for.
    static bool sampleOnce(SystemVM& vm) {
        QSignalSpy sampled(&vm, &SystemVM::sampled);
        vm.sample();
        return sampled.wait(vantrel::test::patienceMs);
    }
    void advance(std::chrono::nanoseconds by) { env->advance(by); }

private Q_SLOTS:
    void init() {
        env = std::make_unique<FakeMachine>();
        QVERIFY(env->isValid());
    }
    void cleanup() { env.reset(); }

    // A fall, a failed read, then good readings: each comparable pair gives its exact
    // figures, and nothing else reaches the figures or the history.
    void processorSequence() {
        SystemVM vm(testPool());
        QVERIFY(writeAt(proc("/stat"), cpuLine(100, 50, 850)));
        QVERIFY(sampleOnce(vm));  // the base
        QCOMPARE(vm.history().size(), 0);
        QCOMPARE(vm.cpu(), 0.0);

        QVERIFY(writeAt(proc("/stat"), cpuLine(130, 60, 910)));  // +30 user, +10 system in 100
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.cpuUser(), 30.0);
        QCOMPARE(vm.cpuSystem(), 10.0);
        QCOMPARE(vm.cpu(), 40.0);

        QVERIFY(writeAt(proc("/stat"), cpuLine(20, 5, 100)));  // counters reset: skipped, new base
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.cpu(), 40.0);
        QCOMPARE(vm.history().size(), 1);

        QVERIFY(QFile::remove(proc("/stat")));  // failed read: nothing, the base stays
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.cpu(), 40.0);
        QCOMPARE(vm.history().size(), 1);

        QVERIFY(writeAt(proc("/stat"), cpuLine(20, 5, 100)));  // no time passed: skipped
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.history().size(), 1);

        QVERIFY(writeAt(proc("/stat"), cpuLine(70, 30, 225)));  // +50 user, +25 system in 200
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.cpuUser(), 25.0);
        QCOMPARE(vm.cpuSystem(), 12.5);

        QVERIFY(writeAt(proc("/stat"), cpuLine(200, 30, 150)));  // the total grew, but idle time fell
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.history().size(), 2);
        QCOMPARE(vm.history()[0].user, 30.0);
        QCOMPARE(vm.history()[0].system, 10.0);
        QCOMPARE(vm.history()[1].user, 25.0);
        QCOMPARE(vm.history()[1].system, 12.5);
    }

    // The history holds the newest 90 samples.
    void historyKeepsNinety() {
        SystemVM vm(testPool());
        for (int i = 0; i <= 95; ++i) {
            // Sample i uses i % 100 percent of its 100 ticks as user time.
            QVERIFY(writeAt(proc("/stat"),
                          cpuLine(quint64(i) * (i + 1) / 2, 0, quint64(i) * 100 - quint64(i) * (i + 1) / 2)));
            QVERIFY(sampleOnce(vm));
        }
        QCOMPARE(vm.history().size(), SystemVM::historyLength);
        QCOMPARE(vm.history().first().user, 6.0);  // samples 1 … 5 dropped
        QCOMPARE(vm.history().last().user, 95.0);
    }

    // Rates per interface over the monotonic clock: a counter that falls or an interface
    // that vanishes adds nothing, a failed read keeps the last good reading as the base.
    void networkSequence() {
        SystemVM vm(testPool());
        auto counters = [this](const QMap<QString, QPair<quint64, quint64>>& ifs) {
            QDir(sys("/class/net")).removeRecursively();
            for (auto it = ifs.cbegin(); it != ifs.cend(); ++it) {
                if (!writeAt(sys("/class/net/" + it.key() + "/statistics/rx_bytes"), QByteArray::number(it->first)))
                    return false;
                if (!writeAt(sys("/class/net/" + it.key() + "/statistics/tx_bytes"), QByteArray::number(it->second)))
                    return false;
            }
            return true;
        };
        QVERIFY(counters({{"eth0", {10'000, 1'000}}, {"wlan0", {500, 500}}}));
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.rx(), 0.0);

        advance(2s);
        QVERIFY(counters({{"eth0", {12'000, 1'500}}, {"wlan0", {1'500, 500}}}));
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.rx(), 1'500.0);  // (2000 + 1000) / 2 s
        QCOMPARE(vm.tx(), 250.0);

        advance(2s);
        // eth0 was reset, wlan0 went away, tun0 came: only tun0 has something to compare,
        // and it is new. No astronomical rate.
        QVERIFY(counters({{"eth0", {100, 50}}, {"tun0", {4'000, 4'000}}}));
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.rx(), 0.0);
        QCOMPARE(vm.tx(), 0.0);

        advance(2s);
        QVERIFY(QDir(sys("/class/net")).removeRecursively());  // nothing to read: no rate
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.rx(), 0.0);

        advance(2s);
        QVERIFY(counters({{"eth0", {4'100, 50}}, {"tun0", {12'000, 4'000}}}));
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.rx(), 3'000.0);  // (4000 + 8000) over the 4 s since the last good reading
        QCOMPARE(vm.tx(), 0.0);
    }

    // A failed memory read keeps the last good figures; pressure, uptime, load,
    // temperature and the thermal state against the sensor's limit are published as read.
    void otherFigures() {
        SystemVM vm(testPool());
        QVERIFY(writeAt(proc("/meminfo"), "MemTotal: 1000 kB\nMemAvailable: 250 kB\n"));
        QVERIFY(writeAt(proc("/pressure/memory"), "some avg10=12.00 avg60=0 avg300=0 total=0\n"));
        QVERIFY(writeAt(proc("/uptime"), "3600.5 100\n"));
        QVERIFY(writeAt(proc("/loadavg"), "1.5 1.0 0.5 1/100 42\n"));
        QVERIFY(writeAt(sys("/class/hwmon/hwmon0/name"), "coretemp\n"));
        QVERIFY(writeAt(sys("/class/hwmon/hwmon0/temp1_input"), "48500\n"));
        QVERIFY(writeAt(sys("/class/hwmon/hwmon0/temp1_crit"), "60000\n"));
        QCOMPARE(vm.thermal(), ThermalState::nominal);
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.mem().total, quint64(1000 * 1024));
        QCOMPARE(vm.mem().available, quint64(250 * 1024));
        QCOMPARE(vm.mem().pressure, 2);
        QCOMPARE(vm.upSeconds(), 3600.5);
        QCOMPARE(vm.load(), (std::array<double, 3>{1.5, 1.0, 0.5}));
        QCOMPARE(vm.temp().value_or(0), 48.5);
        QCOMPARE(vm.thermal(), ThermalState::fair);  // 11.5 °C below the limit

        QVERIFY(QFile::remove(proc("/meminfo")));
        QVERIFY(QFile::remove(proc("/uptime")));
        QVERIFY(QFile::remove(sys("/class/hwmon/hwmon0/temp1_input")));
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.mem().total, quint64(1000 * 1024));
        QCOMPARE(vm.upSeconds(), 3600.5);
        QVERIFY(!vm.temp());  // no sensor reads: no temperature
        QCOMPARE(vm.thermal(), ThermalState::nominal);
    }

    // Figures no kernel gives keep the last good ones: a huge memory total, an uptime of
    // 1e308, a counter jumping from 10 to 2^64 - 1 or rising faster than any interface.
    void hostileFiguresKeepLastGood() {
        SystemVM vm(testPool());
        auto net = [this](quint64 rx, quint64 tx) {
            return writeAt(sys("/class/net/eth0/statistics/rx_bytes"), QByteArray::number(rx)) &&
                   writeAt(sys("/class/net/eth0/statistics/tx_bytes"), QByteArray::number(tx));
        };
        QVERIFY(writeAt(proc("/meminfo"), "MemTotal: 1000 kB\nMemAvailable: 250 kB\n"));
        QVERIFY(writeAt(proc("/uptime"), "3600.5 100\n"));
        QVERIFY(net(10, 10));
        QVERIFY(sampleOnce(vm));

        advance(2s);
        QVERIFY(writeAt(proc("/meminfo"), "MemTotal: 18446744073709551615 kB\nMemAvailable: 4 kB\n"));
        QVERIFY(writeAt(proc("/uptime"), "1e308 100\n"));
        QVERIFY(net(18446744073709551615ULL, 2'010));
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.mem().total, quint64(1000 * 1024));
        QCOMPARE(vm.mem().available, quint64(250 * 1024));
        QCOMPARE(vm.upSeconds(), 3600.5);
        QCOMPARE(vm.rx(), 0.0);  // the interface's reading is no reading
        QCOMPARE(vm.tx(), 0.0);

        advance(2s);
        QVERIFY(net(1'000, 4'010));  // back: compared with nothing, it only becomes the base
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.rx(), 0.0);

        advance(2s);
        QVERIFY(net(quint64(1) << 61, 6'010));  // 2^61 bytes in 2 s: a replaced counter, not traffic
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.rx(), 0.0);
        QCOMPARE(vm.tx(), 1'000.0);
    }

    // The heaviest applications and the volumes at samples 1, 4, 7 …; the processor list
    // once two tables can be compared.
    void listsEveryThirdSample() {
        const qint64 pageKB = ::sysconf(_SC_PAGESIZE) / 1024;
        const quint64 hz = quint64(platform::clockTicksPerSecond());
        QVERIFY(writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw",
                                               "33 27 0:50 / /mnt/nas rw - nfs4 server:/export rw"}));
        QVERIFY(QDir().mkpath(env->system() + "/mnt/nas"));
        const QByteArray app = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-editor-1.scope\n";
        auto table = [&](quint64 editorTicks, quint64 daemonTicks) {
            return writeAt(proc("/201/stat"), procStatLine(201, "editor", editorTicks, 100, 1000)) &&
                   writeAt(proc("/201/cgroup"), app) &&
                   writeAt(proc("/202/stat"), procStatLine(202, "editor-helper", 0, 150, 3000)) &&
                   writeAt(proc("/202/cgroup"), app) &&
                   writeAt(proc("/203/stat"), procStatLine(203, "daemon", daemonTicks, 50, 2000)) &&
                   writeAt(proc("/203/cgroup"), "0::/system.slice/daemon.service\n");
        };
        SystemVM vm(testPool());
        QVERIFY(table(0, 0));
        QVERIFY(sampleOnce(vm));  // 1st
        QCOMPARE(vm.topApps().size(), 2);
        QCOMPARE(vm.topApps()[0].name, QStringLiteral("editor"));  // the application's first process
        QCOMPARE(vm.topApps()[0].rssKB, 4000 * pageKB);
        QCOMPARE(vm.topApps()[0].procs, qint64(2));
        QCOMPARE(vm.topApps()[1].name, QStringLiteral("daemon"));
        QVERIFY(!vm.topApps()[1].pid);   // a lone process
        QVERIFY(vm.topCPU().isEmpty());  // one table: nothing to compare yet
        QTRY_COMPARE(vm.devices().size(), 1);
        QCOMPARE(vm.devices()[0].name, QStringLiteral("nas"));

        advance(2s);
        QVERIFY(writeAt(proc("/203/stat"), procStatLine(203, "daemon", 0, 50, 9000)));
        QVERIFY(sampleOnce(vm));                                   // 2nd
        QVERIFY(sampleOnce(vm));                                   // 3rd
        QCOMPARE(vm.topApps()[0].name, QStringLiteral("editor"));  // not read again

        advance(4s);
        QVERIFY(table(hz * 3, hz * 6));  // over 6 s: editor 50 %, daemon 100 %
        QVERIFY(sampleOnce(vm));         // 4th
        QCOMPARE(vm.topCPU().size(), 2);
        QCOMPARE(vm.topCPU()[0].name, QStringLiteral("daemon"));
        QCOMPARE(vm.topCPU()[0].cpu, 100.0);
        QCOMPARE(vm.topCPU()[1].cpu, 50.0);
    }

    void startAndStop() {
        SystemVM vm(testPool());
        QVERIFY(writeAt(proc("/stat"), cpuLine(0, 0, 100)));
        QSignalSpy sampled(&vm, &SystemVM::sampled);
        vm.start();
        QVERIFY(vm.sampling());
        QVERIFY(sampled.wait(vantrel::test::patienceMs));  // the first sample at once
        vm.start();                   // a second watcher: no extra sample
        QCOMPARE(vm.watchers(), 2);
        vm.stop();
        QVERIFY(vm.sampling());
        vm.stop();
        QVERIFY(!vm.sampling());
        vm.stop();
        QCOMPARE(vm.watchers(), 0);
        QCOMPARE(sampled.size(), 1);

        // A new start empties the history.
        QVERIFY(writeAt(proc("/stat"), cpuLine(10, 0, 190)));  // 10 of 100 ticks
        QVERIFY(sampleOnce(vm));
        QCOMPARE(vm.history().size(), 1);
        vm.start();
        QCOMPARE(vm.history().size(), 0);
        QCOMPARE(vm.cpu(), 10.0);  // the last figure stays until a sample replaces it
        vm.stop();
    }

    // The timer samples every 2 seconds.
    void timerSamples() {
        SystemVM vm(testPool());
        QSignalSpy sampled(&vm, &SystemVM::sampled);
        vm.start();
        QTRY_VERIFY(sampled.size() >= 2);
        vm.stop();
    }

    void eject() {
        QStringList asked;
        bool fail = true;
        env->ejector([&](const QString& path) -> std::optional<platform::EjectFailure> {
            asked << path;
            if (fail) return platform::EjectFailure{QStringLiteral("Device or resource busy"), {}, {}};
            return std::nullopt;
        });
        SystemVM vm(testPool());
        Device d;
        d.name = QStringLiteral("Stick");
        d.url = env->system() + "/media/u/Stick";
        vm.eject(d);
        QTRY_VERIFY(!vm.ejecting());
        QCOMPARE(asked, QStringList{d.url});
        QVERIFY(vm.messageLine().hasIssues());
        QCOMPARE(vm.messageLine().text(),
                 QStringLiteral("Không tháo được Stick: Device or resource busy (có app đang dùng ổ?)"));
        fail = false;
        vm.eject(d);
        QVERIFY(!vm.messageLine().hasIssues());  // cleared as the ejection begins
        QTRY_VERIFY(!vm.ejecting());
        QVERIFY(!vm.messageLine().hasIssues());
        QCOMPARE(vm.messageLine().text(), QStringLiteral("Đã tháo Stick."));
    }

    // The machine's own /proc/stat is read: a sample comes into the history once its
    // counters moved, with figures between 0 and 100 that add up to at most 100. (The
    // figures themselves are checked on fixture files above: the live counters move
    // between any two readings, so no reading of the test's own can match the model's.)
    void liveProcessor() {
        env.reset();  // the machine's own /proc and clock
        SystemVM vm(testPool());
        QVERIFY(sampleOnce(vm));  // the base
        QVERIFY(QTest::qWaitFor([&vm] { return sampleOnce(vm) && !vm.history().isEmpty(); },
                                vantrel::test::patienceMs));
        for (const auto& s : vm.history()) {
            QVERIFY2(s.user >= 0 && s.system >= 0 && s.user + s.system <= 100 + 1e-9,
                     qPrintable(QStringLiteral("user %1, system %2").arg(s.user).arg(s.system)));
        }
        QCOMPARE(vm.cpuUser(), vm.history().last().user);
        QCOMPARE(vm.cpuSystem(), vm.history().last().system);
    }
};

QTEST_GUILESS_MAIN(SystemVMTest)
#include "tst_systemvm.moc"
