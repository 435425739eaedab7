#include "fixtures/EnvScope.h"
#include "fixtures/FakeServiceManager.h"
#include "fixtures/ProcFiles.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/SignalReporter.h"
#include "fixtures/TestPool.h"
#include "optimizer/OptimizeVM.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace vantrel;

namespace {

enum class Asked { toggle, removeLogin, quit };
enum class Answer { no, yes, yesAfterTheRowChanged };

}  // namespace

Q_DECLARE_METATYPE(Asked)
Q_DECLARE_METATYPE(Answer)

// The optimizer asks before it switches a service, removes a login item or quits an
// application, and acts on a yes only on the row as it asked about it: a row that went or
// changed while the question was open (the lists were loaded again) is left alone, and a
// service left so is said to have changed.
class OptAskingTest : public QObject {
    Q_OBJECT

    QByteArray oldConfig_, oldDisplay_;

private Q_SLOTS:
    void init() {
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        oldDisplay_ = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");  // no window to ask: the signal is what is seen
    }
    void cleanup() {
        for (auto [name, value] : {std::pair{"XDG_CONFIG_HOME", &oldConfig_}, std::pair{"DISPLAY", &oldDisplay_}}) {
            if (value->isNull())
                qunsetenv(name);
            else
                qputenv(name, *value);
        }
    }

    void asksThenActs_data() {
        QTest::addColumn<Asked>("asked");
        QTest::addColumn<Answer>("answer");
        const QList<std::pair<Asked, const char*>> kinds{
            {Asked::toggle, "switch"}, {Asked::removeLogin, "remove login item"}, {Asked::quit, "quit"}};
        for (const auto& [kind, name] : kinds)
            for (Answer a : {Answer::no, Answer::yes, Answer::yesAfterTheRowChanged})
                QTest::addRow("%s, %s", name,
                              a == Answer::no ? "no" : a == Answer::yes ? "yes" : "yes after the row changed")
                    << kind << a;
    }
    void asksThenActs() {
        QFETCH(Asked, asked);
        QFETCH(Answer, answer);
        EnvScope env;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.home() + "/.config"));
        FakeServiceManager manager;
        env.runner([&manager](const QString& tool, const QStringList& args, bool) { return manager.answer(tool, args); });
        FileJobs work;
        OptimizeVM vm(testPool(), work);
        const auto load = [&vm](OptTab tab) {
            vm.setTab(tab);
            vm.refresh();
            return QTest::qWaitFor([&vm] { return !vm.loading(); }, vantrel::test::patienceMs);
        };

        // A unit of the user's, an autostart entry, and the test's child listed as an
        // application with the pid and start time it really has.
        manager.userUnits = {"my.service"};
        manager.states = {{"my.service", "enabled"}};
        manager.afterSwitch = QStringLiteral("disabled");
        QVERIFY(writeAt(env.home() + "/.config/systemd/user/my.service", "[Service]\nExecStart=/bin/true\n"));
        const QString entry = env.system() + "/etc/xdg/autostart/notes.desktop";
        QVERIFY(writeAt(entry, "[Desktop Entry]\nName=Notes\nExec=notes\n"));
        SignalReporter child;
        QVERIFY(child.start());
        const QString proc = env.system() + QStringLiteral("/proc/%1").arg(child.identity().pid);
        QVERIFY(writeAt(proc + "/stat",
                        procStatLine(child.identity().pid, "editor", 0, child.identity().startTime, 1000)));
        QVERIFY(writeAt(proc + "/cgroup", "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-ed.scope\n"));

        QuestionRecorder questions;
        bool reloaded = true;
        questions.onConfirm = [&](const AskedQuestion&) {
            if (answer == Answer::yesAfterTheRowChanged) {
                // While the question is open the row changes elsewhere, and a reload shows it.
                switch (asked) {
                case Asked::toggle:  // switched off by someone else
                    manager.states = {{"my.service", "disabled"}};
                    reloaded = load(OptTab::agents) && !vm.services().value(0).enabled();
                    break;
                case Asked::removeLogin:  // uninstalled with its application
                    QFile::remove(entry);
                    reloaded = load(OptTab::login) && vm.logins().isEmpty();
                    break;
                case Asked::quit:  // the process left the application (it still runs)
                    writeAt(proc + "/cgroup", "0::/user.slice/user-1000.slice/session-2.scope\n");
                    reloaded = load(OptTab::heavy) && vm.consumers().value(0).pid == std::nullopt;
                    break;
                }
            }
            return answer != Answer::no;
        };

        switch (asked) {
        case Asked::toggle:
            QVERIFY(load(OptTab::agents));
            QCOMPARE(vm.services().size(), 1);
            vm.askToToggle(vm.services()[0]);
            break;
        case Asked::removeLogin:
            QVERIFY(load(OptTab::login));
            QCOMPARE(vm.logins().size(), 1);
            vm.askToRemoveLogin(vm.logins()[0]);
            break;
        case Asked::quit:
            QVERIFY(load(OptTab::heavy));
            QCOMPARE(vm.consumers().size(), 1);
            vm.askToQuit(vm.consumers()[0]);
            break;
        }
        QVERIFY(questions.asked.isEmpty());  // it opens from a queued call
        QTRY_COMPARE(questions.confirmations().size(), 1);
        QVERIFY(reloaded);
        const QStringList titles{"Tắt my.service?", "Gỡ Notes khỏi Login Items?", "Thoát editor?"};
        QCOMPARE(questions.confirmations()[0].title, titles[int(asked)]);

        QVERIFY(QTest::qWaitFor([&vm] { return !vm.acting() && !vm.loading(); }, vantrel::test::patienceMs));
        const bool acts = answer == Answer::yes;
        QCOMPARE(!manager.switches.isEmpty(), acts && asked == Asked::toggle);
        QCOMPARE(QFileInfo::exists(env.home() + "/.config/autostart/notes.desktop"), acts && asked == Asked::removeLogin);
        QCOMPARE(child.finish(), QByteArray(acts && asked == Asked::quit ? "term\ndone\n" : "done\n"));
        // A yes that came too late for a switch says why nothing was switched; the other
        // actions report their outcome when they act.
        const bool toldStale = answer == Answer::yesAfterTheRowChanged && asked == Asked::toggle;
        QCOMPARE(vm.messageLine().text().isEmpty(), !acts && !toldStale);
        if (toldStale) {
            QCOMPARE(vm.messageLine().text(), OptimizeVM::changedWhileAskedText(QStringLiteral("my.service")));
            QVERIFY(vm.messageLine().hasIssues());
        }
    }
};

QTEST_GUILESS_MAIN(OptAskingTest)
#include "tst_optasking.moc"
