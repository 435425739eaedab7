#include "engine/VM.h"
#include "fixtures/FakeMachine.h"
#include "fixtures/Mounts.h"
#include "fixtures/ProcFiles.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/SignalReporter.h"
#include "fixtures/TestPool.h"
#include "menubar/PanelActions.h"
#include "monitor/SystemVM.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace vantrel;

// The tray's quit and eject are the system monitor's: its question, and an act only on
// the process its row was read with, after the user's yes.
class PanelActionsTest : public QObject {
    Q_OBJECT

    // A fixture /proc that lists the child as an application, with the pid and start time
    // it really has (so that a signal reaches it); the monitor has sampled it.
    static bool listed(FakeMachine& env, SystemVM& sys, const SignalReporter& child) {
        const QString folder = env.proc(QStringLiteral("/%1").arg(child.identity().pid));
        if (!writeAt(folder + "/stat", procStatLine(child.identity().pid, "editor", 0, child.identity().startTime, 1000)) ||
            !writeAt(folder + "/cgroup",
                     "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-editor-1.scope\n"))
            return false;
        return QTest::qWaitFor(
            [&] {
                sys.sample();
                return !sys.topApps().isEmpty() && sys.topApps()[0].pid == child.identity().pid;
            },
            vantrel::test::patienceMs);
    }

private Q_SLOTS:
    void initTestCase() { qunsetenv("DISPLAY"); }  // no window to ask: the signal is what is seen

    void quitsTheListedProcess_data() {
        QTest::addColumn<quint64>("startShift");
        QTest::addColumn<QByteArray>("heard");
        QTest::newRow("as listed") << quint64(0) << QByteArray("term\ndone\n");
        // The row holds another process than the one at its pid now: a fresh look-up at
        // the click would take that one.
        QTest::newRow("start time changed since the row") << quint64(1) << QByteArray("done\n");
    }
    void quitsTheListedProcess() {
        QFETCH(quint64, startShift);
        QFETCH(QByteArray, heard);
        FakeMachine env;
        VM vm(testPool());
        SystemVM sys(testPool());
        PanelActions actions(vm, sys);
        QuestionRecorder questions;
        questions.confirmWith(true);
        SignalReporter child;
        QVERIFY(child.start());
        QVERIFY(listed(env, sys, child));
        Consumer row = sys.topApps()[0];
        row.startTime += startShift;

        actions.quitConsumer(row);
        QTRY_COMPARE(questions.confirmations().size(), 1);
        QCOMPARE(questions.confirmations()[0].title, QStringLiteral("Thoát editor?"));
        if (startShift == 0) QTRY_VERIFY_WITH_TIMEOUT(!sys.messageLine().text().isEmpty(), vantrel::test::patienceMs);
        QTRY_VERIFY(!sys.quitting());
        QCOMPARE(child.finish(), heard);
    }

    // A no to the quit or the eject question leaves the process and the volume alone: no
    // signal reaches the listed process, no ejection starts, nothing is reported.
    void aNoDoesNothing() {
        FakeMachine env;
        VM vm(testPool());
        SystemVM sys(testPool());
        PanelActions actions(vm, sys);
        QuestionRecorder questions;
        questions.confirmWith(false);
        SignalReporter child;
        QVERIFY(child.start());
        // A listed network volume, so that a yes would eject it: every tool run is seen.
        const QString mount = env.system() + QStringLiteral("/mnt/Stick");
        QVERIFY(QDir().mkpath(mount));
        QVERIFY(writeMountinfo(env.system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw",
                                              "33 27 " + deviceNumbers(mount) + " / /mnt/Stick rw - nfs4 server:/export rw"}));
        QStringList ran;
        env.runner([&ran](const QString& tool, const QStringList& args, bool) {
            ran << QFileInfo(tool).fileName() + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return platform::RawProcessResult{0, {}, false, false};
        });
        QVERIFY(listed(env, sys, child));
        QTRY_VERIFY((sys.sample(), sys.devices().size() == 1));

        actions.quitConsumer(sys.topApps()[0]);
        actions.eject(sys.devices()[0]);
        QTRY_COMPARE(questions.confirmations().size(), 2);
        QCOMPARE(questions.confirmations()[1].title, QStringLiteral("Tháo Stick?"));
        QVERIFY(!sys.quitting());
        QVERIFY(!sys.ejecting());
        QVERIFY(sys.messageLine().text().isEmpty());
        QVERIFY(QFileInfo(mount).isDir());
        QCOMPARE(child.finish(), QByteArray("done\n"));
        QCOMPARE(ran, QStringList());  // no umount, no gio, nothing
    }
};

QTEST_GUILESS_MAIN(PanelActionsTest)
#include "tst_panelactions.moc"
