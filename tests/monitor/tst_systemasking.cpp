#include "core/Tr.h"
#include "fixtures/FakeMachine.h"
#include "fixtures/Mounts.h"
#include "fixtures/ProcFiles.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/SignalReporter.h"
#include "fixtures/TestPool.h"
#include "monitor/SystemVM.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <atomic>
#include <memory>

using namespace vantrel;

namespace {

enum class Asked { quit, eject };
enum class Answer { no, yes, yesAfterTheRowWent };

}  // namespace

Q_DECLARE_METATYPE(Asked)
Q_DECLARE_METATYPE(Answer)

// The system monitor asks before it quits an application or ejects a volume, and acts on
// a yes only on what it asked about: a row gone while the question was open is left alone.
class SystemAskingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeMachine> env;
    SignalReporter child;
    QStringList ran;  // the tools the ejection ran

    QString proc(const QString& p) const { return env->proc(p); }
    QString childFolder() const { return proc(QStringLiteral("/%1").arg(child.identity().pid)); }

    // Samples until `done` holds: the lists (processes and volumes) are read at every
    // third sample.
    static bool sampleUntil(SystemVM& s, const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                s.sample();
                return done();
            },
            vantrel::test::patienceMs);
    }
    bool listsChild(const SystemVM& s) const {
        for (const Consumer& c : s.topApps())
            if (c.pid == child.identity().pid && c.startTime == child.identity().startTime) return true;
        return false;
    }

