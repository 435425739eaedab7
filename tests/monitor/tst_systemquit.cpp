#include "fixtures/SignalReporter.h"
#include "fixtures/TestPool.h"
#include "monitor/SystemVM.h"

#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

using namespace vantrel;
using Owner = SignalReporter::Owner;

Q_DECLARE_METATYPE(SignalReporter::Owner)

// The system page's quit: the row's process, checked again at the act, asked politely and
// never forced; the outcome in the model's message.
class SystemQuitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        qunsetenv("DISPLAY");  // no window to ask: the signal is what is seen
        QVERIFY2(::geteuid() == 0, "another user's process is started as root");
    }

    void quit_data() {
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<quint64>("startShift");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("issue");
        QTest::addColumn<QByteArray>("heard");
        // It catches SIGTERM and runs on: nothing more is sent after it.
        QTest::newRow("listed, catching SIGTERM")
            << Owner::us << quint64(0)
            << QStringLiteral(
                   "Đã yêu cầu editor dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.")
            << false << QByteArray("term\ndone\n");
        QTest::newRow("pid reused since the list")
            << Owner::us << quint64(1) << QString() << false << QByteArray("done\n");
        QTest::newRow("another user's since the list")
            << Owner::nobodyLater << quint64(0) << QStringLiteral("Không thoát được editor") << true
            << QByteArray("done\n");
    }
    void quit() {
        QFETCH(Owner, owner);
        QFETCH(quint64, startShift);
        QFETCH(QString, message);
        QFETCH(bool, issue);
        QFETCH(QByteArray, heard);
        SystemVM sys(testPool());
        SignalReporter child;
        QVERIFY(child.start(owner));
        Consumer row;  // as the list was read
        row.name = QStringLiteral("editor");
        row.pid = child.identity().pid;
        row.startTime = child.identity().startTime + startShift;
        if (owner == Owner::nobodyLater) QVERIFY(child.turnNobody());

        QSignalSpy changed(&sys, &SystemVM::changed);
        sys.quit(row);
        QVERIFY(sys.quitting());
        QVERIFY(changed.wait(vantrel::test::patienceMs));
        QVERIFY(!sys.quitting());
        QCOMPARE(sys.messageLine().text(), message);
        QCOMPARE(sys.messageLine().hasIssues(), issue);
        QCOMPARE(child.finish(), heard);
    }
};

QTEST_GUILESS_MAIN(SystemQuitTest)
#include "tst_systemquit.moc"
