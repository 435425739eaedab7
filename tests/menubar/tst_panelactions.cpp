#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/SignalReporter.h"
#include "fixtures/TestPool.h"
#include "menubar/PanelActions.h"
#include "monitor/SystemVM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

// The tray's quit acts on the process its row was read with, after the user's yes.
class PanelActionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qunsetenv("DISPLAY"); }  // no window to ask: the signal is what is seen

    void quitsTheListedProcess_data() {
        QTest::addColumn<quint64>("startShift");
        QTest::addColumn<QByteArray>("heard");
        QTest::newRow("as listed") << quint64(0) << QByteArray("term\ndone\n");
        // The pid holds another process than the one the list was read with: a fresh
        // look-up at the click would take that one.
        QTest::newRow("start time changed since the list") << quint64(1) << QByteArray("done\n");
    }
    void quitsTheListedProcess() {
        QFETCH(quint64, startShift);
        QFETCH(QByteArray, heard);
        EnvScope env;
        // The fixture system's /proc is the real one: the child is a real process.
        QVERIFY(QDir().mkpath(env.system()));
        QVERIFY(QFile::link(QStringLiteral("/proc"), env.system() + QStringLiteral("/proc")));
        VM vm(testPool());
        SystemVM sys(testPool());
        PanelActions actions(vm, sys);
        QuestionRecorder questions;
        questions.confirmWith(true);
        SignalReporter child;
        QVERIFY(child.start());
        Consumer row;
        row.id = QStringLiteral("unit:app-editor.scope");
        row.name = QStringLiteral("editor");
        row.pid = child.identity().pid;
        row.startTime = child.identity().startTime + startShift;

        QSignalSpy changed(&sys, &SystemVM::changed);
        actions.quitConsumer(row);
        QVERIFY(changed.wait(vantrel::test::patienceMs));  // the quit has ended
        QCOMPARE(questions.confirmations().size(), 1);
        QCOMPARE(questions.confirmations()[0].title, QStringLiteral("Thoát editor?"));
        QCOMPARE(child.finish(), heard);
    }

    // A no to the quit or the eject question leaves the process and the volume alone: no
    // signal reaches the listed process, no ejection starts, nothing is reported.
    void aNoDoesNothing() {
        EnvScope env;
        QVERIFY(QDir().mkpath(env.system()));
        QVERIFY(QFile::link(QStringLiteral("/proc"), env.system() + QStringLiteral("/proc")));
        VM vm(testPool());
        SystemVM sys(testPool());
        PanelActions actions(vm, sys);
        QuestionRecorder questions;
        questions.confirmWith(false);
        SignalReporter child;
        QVERIFY(child.start());
        Consumer row;
        row.id = QStringLiteral("unit:app-editor.scope");
        row.name = QStringLiteral("editor");
        row.pid = child.identity().pid;
        row.startTime = child.identity().startTime;
        const QString mount = env.mkdir(QStringLiteral("media/Stick"));

        QSignalSpy changed(&sys, &SystemVM::changed);
        actions.quitConsumer(row);
        actions.eject(Device{.name = QStringLiteral("Stick"), .url = mount});
        QTRY_COMPARE(questions.confirmations().size(), 2);
        QCOMPARE(questions.confirmations()[1].title, QStringLiteral("Tháo Stick?"));
        QVERIFY(!sys.quitting());
        QVERIFY(!sys.ejecting());
        QVERIFY(!changed.wait(300));
        QVERIFY(sys.messageLine().text().isEmpty());
        QVERIFY(QFileInfo(mount).isDir());
        QCOMPARE(child.finish(), QByteArray("done\n"));
    }
};

QTEST_GUILESS_MAIN(PanelActionsTest)
#include "tst_panelactions.moc"