private Q_SLOTS:
    void initTestCase() { qunsetenv("DISPLAY"); }  // no window to ask: the signal is what is seen

    // A machine whose process table lists the test's child as an application (with the
    // pid and start time it really has, so that a quit reaches it) beside a lone daemon,
    // and whose mounts hold a network share.
    void init() {
        env = std::make_unique<FakeMachine>();
        QVERIFY(env->isValid());
        QVERIFY(child.start());
        const QByteArray app = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-editor-1.scope\n";
        QVERIFY(writeAt(childFolder() + "/stat",
                        procStatLine(child.identity().pid, "editor", 0, child.identity().startTime, 300'000)));
        QVERIFY(writeAt(childFolder() + "/cgroup", app));
        // The table keeps one process when the child's goes.
        QVERIFY(writeAt(proc("/203/stat"), procStatLine(203, "indexer", 0, 50, 1000)));
        QVERIFY(writeAt(proc("/203/cgroup"), "0::/system.slice/indexer.service\n"));
        QVERIFY(QDir().mkpath(env->system() + "/mnt/nas"));
        QVERIFY(writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw",
                                               "33 27 " + deviceNumbers(env->system() + "/mnt/nas") +
                                                   " / /mnt/nas rw - nfs4 server:/export rw"}));
        ran.clear();
        env->runner([this](const QString& tool, const QStringList& args, bool) {
            ran << QFileInfo(tool).fileName() + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return platform::RawProcessResult{0, {}, false, false};
        });
    }
    void cleanup() {
        if (child.process.state() != QProcess::NotRunning) child.finish();
        env.reset();
    }

    void asksThenActs_data() {
        QTest::addColumn<Asked>("asked");
        QTest::addColumn<Answer>("answer");
        for (Asked a : {Asked::quit, Asked::eject})
            for (Answer b : {Answer::no, Answer::yes, Answer::yesAfterTheRowWent})
                QTest::addRow("%s, %s", a == Asked::quit ? "quit" : "eject",
                              b == Answer::no ? "no" : b == Answer::yes ? "yes" : "yes after the row went")
                    << a << b;
    }
    void asksThenActs() {
        QFETCH(Asked, asked);
        QFETCH(Answer, answer);
        SystemVM s(testPool());
        QVERIFY(sampleUntil(s, [&] { return listsChild(s) && s.devices().size() == 1; }));
        const Consumer row = s.topApps()[0];
        QCOMPARE(row.name, QStringLiteral("editor"));
        const Device device = s.devices()[0];
        QCOMPARE(device.name, QStringLiteral("nas"));

        QuestionRecorder questions;
        bool went = true;
        questions.onConfirm = [&](const AskedQuestion&) {
            if (answer == Answer::yesAfterTheRowWent) {
                // While the question is open, a sample no longer lists the row: the
                // process left its application (it still runs, and would take the signal),
                // or the share was unmounted elsewhere.
                if (asked == Asked::quit) {
                    writeAt(childFolder() + "/cgroup", "0::/user.slice/user-1000.slice/session-2.scope\n");
                    went = sampleUntil(s, [&] { return !listsChild(s); });
                } else {
                    writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw"});
                    went = sampleUntil(s, [&] { return s.devices().isEmpty(); });
                }
            }
            return answer != Answer::no;
        };
        if (asked == Asked::quit)
            s.askToQuit(row);
        else
            s.askToEject(device);
        QVERIFY(questions.asked.isEmpty());  // it opens from a queued call
        QTRY_COMPARE(questions.confirmations().size(), 1);
        QVERIFY(went);
        const AskedQuestion q = questions.confirmations()[0];
        if (asked == Asked::quit) {
            QCOMPARE(q.title, QStringLiteral("Thoát editor?"));
            QCOMPARE(q.message, QStringLiteral("App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu)."));
            QCOMPARE(q.button, QStringLiteral("Thoát"));
            QVERIFY(q.destructive);
        } else {
            QCOMPARE(q.title, QStringLiteral("Tháo nas?"));
            QCOMPARE(q.message, QStringLiteral("Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ."));
            QCOMPARE(q.button, QStringLiteral("Tháo"));
            QVERIFY(!q.destructive);
        }

        if (answer == Answer::yes) {
            QTRY_VERIFY_WITH_TIMEOUT(!s.messageLine().text().isEmpty(), vantrel::test::patienceMs);
            QTRY_VERIFY(!s.quitting() && !s.ejecting());
            if (asked == Asked::quit) {
                QCOMPARE(child.finish(), QByteArray("term\ndone\n"));
                QVERIFY(ran.isEmpty());
            } else {
                QCOMPARE(ran, QStringList{"umount -- " + env->system() + "/mnt/nas"});
                QCOMPARE(s.messageLine().text(), QStringLiteral("Đã tháo nas."));
                QCOMPARE(child.finish(), QByteArray("done\n"));
            }
            return;
        }
        // The answer was taken as it came: nothing was tried, no signal, no tool, no message.
        QVERIFY(!s.quitting());
        QVERIFY(!s.ejecting());
        QVERIFY(s.messageLine().text().isEmpty());
        QVERIFY(ran.isEmpty());
        QCOMPARE(child.finish(), QByteArray("done\n"));
    }

    // A confirmed ejection while another runs is refused aloud, never dropped in silence.
    void secondEjectIsRefusedAloud() {
        SystemVM s(testPool());
        QVERIFY(sampleUntil(s, [&] { return s.devices().size() == 1; }));
        // Opened however the test ends, so that no call is left waiting on it.
        const auto gate = std::make_shared<std::atomic<bool>>(false);
        const auto open = qScopeGuard([gate] { *gate = true; });
        env->runner([gate](const QString&, const QStringList&, bool) {
            while (!*gate) QThread::msleep(5);
            return platform::RawProcessResult{0, {}, false, false};
        });
        QuestionRecorder questions;
        questions.confirmWith(true);
        s.askToEject(s.devices()[0]);
        QTRY_VERIFY(s.ejecting());
        s.askToEject(s.devices()[0]);
        QTRY_COMPARE(questions.confirmations().size(), 2);
        QCOMPARE(s.messageLine().text(), QStringLiteral("Đang có một thao tác khác chạy; hãy thử lại khi nó xong."));
        QVERIFY(s.messageLine().hasIssues());
        *gate = true;
        QTRY_VERIFY(!s.ejecting());
        QCOMPARE(s.messageLine().text(), QStringLiteral("Đã tháo nas."));
    }

    // A row without a process (a lone daemon) asks nothing.
    void aRowWithoutProcessAsksNothing() {
        SystemVM s(testPool());
        QuestionRecorder questions;
        Consumer daemon;
        daemon.name = QStringLiteral("indexer");
        s.askToQuit(daemon);
        // A question would open at the next turn of the event loop.
        QCoreApplication::processEvents();
        QVERIFY(questions.asked.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SystemAskingTest)
#include "tst_systemasking.moc"
