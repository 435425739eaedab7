#include "fixtures/OwnHome.h"
#include "platform/tasks/MonotonicClock.h"
#include "platform/processes/ProcessCpu.h"
#include "platform/processes/ProcessIdentity.h"
#include "platform/processes/ProcessTable.h"

#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

using namespace vantrel;

namespace {

// The %CPU of each pid in the last iteration of `top -b` output.
QHash<qint64, double> topFigures(const QByteArray& output) {
    QHash<qint64, double> figures;
    int pidColumn = -1, cpuColumn = -1;
    for (const QByteArray& raw : output.split('\n')) {
        const QList<QByteArray> cols = raw.simplified().split(' ');
        if (cols.contains("PID") && cols.contains("%CPU")) {
            pidColumn = int(cols.indexOf("PID"));
            cpuColumn = int(cols.indexOf("%CPU"));
            figures.clear();  // a new iteration: only the last one counts
            continue;
        }
        if (pidColumn < 0 || cols.size() <= std::max(pidColumn, cpuColumn)) continue;
        bool ok = false, okCpu = false;
        const qint64 pid = cols[pidColumn].toLongLong(&ok);
        const double cpu = QByteArray(cols[cpuColumn]).replace(',', '.').toDouble(&okCpu);
        if (ok && okCpu) figures.insert(pid, cpu);
    }
    return figures;
}

}  // namespace

class ProcessCpuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A real busy loop and a real sleeping process, read around a run of `top`: our two
    // readings come before top's first and after its last, so the loop's processor time
    // between ours is at least what top saw in its two seconds, whatever the machine's load
    // does meanwhile; and one loop never uses more than one core. A wrong unit (ticks,
    // cores, a fraction, twice counted) breaks one of the two bounds. The sleeping process
    // uses no time between our readings: nothing.
    void agreesWithTop() {
        qunsetenv("VANTREL_ROOT");
        QProcess busy, idle, top;
        busy.start("/bin/sh", {"-c", "while :; do :; done"});
        idle.start("/bin/sleep", {"600"});
        QVERIFY(busy.waitForStarted(vantrel::test::patienceMs));
        QVERIFY(idle.waitForStarted(vantrel::test::patienceMs));
        const auto end = qScopeGuard([&] {
            for (QProcess* p : {&busy, &idle}) {
                p->kill();
                p->waitForFinished(vantrel::test::patienceMs);
            }
        });
        const qint64 busyPid = busy.processId(), idlePid = idle.processId();
        // The loop has run, and the sleeping process sleeps in its own program.
        auto entry = [](qint64 pid) {
            for (const platform::ProcessEntry& e : platform::readProcessTable())
                if (e.pid == pid) return std::optional(e);
            return std::optional<platform::ProcessEntry>();
        };
        QTRY_VERIFY(entry(busyPid) && entry(busyPid)->cpuTicks > 0);
        QTRY_VERIFY(platform::processStat(int(idlePid)) && platform::processStat(int(idlePid))->name == "sleep" &&
                    platform::processStat(int(idlePid))->state == 'S');

        platform::ProcessCpu cpu;
        const std::chrono::nanoseconds firstAt = platform::monotonicNow();
        cpu.update(platform::readProcessTable(), firstAt);
        const OwnHome home;  // top keeps its settings there
        QVERIFY(home.isValid());
        top.setProcessEnvironment(home.environment());
        const double topSeconds = 2;
        top.start("/usr/bin/top", {"-b", "-n", "2", "-d", QString::number(topSeconds), "-p",
                                   QString("%1,%2").arg(busyPid).arg(idlePid)});
        QVERIFY(top.waitForFinished(vantrel::test::patienceMs));
        const QList<platform::ProcessEntry> table = platform::readProcessTable();
        const std::chrono::nanoseconds secondAt = platform::monotonicNow();
        const QList<double> figures = cpu.update(table, secondAt);
        const double seconds = std::chrono::duration<double>(secondAt - firstAt).count();

        QHash<qint64, double> ours;
        for (qsizetype i = 0; i < table.size(); ++i) ours.insert(table[i].pid, figures[i]);
        const QHash<qint64, double> theirs = topFigures(top.readAllStandardOutput());
        QVERIFY(theirs.contains(busyPid) && theirs.contains(idlePid));
        QVERIFY(ours.contains(busyPid) && ours.contains(idlePid));
        qInfo() << "busy" << ours[busyPid] << "over" << seconds << "s, top" << theirs[busyPid] << "over"
                << topSeconds << "s; idle" << ours[idlePid] << "top" << theirs[idlePid];
        QCOMPARE(ours[idlePid], 0.0);
        QVERIFY(theirs[idlePid] <= 1);
        // One tick either way: the kernel counts time in ticks, top prints a tenth of a point.
        const double tick = 100.0 / double(platform::clockTicksPerSecond());
        QVERIFY2(ours[busyPid] <= 100 + tick / seconds, qPrintable(QString::number(ours[busyPid])));
        QVERIFY2(ours[busyPid] * seconds >= theirs[busyPid] * topSeconds - tick - 0.1 * topSeconds,
                 qPrintable(QStringLiteral("%1 over %2 s, top %3 over %4 s")
                                .arg(ours[busyPid])
                                .arg(seconds)
                                .arg(theirs[busyPid])
                                .arg(topSeconds)));
    }
};

QTEST_GUILESS_MAIN(ProcessCpuTest)
#include "tst_processcpu.moc"
