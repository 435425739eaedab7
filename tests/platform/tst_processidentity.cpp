/*
 * Checks that a process is known by its pid and start time together, and that a signal reaches
 * only the process so identified. The parsing tests feed made-up stat lines to the parser,
 * covering odd names and numeric limits. The signalling tests start real children, take their
 * identity from the live process table, and compare what the signal call reports with what the
 * child did. VANTREL_ROOT is shared by the whole process and one test points it at a fixture, so
 * its value is saved once and put back after every test.
 */
#include "platform/processes/ProcessIdentity.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace vantrel;
using platform::SignalOutcome;

class ProcessIdentityTest : public QObject {
    Q_OBJECT
    QByteArray oldRoot;

    // The returned process belongs to the parent object, also when the start fails and the caller
    // gets null, so no caller deletes it.
    static QProcess* startSleep(QObject* parent) {
        auto* p = new QProcess(parent);
        p->start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        return p->waitForStarted() ? p : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { oldRoot = qgetenv("VANTREL_ROOT"); }
    // Qt Test runs this after each test function and data row, also a failed one, so a check that
    // fails while the fixture root is set does not leave it to the next test.
    void cleanup() { qputenv("VANTREL_ROOT", oldRoot); }

    void parsesStatLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint64>("start");
        // Follows the state and the parent pid, so it begins at field 5: 13 zeros fill fields 5 to
        // 17, then 20, 0, 1, 0 fill 18 to 21, and 98765 lands in field 22, the start time.
        const QByteArray tail = " 0 0 0 0 0 0 0 0 0 0 0 0 0 20 0 1 0 98765 1000 10 0\n";
        QTest::newRow("plain") << QByteArray("42 (sleep) S 7" + tail) << true << "sleep" << quint64(98765);
        // The name is a program's choice: spaces and ")" inside it do not shift the fields.
        QTest::newRow("tricky name") << QByteArray("42 (a) R 1 (b) S 7" + tail) << true << "a) R 1 (b"
                                     << quint64(98765);
        QTest::newRow("no close") << QByteArray("42 (sleep S 7" + tail) << false << "" << quint64(0);
        // Only four fields follow the name, so the line ends long before the start time.
        QTest::newRow("short") << QByteArray("42 (sleep) S 7 0 0\n") << false << "" << quint64(0);
        QTest::newRow("bad pid") << QByteArray("x (sleep) S 7" + tail) << false << "" << quint64(0);
    }
    void parsesStatLines() {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        QFETCH(quint64, start);
        const auto st = platform::parseProcessStat(line);
        QCOMPARE(st.has_value(), ok);
        // A refused line has no value to look into; its name and start columns are not compared.
        if (!ok) return;
        QCOMPARE(st->pid, 42);
        QCOMPARE(st->name, name);
        QCOMPARE(st->parentPid, 7);
        QCOMPARE(st->startTime, start);
    }

    // The fields a kernel can give, tried at their limits: pid 1 … 4,194,304, a parent pid
    // from 0, a start time up to 2^60, and the 20 fields after the name up to the start time.
    void statFieldBounds_data() {
        QTest::addColumn<QByteArray>("pid");
        QTest::addColumn<QByteArray>("parent");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("fields");  // after the name
        QTest::addColumn<bool>("ok");
        // 4194304 is 2^22 and 1152921504606846976 is 2^60: the limits themselves are still
        // accepted, and the rows below go one past them.
        QTest::newRow("all at their largest") << QByteArray("4194304") << QByteArray("4194304")
                                              << QByteArray("1152921504606846976") << 20 << true;
        QTest::newRow("all at their smallest") << QByteArray("1") << QByteArray("0") << QByteArray("0") << 20 << true;
        QTest::newRow("pid past the limit") << QByteArray("4194305") << QByteArray("1") << QByteArray("5") << 20
                                            << false;
        // 4294967338 is 4294967296 + 42, so cutting it to 32 bits before the range check would
        // name the unrelated process 42.
        QTest::newRow("pid 2^32 + 42 wraps to 42") << QByteArray("4294967338") << QByteArray("1") << QByteArray("5")
                                                   << 20 << false;
        QTest::newRow("pid 0") << QByteArray("0") << QByteArray("1") << QByteArray("5") << 20 << false;
        QTest::newRow("negative pid") << QByteArray("-42") << QByteArray("1") << QByteArray("5") << 20 << false;
        QTest::newRow("parent past the limit") << QByteArray("42") << QByteArray("4194305") << QByteArray("5") << 20
                                               << false;
        QTest::newRow("negative parent") << QByteArray("42") << QByteArray("-1") << QByteArray("5") << 20 << false;
        QTest::newRow("start past 2^60") << QByteArray("42") << QByteArray("1") << QByteArray("1152921504606846977")
                                         << 20 << false;
        // One more than an unsigned 64-bit number holds: the conversion itself has to fail, not
        // wrap to 0.
        QTest::newRow("start of 2^64 overflows") << QByteArray("42") << QByteArray("1")
                                                 << QByteArray("18446744073709551616") << 20 << false;
        // With 16 zeros instead of 17 the start time slips to field 21, and field 22 is absent.
        QTest::newRow("19 fields") << QByteArray("42") << QByteArray("1") << QByteArray("5") << 19 << false;
    }
    void statFieldBounds() {
        QFETCH(QByteArray, pid);
        QFETCH(QByteArray, parent);
        QFETCH(QByteArray, start);
        QFETCH(int, fields);
        QFETCH(bool, ok);
        // Fields 3 … 22: the state, the parent, 17 zeros, the start time (the 20th); a
        // short line drops the start time's predecessors so that it still ends the line.
        QList<QByteArray> f{"S", parent};
        while (f.size() < fields - 1) f << "0";
        f << start;
        const auto st = platform::parseProcessStat(pid + " (x) " + f.join(' ') + "\n");
        QCOMPARE(st.has_value(), ok);
        if (!ok) return;
        // Compared as text with what went in, so a value that was wrapped, cut or given another
        // sign shows up.
        QCOMPARE(QByteArray::number(st->pid), pid);
        QCOMPARE(QByteArray::number(st->parentPid), parent);
        QCOMPARE(QByteArray::number(st->startTime), start);
    }

