#include "fixtures/OwnHome.h"
#include "platform/tasks/MonotonicClock.h"
#include "platform/processes/ProcessCpu.h"
#include "platform/processes/ProcessTable.h"

#include <QProcess>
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
    // A real busy loop and a real sleeping process over the same seconds as `top`'s two
    // readings: the figures agree within a few points. On a loaded machine the loop gets
    // less than a whole core, and its share moves within the few milliseconds by which the
    // two windows differ, by up to a quarter of it under load; a wrong unit (ticks, cores, a
    // fraction, twice counted) is off by far more.
    void agreesWithTop() {
        qunsetenv("VANTREL_ROOT");
        QProcess busy, idle, top;
        busy.start("/bin/sh", {"-c", "while :; do :; done"});
        idle.start("/bin/sleep", {"30"});
        QVERIFY(busy.waitForStarted(vantrel::test::patienceMs));
        QVERIFY(idle.waitForStarted(vantrel::test::patienceMs));
        const qint64 busyPid = busy.processId(), idlePid = idle.processId();
        QTest::qWait(300);  // the loop is running

        platform::ProcessCpu cpu;
        cpu.update(platform::readProcessTable(), platform::monotonicNow());
        const OwnHome home;  // top keeps its settings there
        QVERIFY(home.isValid());
        top.setProcessEnvironment(home.environment());
        top.start("/usr/bin/top", {"-b", "-n", "2", "-d", "2", "-p", QString("%1,%2").arg(busyPid).arg(idlePid)});
        QVERIFY(top.waitForFinished(vantrel::test::patienceMs));
        const QList<platform::ProcessEntry> table = platform::readProcessTable();
        const QList<double> figures = cpu.update(table, platform::monotonicNow());
        busy.kill();
        idle.kill();
        busy.waitForFinished(vantrel::test::patienceMs);
        idle.waitForFinished(vantrel::test::patienceMs);

        QHash<qint64, double> ours;
        for (qsizetype i = 0; i < table.size(); ++i) ours.insert(table[i].pid, figures[i]);
        const QHash<qint64, double> theirs = topFigures(top.readAllStandardOutput());
        QVERIFY(theirs.contains(busyPid) && theirs.contains(idlePid));
        QVERIFY(ours.contains(busyPid) && ours.contains(idlePid));
        qInfo() << "busy" << ours[busyPid] << "top" << theirs[busyPid] << "idle" << ours[idlePid] << "top"
                << theirs[idlePid];
        QVERIFY(ours[idlePid] <= 1);
        QVERIFY(qAbs(ours[idlePid] - theirs[idlePid]) <= 2);
        // On a machine so loaded that the loop got little of a core, a reading of nothing
        // would still lie within the tolerance: there is no telling the figures apart.
        if (theirs[busyPid] < 25) QSKIP("the machine is too busy for the loop to get a quarter of a core");
        QVERIFY(ours[busyPid] > theirs[busyPid] / 2);  // far from nothing
        QVERIFY(qAbs(ours[busyPid] - theirs[busyPid]) <= std::max(10.0, theirs[busyPid] / 4));
    }
};

QTEST_GUILESS_MAIN(ProcessCpuTest)
#include "tst_processcpu.moc"