    void refusesInitAndItself() {
        // Signal 0 delivers nothing under kill(2), where pid 0 would mean the caller's whole
        // process group.
        QCOMPARE(platform::signalProcess({1, 0}, 0), SignalOutcome::refused);
        QCOMPARE(platform::signalProcess({0, 0}, 0), SignalOutcome::refused);
        // The identity is real and current, so the refusal below comes from the process being this
        // one, not from a start time that does not match.
        const auto self = platform::processIdentity(platform::ownPid());
        QVERIFY(self);
        QCOMPARE(platform::signalProcess(*self, SIGTERM), SignalOutcome::refused);
    }

    void signalsTheIdentifiedProcess() {
        QProcess* child = startSleep(this);
        QVERIFY(child);
        const int pid = static_cast<int>(child->processId());
        const auto id = platform::processIdentity(pid);
        QVERIFY(id);
        QVERIFY(platform::isAlive(*id));
        QCOMPARE(platform::signalProcess(*id, SIGTERM), SignalOutcome::sent);
        // Waiting also reaps the child; until then a dead child keeps its pid and its /proc entry
        // as a zombie, and the checks for a gone process below would depend on timing.
        QVERIFY(child->waitForFinished(vantrel::test::patienceMs));
        // Qt reports a process ended by a signal as CrashExit, which shows that SIGTERM ended the
        // sleep and not its 60 seconds running out.
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);
        QVERIFY(!platform::isAlive(*id));
        QCOMPARE(platform::signalProcess(*id, SIGTERM), SignalOutcome::gone);
    }

    // The pid now names a process with another start time (a reused pid): no signal. The
    // child reports each signal it receives; the refused SIGUSR1 would come out before the
    // SIGUSR2 sent afterwards, which ends it.
    void anotherStartTimeGetsNoSignal() {
        QProcess child;
        // The shell runs a trap only once its current command ends, so the short sleep keeps the
        // answer to a signal within about 0.05 seconds.
        child.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("trap 'echo usr1' USR1; trap 'echo usr2; exit 0' USR2; "
                                                          "echo ready; while :; do sleep 0.05; done")});
        // "ready" is printed after both traps are set. A signal sent earlier would meet the
        // default action and end the shell without a word.
        QVERIFY(child.waitForReadyRead(vantrel::test::patienceMs));
        QCOMPARE(child.readAll(), QByteArray("ready\n"));
        const int pid = static_cast<int>(child.processId());
        const auto real = platform::processIdentity(pid);
        QVERIFY(real);
        // Right pid, start time one tick off: the smallest difference has to count as another
        // process.
        QCOMPARE(platform::signalProcess({pid, real->startTime - 1}, SIGUSR1), SignalOutcome::gone);

        // A fixture /proc where the pid's stat gives another start time than the one known.
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("proc/%1").arg(pid))));
        QFile stat(root.filePath(QStringLiteral("proc/%1/stat").arg(pid)));
        QVERIFY(stat.open(QIODevice::WriteOnly));
        // The start time is again field 22, here five ticks later than the real one, as if the pid
        // had been given to a newer process.
        stat.write(QStringLiteral("%1 (sh) S 1 0 0 0 0 0 0 0 0 0 0 0 0 0 20 0 1 0 %2 1 1 0\n")
                       .arg(pid)
                       .arg(real->startTime + 5)
                       .toUtf8());
        // Closing writes out the buffered line; before that a reader could find the file empty.
        stat.close();
        qputenv("VANTREL_ROOT", QFile::encodeName(root.path()));
        QVERIFY(!platform::isAlive(*real));
        QCOMPARE(platform::signalProcess(*real, SIGUSR1), SignalOutcome::gone);
        // The real /proc has to be back before the next signal, since under the fixture the child
        // counts as gone and SIGUSR2 would not be sent.
        qputenv("VANTREL_ROOT", oldRoot);

        QCOMPARE(platform::signalProcess(*real, SIGUSR2), SignalOutcome::sent);
        QVERIFY(child.waitForFinished(vantrel::test::patienceMs));
        QCOMPARE(child.readAll(), QByteArray("usr2\n"));
    }
};

QTEST_GUILESS_MAIN(ProcessIdentityTest)
#include "tst_processidentity.moc"
