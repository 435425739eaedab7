/*
 * Runs OptimizeVM against a temporary home, a made-up system folder and a scripted service
 * manager, and checks the rows it lists, the commands it runs and the words it tells the user. A
 * test lays out unit files, autostart entries or process files, sets the manager's answers and
 * loads a tab; the rows then found are handed back to the model's actions. Loads and switches
 * reach the fake manager through a runner called off the test's thread, so results appear only
 * while the event loop turns. Tests about overlap or stopping replace that runner with one held at
 * an atomic gate, which fixes the order of events without relying on timing.
 */
#include "core/ActionRefusal.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeServiceManager.h"
#include "fixtures/FileWorkTestAccess.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/ProcFiles.h"
#include "fixtures/TestPool.h"
#include "optimizer/OptimizeVM.h"
#include "optimizer/ServiceRules.h"
#include "optimizer/ServiceSwitch.h"
#include "optimizer/Services.h"
#include "platform/processes/ProcessIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <mutex>
#include <unistd.h>

using namespace vantrel;

// Qt Test calls init() before and cleanup() after each data row, not once for the whole class, so
// the two saved variables hold the values from just before that row. A Fixture is a local of its
// test and is gone before cleanup() puts the variables back.
class OptimizeVMTest : public QObject {
    Q_OBJECT

    QByteArray oldConfig_, oldDisplay_;

    // The order of the members matters: vm is given work, so work is declared first, is built
    // first and outlives it. The runner keeps this object's address, so a Fixture has to stay
    // where it was built.
    struct Fixture {
        EnvScope env;
        FileJobs work;
        OptimizeVM vm{testPool(), work};
        FakeServiceManager manager;
        Fixture() {
            // The user's units and the hidden copies of autostart entries are looked for under
            // this .config, so a run does not depend on the real user's configuration. cleanup()
            // restores the old value.
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.home() + "/.config"));
            // This is the default runner. A test that must hold, count or fail calls installs its
            // own later, and may still pass the rest on to manager.answer().
            env.runner([this](const QString& tool, const QStringList& args, bool) {
                return manager.answer(tool, args);
            });
        }
        // The folder decides what a row may do: units here are the user's and switch through
        // toggle(), while those of the next two folders belong to the sessions and the system and
        // go through togglePrivileged().
        QString userUnits() const { return env.home() + "/.config/systemd/user"; }
        QString sessionUnits() const { return env.system() + "/etc/systemd/user"; }
        QString systemUnits() const { return env.system() + "/etc/systemd/system"; }
        // A unit file, listed by the system's manager when it is in a system folder, else
        // by the user's.
        bool unit(const QString& folder, const QString& name) {
            (folder.contains("/systemd/system") ? manager.systemUnits : manager.userUnits) << name;
            // The name is in the manager's listing by now, even if this write fails, so callers
            // check the result. The state is not set here: a test fills manager.states itself. A
            // path under /usr/lib/systemd/system goes to the system's list, one under
            // .config/systemd/user to the user's.
            return writeAt(folder + "/" + name, "[Service]\nExecStart=/bin/true\n");
        }
        // Refreshing explicitly makes a second load of the same tab read the manager's changed
        // answers again. A false result means the load had not ended within patienceMs.
        bool load(OptTab tab) {
            vm.setTab(tab);
            vm.refresh();
            return QTest::qWaitFor([this] { return !vm.loading(); }, vantrel::test::patienceMs);
        }
        // Gives null when no unit has the label. The address belongs to the list as it stands, so
        // look the row up again after a load or an action instead of keeping the pointer across
        // it.
        const Service* service(const QString& label) const {
            for (const Service& s : vm.services())
                if (s.label == label) return &s;
            return nullptr;
        }
        // Waits for the reload as well as the action, because an action ends by starting one and
        // the rows are compared afterwards. When nothing was started it returns true at once, so a
        // test of a refusal checks acting() itself.
        bool act() { return QTest::qWaitFor([this] { return !vm.acting() && !vm.loading(); }, vantrel::test::patienceMs); }
        // A switch's outcome: a success (or a cancel) on the message line; a failure on
        // its service's row, and not at the top of the page.
        void outcomeIs(const QString& label, const QString& message, bool failed) {
            // A check that fails in here returns from this helper only: the test is marked as
            // failed, but the caller's next lines still run.
            if (failed) {
                QVERIFY(vm.switchFailure());
                // The row is looked up first so that isFor() is not handed a null one when the
                // unit has left the list.
                QVERIFY(service(label) && vm.switchFailure()->isFor(*service(label)));
                QCOMPARE(vm.switchFailure()->text, message);
                QVERIFY(vm.messageLine().text().isEmpty());
            } else {
                QVERIFY(!vm.switchFailure());
                QCOMPARE(vm.messageLine().text(), message);
                QVERIFY(!vm.messageLine().hasIssues());
            }
        }
    };

private Q_SLOTS:
    // Saved here rather than in Fixture, since some tests unset DISPLAY themselves and may return
    // early from a failed check.
    void init() {
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        oldDisplay_ = qgetenv("DISPLAY");
    }
    void cleanup() {
        for (auto [name, value] : {std::pair{"XDG_CONFIG_HOME", &oldConfig_}, std::pair{"DISPLAY", &oldDisplay_}}) {
            // Null and empty differ: qgetenv gives a null array for a variable that was not set
            // and an empty one for a variable set to nothing. Testing isEmpty() instead would
            // unset the second kind.
            if (value->isNull())
                qunsetenv(name);
            else
                qputenv(name, *value);
        }
    }

    void newModelHasNothingLoaded() {
        FileJobs work;
        OptimizeVM vm(testPool(), work);
        QCOMPARE(vm.tab(), OptTab::agents);
        QVERIFY(vm.services().isEmpty());
        QVERIFY(vm.logins().isEmpty());
        // The check counts as available until a load of the hung tab finds otherwise;
        // hungCheckUnavailableWithoutX11 covers that turn to false.
        QVERIFY(vm.hungCheckAvailable());
        QVERIFY(vm.messageLine().text().isEmpty());
        QVERIFY(!vm.loading());
        QVERIFY(!vm.timerActive());
        // The raw value is the full text with its capitals and space. The enumerator's own name is
        // not accepted and gives no tab, rather than falling back to a default one.
        QCOMPARE(optTabFromRawValue("Heavy Consumers"), std::optional(OptTab::heavy));
        QVERIFY(!optTabFromRawValue("heavy"));
    }

    // The units come from the two managers' listings, whatever folder holds them (the
    // packages' folders, links, units made at boot): the system's first, then the
    // sessions' (the user's manager's units outside the user's folder), then the user's,
    // each by name in code points, each with its own state; pids from the user's manager.
    void loadsServicesFromTheManagers() {
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "zeta.service"));
        QVERIFY(f.unit(f.userUnits(), "Zulu.service"));
        QVERIFY(f.unit(f.userUnits(), "alpha.service"));
        QVERIFY(f.unit(f.env.system() + "/usr/lib/systemd/user", "pipewire.service"));
        QVERIFY(f.unit(f.env.system() + "/usr/lib/systemd/system", "ssh.service"));
        QVERIFY(f.unit(f.env.system() + "/lib/systemd/system", "getty@.service"));
        // QFile::link does not create folders, and none of the units above was written to this
        // one.
        QVERIFY(QDir().mkpath(f.systemUnits()));
        QVERIFY(QFile::link(f.env.system() + "/usr/lib/systemd/system/ssh.service", f.systemUnits() + "/sshd.service"));
        // Assigning replaces the names that unit() collected. It brings in sshd.service, which is
        // just a link, and gen.service and cups.service, which have no file at all, and it leaves
        // the names out of order so that the sorting is really tested.
        f.manager.systemUnits = {"ssh.service", "sshd.service", "getty@.service", "gen.service", "cups.service"};
        f.manager.userUnits = {"zeta.service", "Zulu.service", "alpha.service", "pipewire.service"};
        f.manager.states = {{"zeta.service", "enabled"},    {"Zulu.service", "static"},  {"alpha.service", "disabled"},
                            {"pipewire.service", "indirect"}, {"ssh.service", "enabled"}, {"sshd.service", "alias"},
                            {"getty@.service", "static"},   {"gen.service", "generated"}, {"cups.service", "masked"}};
        // ssh.service gets a pid as well, so the later check that its row has none shows that pids
        // of system units are not taken, and not merely that there was nothing to take.
        f.manager.pids = {{"zeta.service", 4242}, {"ssh.service", 99}};
        QVERIFY(f.load(OptTab::agents));
        QVERIFY(f.vm.userManagerReached());
        QStringList labels;
        for (const Service& s : f.vm.services()) labels << s.label;
        // Code points decide, not the alphabet: Z (0x5A) sorts before a (0x61), so Zulu comes
        // ahead of alpha, and the dot (0x2E) before d (0x64), so ssh.service comes ahead of
        // sshd.service. pipewire.service stands before Zulu because its group does, whatever its
        // name.
        QCOMPARE(labels, QStringList({"cups.service", "gen.service", "getty@.service", "ssh.service", "sshd.service",
                                      "pipewire.service", "Zulu.service", "alpha.service", "zeta.service"}));
        QCOMPARE(f.service("ssh.service")->path, f.env.system() + "/usr/lib/systemd/system/ssh.service");
        // The path is that of the link itself, not of the ssh.service file it points to. A unit
        // with no file, such as gen.service, keeps its row with an empty path.
        QCOMPARE(f.service("sshd.service")->path, f.systemUnits() + "/sshd.service");
        QCOMPARE(f.service("getty@.service")->path, f.env.system() + "/lib/systemd/system/getty@.service");
        QVERIFY(f.service("gen.service")->path.isEmpty());
        QCOMPARE(f.service("pipewire.service")->domain, ServiceDomain::agents);
        QCOMPARE(f.service("zeta.service")->domain, ServiceDomain::user);
        QCOMPARE(f.service("ssh.service")->domain, ServiceDomain::daemons);
        QCOMPARE(f.service("pipewire.service")->state, std::optional<QString>("indirect"));
        QCOMPARE(f.service("gen.service")->state, std::optional<QString>("generated"));
        QCOMPARE(f.service("zeta.service")->pid, std::optional<qint64>(4242));
        QVERIFY(!f.service("ssh.service")->pid);
        QVERIFY(f.service("zeta.service")->enabled() && f.service("zeta.service")->switchable());
        QVERIFY(!f.service("alpha.service")->enabled() && f.service("alpha.service")->switchable());
        // In order their states are static, indirect, alias, generated and masked. Of the states
        // listed here just enabled and disabled offer a switch, as the two lines above check.
        for (const char* unswitchable : {"Zulu.service", "pipewire.service", "sshd.service", "gen.service", "cups.service"})
            QVERIFY2(!f.service(unswitchable)->switchable(), unswitchable);
        QVERIFY(!serviceSwitch(*f.service("cups.service")));  // masked
        QVERIFY(serviceSwitch(*f.service("alpha.service")));
        QVERIFY(f.vm.servicesNote().isEmpty());
        // One listing per manager brings the states along with the names, so no unit is asked
        // about separately with is-enabled. A template such as getty@.service does not run itself,
        // its instances do, so it must stay out of the query for pids.
        int listings = 0;
        for (const QStringList& c : f.manager.calls) {
            listings += c.contains("list-unit-files") ? 1 : 0;
            QVERIFY(!c.contains("is-enabled"));
            if (c.contains("show")) QVERIFY(!c.contains("getty@.service"));
        }
        QCOMPARE(listings, 2);
    }

    // A manager that cannot be asked lists nothing; without a user manager the system's
    // units still show and the model says the user's manager was not reached.
    void managersThatDoNotAnswer() {
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "a.service"));
        QVERIFY(f.unit(f.systemUnits(), "b.service"));
        f.manager.states = {{"a.service", "enabled"}, {"b.service", "enabled"}};
        // a.service keeps its file and its state but must vanish all the same: with one manager
        // answering, a user's unit is not listed from its file alone.
        f.manager.noUserManager = true;
        QVERIFY(f.load(OptTab::agents));
        QVERIFY(!f.vm.userManagerReached());
        QCOMPARE(f.vm.services().size(), 1);
        QCOMPARE(f.vm.services()[0].label, QStringLiteral("b.service"));
        QVERIFY(!f.vm.systemctlMissing());
        QCOMPARE(f.vm.servicesNote(), "Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ "
                                      "hiện dịch vụ hệ thống.");
        // noUserManager is still set, so now neither manager answers. The list has to become empty
        // instead of keeping b.service from the load before.
        f.manager.broken = true;
        QVERIFY(f.load(OptTab::agents));
        QVERIFY(f.vm.services().isEmpty());
        QVERIFY(!f.vm.systemctlMissing());  // installed, but its calls fail
        QCOMPARE(f.vm.servicesNote(), unreachable());
        // Set on top of broken: a missing program is told apart from one whose calls fail, and
        // systemctlMissing() changes while the list stays empty in both cases.
        f.manager.noSystemctl = true;
        QVERIFY(f.load(OptTab::agents));
        QVERIFY(f.vm.services().isEmpty());
        QVERIFY(f.vm.systemctlMissing());
        f.manager.noSystemctl = false;
        f.manager.broken = false;
        f.manager.noUserManager = false;
        // The same model is used throughout, so this load shows that a failed read leaves nothing
        // behind: both units return and the user's manager counts as reached again.
        QVERIFY(f.load(OptTab::agents));
        QVERIFY(f.vm.userManagerReached());
        QCOMPARE(f.vm.services().size(), 2);
    }

    // Shared by the three tests that expect this note. Although it stands among the slots it is
    // not run as a test, because Qt Test runs just the private slots that return void and take no
    // arguments.
    static QString unreachable() {
        return "Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở đây, và không "
               "biết dịch vụ nào đang chạy.";
    }

    // With no manager running (a system not started by systemd) the units are still listed
    // from their files, but a switch would change the files and fail to start or stop the
    // unit: the tab says so once, and only the sessions' units (switched in their files for
    // sessions to come) keep a switch.
    void noManagerRunningOffersNoSwitch() {
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "u.service"));
        QVERIFY(f.unit(f.sessionUnits(), "s.service"));
        QVERIFY(f.unit(f.systemUnits(), "d.service"));
        f.manager.states = {{"u.service", "enabled"}, {"s.service", "enabled"}, {"d.service", "enabled"}};
        f.manager.noManagerRunning = true;
        QVERIFY(f.load(OptTab::agents));
        QCOMPARE(f.vm.services().size(), 3);
        QCOMPARE(f.vm.servicesNote(), unreachable());
        // All three units are enabled, so the missing switch comes from the managers not running
        // and not from the state of the unit.
        QVERIFY(!serviceSwitch(*f.service("u.service")));
        QVERIFY(!serviceSwitch(*f.service("d.service")));
        QVERIFY(serviceSwitch(*f.service("s.service")));
        // The calls are made as if a button had been pressed. The model must look for the switch
        // itself and start nothing, since a row may have lost its switch after it was drawn.
        f.vm.toggle(*f.service("u.service"));
        f.vm.togglePrivileged(*f.service("d.service"));
        QVERIFY(!f.vm.acting());
        QVERIFY(f.manager.switches.isEmpty());
        f.manager.noManagerRunning = false;
        QVERIFY(f.load(OptTab::agents));
        QVERIFY(f.vm.servicesNote().isEmpty());
        QVERIFY(serviceSwitch(*f.service("u.service")) && serviceSwitch(*f.service("d.service")));
    }

    // A stop that failed while the unit's links were removed: the row shows the unit as it
    // is now (switched off, still running) as soon as the action ends, read again by the
    // action before any reload lands, with the failure beside it, until the next
    // switch; a failure whose unit is no longer listed goes to the message line.
    void failedSwitchIsToldOnItsRow() {
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "my.service"));
        QVERIFY(f.unit(f.userUnits(), "other.service"));
        f.manager.states = {{"my.service", "enabled"}, {"other.service", "disabled"}};
        f.manager.pids = {{"my.service", 4242}};
        // The switch fails with two lines of output, the first telling of a link that was removed
        // and the second of the stop that failed. The row's text must end with the second and hold
        // no line break.
        f.manager.switchStatus = 1;
        f.manager.switchOutput = "Removed \"/home/u/.config/systemd/user/default.target.wants/my.service\".\n"
                                 "Failed to stop my.service: Connection timed out\n";
        QVERIFY(f.load(OptTab::agents));
        // The row as the action ends, before the reload it starts has come back.
        std::optional<Service> atTheEnd;
        // The slot runs inside the emission, so it sees the rows before the following reload can
        // replace them. It copies the row, not its address, and the test of atTheEnd keeps the
        // first sighting from being overwritten by later signals.
        QObject::connect(&f.vm, &OptimizeVM::changed, &f.vm, [&f, &atTheEnd] {
            if (!atTheEnd && f.vm.switchFailure() && f.service("my.service")) atTheEnd = *f.service("my.service");
        });
        f.vm.toggle(*f.service("my.service"));
        QVERIFY(f.act());
        QVERIFY(atTheEnd);
        QCOMPARE(atTheEnd->state, std::optional<QString>("disabled"));
        // The pid is still there because the stop failed. A row that merely assumed the switch had
        // worked would show the unit as switched off and not running.
        QCOMPARE(atTheEnd->pid, std::optional<qint64>(4242));
        const Service* now = f.service("my.service");
        QCOMPARE(now->state, std::optional<QString>("disabled"));
        QCOMPARE(now->pid, std::optional<qint64>(4242));
        QVERIFY(f.vm.switchFailure() && f.vm.switchFailure()->isFor(*now));
        QVERIFY(f.vm.switchFailure()->text.endsWith("Failed to stop my.service: Connection timed out"));
        QVERIFY(!f.vm.switchFailure()->text.contains('\n'));
        QVERIFY(f.vm.messageLine().text().isEmpty());

        QVERIFY(f.load(OptTab::agents));  // a reload keeps it on the row
        QVERIFY(f.vm.switchFailure());
        f.manager.switchStatus = 0;
        // A different unit is switched on purpose: the old failure goes as soon as any new switch
        // starts, before its outcome is known, and not just when its own unit is tried again.
        f.vm.toggle(*f.service("other.service"));
        QVERIFY(f.vm.acting());
        QVERIFY(!f.vm.switchFailure());  // the next switch starts afresh
        QVERIFY(f.act());

        f.manager.switchStatus = 1;
        f.vm.toggle(*f.service("other.service"));
        QVERIFY(f.act());
        QVERIFY(f.vm.switchFailure());
        // Copied now, because the next load drops the failure together with the row it stood on,
        // and the same words must then be found on the message line.
        const QString text = f.vm.switchFailure()->text;
        f.manager.userUnits.removeAll("other.service");
        QVERIFY(f.load(OptTab::agents));
        QVERIFY(!f.vm.switchFailure());
        QCOMPARE(f.vm.messageLine().text(), text);
        QVERIFY(f.vm.messageLine().hasIssues());
    }

    // While a switch waits for the administrator, a confirmed removal of a login item and
    // a confirmed quit are refused aloud, and nothing is run for them.
    void actionsWhileASwitchWaitsAreRefusedAloud() {
        // One action runs at a time across the three kinds. The test needs a login item and an
        // application besides the service, so that each kind of action has a row to be refused on.
        Fixture f;
        QVERIFY(f.unit(f.systemUnits(), "d.service"));
        f.manager.states = {{"d.service", "enabled"}};
        QVERIFY(writeAt(f.env.system() + "/etc/xdg/autostart/one.desktop", "[Desktop Entry]\nName=One\nExec=one\n"));
        const QString proc = f.env.system() + "/proc/5001";
        QVERIFY(writeAt(proc + "/stat", procStatLine(5001, "editor", 0, 10, 100)));
        QVERIFY(writeAt(proc + "/cgroup", "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-ed.scope\n"));
        // Opened however the test ends, so that no call is left waiting on it.
        const auto gate = std::make_shared<std::atomic<bool>>(false);
        // The flags are shared pointers because the runner may still be looping on a pool thread
        // when the test's locals go. Without this guard a failed check would leave that thread
        // waiting for a gate that nobody opens.
        const auto open = qScopeGuard([gate] { *gate = true; });
        const auto waiting = std::make_shared<std::atomic<bool>>(false);
        f.env.runner([&f, waiting, gate](const QString& tool, const QStringList& args, bool) {
            // A pkexec call that just asks for the version passes straight through, so the loads
            // below can finish. What is held is the switch itself, as it would be while the
            // password window is open.
            if (tool.endsWith("pkexec") && args.value(0) != "--version") {
                *waiting = true;
                while (!*gate) QThread::msleep(5);
            }
            return f.manager.answer(tool, args);
        });
        // Each tab is loaded once before the switch starts. The rows of the other tabs stay in the
        // model when the tab changes, so logins() and consumers() can still be used while agents
        // is shown.
        QVERIFY(f.load(OptTab::login));
        QVERIFY(f.load(OptTab::heavy));
        QCOMPARE(f.vm.consumers().size(), 1);
        QVERIFY(f.load(OptTab::agents));
        f.vm.togglePrivileged(*f.service("d.service"));
        // Waits until the call is really inside pkexec. From here to the opening of the gate the
        // model stays busy, so the refusals below do not depend on speed.
        QTRY_VERIFY(waiting->load());
        QVERIFY(f.vm.acting());

        f.vm.removeLogin(f.vm.logins()[0]);
        QCOMPARE(f.vm.messageLine().text(), actionRefusal());
        QVERIFY(f.vm.messageLine().hasIssues());
        // Cleared between attempts, or the refusal left by the one before would satisfy the next
        // check.
        f.vm.messageLine().clear();
        const Consumer editor = f.vm.consumers()[0];
        f.vm.quit({*editor.pid, editor.startTime});
        QCOMPARE(f.vm.messageLine().text(), actionRefusal());
        f.vm.messageLine().clear();
        f.vm.toggle(*f.service("d.service"));  // not the user's: no switch of that kind, no word
        QVERIFY(f.vm.messageLine().text().isEmpty());
        f.vm.togglePrivileged(*f.service("d.service"));
        QCOMPARE(f.vm.messageLine().text(), actionRefusal());

        *gate = true;
        QVERIFY(f.act());
        // One switch in all: the second togglePrivileged was dropped and not queued to run after
        // the first. The missing autostart copy shows the same for the removal, and the outcome of
        // the first switch has replaced the last refusal.
        QCOMPARE(f.manager.switches.size(), 1);
        QVERIFY(!QFileInfo::exists(f.env.home() + "/.config/autostart/one.desktop"));
        QCOMPARE(f.vm.messageLine().text(), QStringLiteral("Đã tắt d.service (không tự chạy lại khi khởi động)."));
    }

    // The whole read of the services has one limit: a query that runs it out is ended, no
    // query starts after it, and the tab shows what was read and says what was left out.
    void readOfServicesIsCapped_data() {
        // Words that must all be found in a call for it to hang. The word system is no argument:
        // the runner takes it to mean a call without --user.
        QTest::addColumn<QString>("hangs");  // the call that runs out the read's time
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<bool>("userSwitch");
        const QString system = "systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.";
        const QString user = "systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.";
        // The system's listing comes first, so when it uses up the time the user's listing is not
        // started either, and both notes are expected with no rows at all.
        QTest::newRow("system listing") << "list-unit-files system" << QStringList{} << QStringList{system, user}
                                        << false;
        QTest::newRow("user listing") << "list-unit-files --user" << QStringList{"d.service"} << QStringList{user}
                                      << false;
        // Both listings were read in time, so the rows stay. Without the answer about pids the
        // user's manager counts as not reached, which takes the switch from u.service and brings
        // the general note.
        QTest::newRow("pids") << "show --user -p" << QStringList{"d.service", "u.service"}
                              << QStringList{unreachable()} << false;
        QTest::newRow("none") << "" << QStringList{"d.service", "u.service"} << QStringList{} << true;
    }
    void readOfServicesIsCapped() {
        QFETCH(QString, hangs);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, notes);
        QFETCH(bool, userSwitch);
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "u.service"));
        QVERIFY(f.unit(f.systemUnits(), "d.service"));
        f.manager.states = {{"u.service", "enabled"}, {"d.service", "enabled"}};
        // A clock in nanoseconds that moves only when the runner pushes it, so the limit is passed
        // without real waiting. It is atomic because the load reads it from another thread.
        std::atomic<qint64> now = 1'000'000'000'000;
        f.env.monotonic([&] { return std::chrono::nanoseconds(now.load()); });
        std::atomic<bool> hung = false;
        std::atomic<int> callsAfter = 0;
        const QStringList words = hangs.split(' ', Qt::SkipEmptyParts);
        f.env.runner([&](const QString& tool, const QStringList& args, bool) -> platform::RawProcessResult {
            // Counted before the call is matched, while hung is set after it, so the call that
            // hangs is not counted itself. Any call that begins later is, and there must be none.
            if (hung) ++callsAfter;
            const bool user = args.contains("--user");
            // With no words to look for nothing matches. Starting from true would make the row in
            // which nothing hangs fail at its first call.
            bool match = !words.isEmpty();
            for (const QString& w : words)
                match = match && (w == "system" ? !user : args.contains(w));
            if (match) {
                // It would run until killed at the time left: the read's whole time.
                now += std::chrono::nanoseconds(std::chrono::minutes(1)).count();
                // The clock has already jumped a full minute, 60,000,000,000 ns, so when this call
                // returns the load finds its time used up.
                hung = true;
                return {-1, {}, true, false};
            }
            return f.manager.answer(tool, args);
        });
        QVERIFY(f.load(OptTab::agents));
        QStringList got;
        for (const Service& s : f.vm.services()) got << s.label;
        QCOMPARE(got, labels);
        QCOMPARE(f.vm.servicesNote(), notes.join('\n'));
        QCOMPARE(callsAfter.load(), 0);
        // Compared just where u.service is listed: in the two rows where a listing hangs there is
        // no such row, and their false in the table is not tested.
        if (const Service* u = f.service("u.service")) QCOMPARE(serviceSwitch(*u).has_value(), userSwitch);
    }

    // The system's own units are never switched off; features someone may rely on ask for
    // caution; updaters and helpers are safe; the first matching row wins, case ignored.
    void rulesAsATable_data() {
        // The key is the label, a space and a second name, in the form the rules search. The level
        // goes through the table as an int and is converted back to nothing: the test compares
        // ints on both sides.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("why");
        const QString system = "Thành phần của hệ thống; tắt có thể làm máy không khởi động hoặc không đăng nhập được.";
        const QList<std::pair<const char*, const char*>> never = {
            {"systemd-logind.service", "systemd-logind.service"}, {"dbus.service", "dbus.service"},
            {"dbus-broker.service", "dbus-broker.service"},       {"polkit.service", "polkit.service"},
            {"udisks2.service", "udisks2.service"},               {"accounts-daemon.service", "accounts-daemon.service"},
            {"getty@.service", "getty@.service"},                 {"user@.service", "user@.service"},
            {"apparmor.service", "apparmor.service"},             {"ufw.service", "ufw.service"},
            {"rsyslog.service", "rsyslog.service"},               {"cron.service", "cron.service"}};
        for (const auto& [label, file] : never)
            QTest::newRow(label) << QString("%1 %2").arg(label, file) << int(Level::never) << true << system;
        const QString net = "Quản lý mạng; tắt thì mất kết nối mạng và Wi-Fi.";
        QTest::newRow("NetworkManager in its case") << "NetworkManager.service NetworkManager.service" << int(Level::never)
                                                    << true << net;
        // The x takes the place of the second name, so the label alone has to bring the match.
        QTest::newRow("NetworkManager-dispatcher") << "NetworkManager-dispatcher.service x" << int(Level::never) << true
                                                   << net;
        QTest::newRow("wpa_supplicant") << "wpa_supplicant.service x" << int(Level::never) << true << net;
        const QString login = "Màn hình đăng nhập; tắt thì không vào được giao diện đồ hoạ.";
        for (const char* dm : {"gdm3.service", "lightdm.service", "sddm.service"})
            QTest::newRow(dm) << QString("%1 %1").arg(dm) << int(Level::never) << true << login;
        const QString ssh = "Máy chủ SSH; tắt thì không đăng nhập từ xa vào máy được.";
        QTest::newRow("ssh") << "ssh.service ssh.service" << int(Level::never) << true << ssh;
        QTest::newRow("sshd alias") << "sshd.service sshd.service" << int(Level::never) << true << ssh;
        // The label contains ssh just as the server's does, but it must get the agent's own text.
        // Reordering or widening the rules for ssh would show here first.
        QTest::newRow("ssh-agent") << "ssh-agent.service x" << int(Level::never) << true
                                   << "SSH agent — git/ssh cần để dùng khoá.";
        QTest::newRow("cups-browsed") << "cups-browsed.service x" << int(Level::caution) << true
                                      << "Dịch vụ in; tắt thì không in được.";
        QTest::newRow("bluetooth") << "bluetooth.service x" << int(Level::caution) << true
                                   << "Bluetooth; tắt thì chuột, bàn phím, tai nghe Bluetooth ngừng.";
        for (const char* audio : {"pipewire-pulse.service", "wireplumber.service", "pulseaudio.service"})
            QTest::newRow(audio) << QString("%1 x").arg(audio) << int(Level::caution) << true
                                 << "Âm thanh của phiên; tắt thì mất tiếng.";
        QTest::newRow("syncthing@") << "syncthing@.service x" << int(Level::caution) << true
                                    << "Đồng bộ tệp; tắt thì tệp ngừng đồng bộ.";
        QTest::newRow("wireguard") << "wg-quick@.service x" << int(Level::caution) << true
                                   << "VPN; tắt thì mất kết nối VPN.";
        QTest::newRow("snapd") << "snapd.service x" << int(Level::caution) << true
                               << "Chạy gói Snap; tắt thì ứng dụng Snap không chạy.";
        QTest::newRow("flatpak") << "flatpak-system-helper.service x" << int(Level::caution) << true
                                 << "Thành phần Flatpak; tắt thì ứng dụng Flatpak có thể không chạy hoặc không cập nhật.";
        QTest::newRow("packagekit") << "packagekit.service x" << int(Level::safe) << true
                                    << "Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.";
        QTest::newRow("fwupd-refresh") << "fwupd-refresh.service x" << int(Level::safe) << true
                                       << "Tự kiểm tra/cài cập nhật; vẫn cập nhật tay được.";
        QTest::newRow("anydesk") << "AnyDesk.service x" << int(Level::safe) << true
                                 << "Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.";
        QTest::newRow("the system's wins over a later row") << "systemd-networkd-wait-online.service x"
                                                            << int(Level::never) << true << system;
        // A service that no rule matches still gets a level, caution, so it can be switched after
        // a warning. The known flag, false here and in no other row, tells this apart from a real
        // rule of the same level.
        QTest::newRow("unknown") << "foo.service foo.service" << int(Level::caution) << false
                                 << "Chưa phân loại — tra tên trước khi tắt.";
    }
    void rulesAsATable() {
        QFETCH(QString, key);
        QFETCH(int, level);
        QFETCH(bool, known);
        QFETCH(QString, why);
        const ServiceAdvice advice = serviceRule(key);
        QCOMPARE(int(advice.level), level);
        QCOMPARE(advice.known, known);
        QCOMPARE(advice.why, why);
    }

    // Success is told only when the state read again shows the change.
    void togglesAUserService_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("issues");
        QTest::newRow("off") << "enabled" << 0 << "disabled" << "disable" << "Đã tắt my.service." << false;
        QTest::newRow("on") << "disabled" << 0 << "enabled" << "enable" << "Đã bật lại my.service." << false;
        // The command reports success, but the state read again is still enabled, so the outcome
        // is a failure. The row after it is the reverse: the state did change, yet status 1 alone
        // makes it a failure.
        QTest::newRow("status 0, state unchanged")
            << "enabled" << 0 << "enabled" << "disable"
            << "Chưa hoàn tất thay đổi my.service. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra trạng thái "
               "vừa tải lại. oops"
            << true;
        QTest::newRow("failed") << "enabled" << 1 << "disabled" << "disable"
                                << "Chưa hoàn tất thay đổi my.service. Một phần cài đặt có thể đã được áp dụng; hãy "
                                   "kiểm tra trạng thái vừa tải lại. oops"
                                << true;
    }
    void togglesAUserService() {
        QFETCH(QString, before);
        QFETCH(int, status);
        QFETCH(QString, after);
        QFETCH(QString, verb);
        QFETCH(QString, message);
        QFETCH(bool, issues);
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "my.service"));
        f.manager.states = {{"my.service", before}};
        f.manager.switchStatus = status;
        // The command speaks in the two rows that expect a failure: status 1, or a state equal to
        // the one before. The successes run silently, so their messages must not depend on output.
        f.manager.switchOutput = status || after == before ? "oops" : "";
        f.manager.afterSwitch = after;
        QVERIFY(f.load(OptTab::agents));
        // The direction is taken from the listed row: enabled leads to disable, disabled to
        // enable, as the verb column expects.
        f.vm.toggle(*f.service("my.service"));
        QVERIFY(f.act());
        f.outcomeIs("my.service", message, issues);
        // The whole command is compared. The -- ends the options, so a unit name that starts with
        // a dash is still read as a name, and --now makes the change start or stop the unit as
        // well.
        QVERIFY(f.manager.calls.contains(
            QStringList({"/usr/bin/systemctl", "--user", verb, "--now", "--", "my.service"})));
        QCOMPARE(f.service("my.service")->state, std::optional(after));  // reloaded
    }

    // Only the user's services switch without consent; a never-level service and one with
    // no switch are left alone without a word.
    void toggleRefusals() {
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "com.openssh.ssh-agent.service"));
        QVERIFY(f.unit(f.userUnits(), "static.service"));
        QVERIFY(f.unit(f.sessionUnits(), "agent.service"));
        QVERIFY(f.unit(f.systemUnits(), "systemd-logind.service"));
        f.manager.states = {{"com.openssh.ssh-agent.service", "enabled"},
                            {"static.service", "static"},
                            {"agent.service", "enabled"},
                            {"systemd-logind.service", "enabled"}};
        QVERIFY(f.load(OptTab::agents));
        // Counted after the load. A refusal must not even ask the manager about the unit, so the
        // number has to be the same at the end.
        const qsizetype calls = f.manager.calls.size();
        // Three different reasons to do nothing: the first is the user's own but rated never, the
        // second has a state without a switch, and the third belongs to the sessions and needs the
        // administrator.
        f.vm.toggle(*f.service("com.openssh.ssh-agent.service"));
        f.vm.toggle(*f.service("static.service"));
        f.vm.toggle(*f.service("agent.service"));
        f.vm.togglePrivileged(*f.service("static.service"));
        f.vm.togglePrivileged(*f.service("com.openssh.ssh-agent.service"));
        // Checked first so that the refusal on the next line can come from the never level alone
        // and not from a missing switch.
        QVERIFY(f.service("systemd-logind.service")->switchable());
        f.vm.togglePrivileged(*f.service("systemd-logind.service"));  // the system's own: never
        QVERIFY(!f.vm.acting());
        QCOMPARE(f.manager.calls.size(), calls);
        QVERIFY(f.vm.messageLine().text().isEmpty());
    }

    // Cancelled is pkexec's 126 only: its 127 (not authorised, no authentication agent)
    // is a failure, told with pkexec's words and the warning flag.
    void togglesThroughTheAdministrator_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("issues");
        QTest::newRow("done") << 0 << QByteArray() << "disabled"
                              << "Đã tắt d.service (không tự chạy lại khi khởi động)." << false;
        // Closing the password window is a choice, not a fault: it is told on the message line
        // without the warning flag and leaves no failure on the row.
        QTest::newRow("dismissed") << 126 << QByteArray() << "enabled" << "Đã huỷ — không thay đổi gì." << false;
        QTest::newRow("not authorised, no agent")
            << 127 << QByteArray("Error executing command as another user: Not authorized\n") << "enabled"
            << "Không thực hiện được d.service: Error executing command as another user: Not authorized. Có thể sao "
               "chép lệnh và tự chạy trong Terminal."
            << true;
        // The output speaks of a cancel, but the status decides, and 1 is a failure. The message
        // also shows the trimming: the space in front and the line break at the end are gone from
        // the quoted text.
        QTest::newRow("failed saying -128")
            << 1 << QByteArray(" error -128 user canceled\n") << "enabled"
            << "Không thực hiện được d.service: error -128 user canceled. Có thể sao chép lệnh và tự chạy trong "
               "Terminal."
            << true;
        // As for the user's services, status 0 is not enough: the state read again must have
        // changed.
        QTest::newRow("status 0, state unchanged")
            << 0 << QByteArray() << "enabled"
            << "Không thực hiện được d.service: . Có thể sao chép lệnh và tự chạy trong Terminal." << true;
    }
    void togglesThroughTheAdministrator() {
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(QString, after);
        QFETCH(QString, message);
        QFETCH(bool, issues);
        Fixture f;
        QVERIFY(f.unit(f.systemUnits(), "d.service"));
        f.manager.states = {{"d.service", "enabled"}};
        f.manager.switchStatus = status;
        f.manager.switchOutput = output;
        f.manager.afterSwitch = after;
        QVERIFY(f.load(OptTab::agents));
        f.vm.togglePrivileged(*f.service("d.service"));
        QVERIFY(f.act());
        f.outcomeIs("d.service", message, issues);
        // The switch goes to the system's manager, so there is no --user, and both programs are
        // given by full path.
        QVERIFY(f.manager.calls.contains(QStringList(
            {"/usr/bin/pkexec", "/usr/bin/systemctl", "disable", "--now", "--", "d.service"})));
    }

    // Without pkexec no unit outside the user's is switched: nothing is run on a click.
    void noPkexecNoPrivilegedSwitch() {
        Fixture f;
        QVERIFY(f.unit(f.systemUnits(), "d.service"));
        QVERIFY(f.unit(f.userUnits(), "u.service"));
        f.manager.states = {{"d.service", "enabled"}, {"u.service", "enabled"}};
        f.manager.noPkexec = true;
        QVERIFY(f.load(OptTab::agents));
        // Whether pkexec is there is learnt during a load, which is why the test loads again after
        // changing noPkexec before it expects another answer.
        QVERIFY(!f.vm.consentAvailable());
        f.vm.togglePrivileged(*f.service("d.service"));
        QVERIFY(!f.vm.acting());
        QVERIFY(f.manager.switches.isEmpty());
        f.vm.toggle(*f.service("u.service"));  // the user's own still switch
        QVERIFY(f.act());
        QCOMPARE(f.manager.switches.size(), 1);
        f.manager.noPkexec = false;
        QVERIFY(f.load(OptTab::agents));
        QVERIFY(f.vm.consentAvailable());
    }

    // Removing the item chosen by file hides that one only, announced as a file change.
    void removesALoginItemByFile() {
        Fixture f;
        const QString sys = f.env.system() + "/etc/xdg/autostart";
        // Both entries show the same name, so an item picked by its name could hide the wrong one.
        // The file name is what tells them apart.
        QVERIFY(writeAt(sys + "/one.desktop", "[Desktop Entry]\nName=Same\nExec=one\n"));
        QVERIFY(writeAt(sys + "/two.desktop", "[Desktop Entry]\nName=Same\nExec=two\n"));
        QVERIFY(f.load(OptTab::login));
        QCOMPARE(f.vm.logins().size(), 2);
        QVERIFY(!f.vm.loginError());
        // A copy, because the removal reloads the list and the row would no longer be there to
        // refer to.
        const LoginItem second = f.vm.logins()[1];
        QCOMPARE(second.file, QStringLiteral("two.desktop"));
        QSignalSpy announced(&f.work, &FileJobs::pathsChanged);
        f.vm.removeLogin(second);
        QVERIFY(f.act());
        QCOMPARE(f.vm.messageLine().text(), QStringLiteral("Đã gỡ Same khỏi Login Items (app vẫn còn)."));
        QVERIFY(!f.vm.messageLine().hasIssues());
        const QString copy = f.env.home() + "/.config/autostart/two.desktop";
        QCOMPARE(announced.size(), 1);
        // The path announced is the user's copy, the one file that was written; the entry in the
        // system folder is left as it was.
        QCOMPARE(announced[0][0].toStringList(), QStringList{copy});
        // An entry in the user's autostart folder takes the place of the system's entry of the
        // same file name, and Hidden=true makes it count as absent. So an item is removed without
        // rights over the system folder.
        QVERIFY(readAt(copy).contains("Hidden=true"));
        QCOMPARE(f.vm.logins().size(), 1);
        QCOMPARE(f.vm.logins()[0].file, QStringLiteral("one.desktop"));
    }

    // While another subsystem changes files a removal writes nothing and says why.
    void removalWaitsForOtherFileChanges() {
        Fixture f;
        QVERIFY(writeAt(f.env.system() + "/etc/xdg/autostart/one.desktop", "[Desktop Entry]\nName=One\nExec=one\n"));
        QVERIFY(f.load(OptTab::login));
        QCOMPARE(f.vm.logins().size(), 1);
        QSignalSpy announced(&f.work, &FileJobs::pathsChanged);
        {
            // The lease stands for a removal running elsewhere in the program. It lives in this
            // inner block, so the checks after the brace run with the file work free again.
            FileWork::Lease other = FileWorkTestAccess::hold(f.work, FileWorker::removal);
            f.vm.removeLogin(f.vm.logins()[0]);
            QVERIFY(!f.vm.acting());
            QCOMPARE(f.vm.messageLine().text(), FileJobs::refusal());
            QVERIFY(f.vm.messageLine().hasIssues());
        }
        // Nothing is pending, so this returns directly. The checks after it show that the refused
        // removal was dropped and not kept until the lease ended: no copy, no announcement, and
        // the item still listed.
        QVERIFY(f.act());
        QVERIFY(!QFileInfo::exists(f.env.home() + "/.config/autostart/one.desktop"));
        QCOMPARE(announced.size(), 0);
        QCOMPARE(f.vm.logins().size(), 1);
    }

    // Two reloads of one tab overlap: the older one, ending last, publishes nothing.
    void olderReloadNeverOverwritesNewer() {
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "a.service"));
        std::atomic<int> queries = 0;
        std::atomic<bool> gate = false, firstDone = false;
        // Only the user's listing matters here, so the system's is empty and other calls succeed
        // with no output. The first user listing is held and says enabled; the later one answers
        // at once and says disabled, so the state shows which load was published.
        f.env.runner([&](const QString&, const QStringList& args, bool) -> platform::RawProcessResult {
            if (!args.contains("list-unit-files")) return {0, {}, false, false};
            if (!args.contains("--user")) return {0, "[]", false, false};
            if (++queries == 1) {
                while (!gate) QThread::msleep(5);
                firstDone = true;
                return {0, "[{\"unit_file\":\"a.service\",\"state\":\"enabled\"}]", false, false};
            }
            return {0, "[{\"unit_file\":\"a.service\",\"state\":\"disabled\"}]", false, false};
        });
        f.vm.refresh();
        // The first load must be inside its held listing before the second starts. Otherwise the
        // second could take number 1 and the two would change roles.
        QTRY_COMPARE(queries.load(), 1);
        f.vm.refresh();
        QTRY_VERIFY(!f.vm.services().isEmpty());
        QCOMPARE(f.vm.services()[0].state, std::optional<QString>("disabled"));
        // Set up after the newer load has published, so a signal counted from here on could come
        // only from the older one.
        QSignalSpy spy(&f.vm, &OptimizeVM::changed);
        gate = true;
        QTRY_VERIFY(firstDone);
        QTest::qWait(100);  // the dropped result would be delivered within this turn of the loop
        QCOMPARE(spy.size(), 0);
        QCOMPARE(f.vm.services()[0].state, std::optional<QString>("disabled"));
        // The dropped load must still be counted as ended, or the tab would show itself as loading
        // for good.
        QVERIFY(!f.vm.loading());
    }

    // A load whose task is stopped (its model gone, the program quitting) starts no further
    // call of the service manager, and the call under way is asked to stop.
    void stoppedLoadCallsNoMore() {
        Fixture f;
        std::atomic<int> calls = 0;
        std::atomic<bool> gate = false;
        f.env.runner([&](const QString&, const QStringList&, bool) -> platform::RawProcessResult {
            // Just the first call is held. A further call would return at once and be seen in the
            // count.
            if (++calls == 1)
                while (!gate) QThread::msleep(5);
            return {0, "[]", false, false};
        });
        // The test has a pool of its own because it shuts it down to learn that the task has
        // ended, which would take the shared testPool() away from the other tests.
        platform::TaskPool pool;
        auto vm = std::make_unique<OptimizeVM>(pool, f.work);
        vm->refresh();
        QTRY_COMPARE(calls.load(), 1);
        // The model goes before the gate opens. The other way round, the held call could return
        // and the load make its next call before it was asked to stop.
        vm.reset();  // stops the load's task
        gate = true;
        // Once the pool is shut down no task is left to raise the count, so the comparison below
        // is final and needs no waiting.
        QVERIFY(pool.shutdown(std::chrono::seconds(10)));  // the task has ended
        QCOMPARE(calls.load(), 1);
    }

    // Switching tabs while the services load: the load still publishes, and loading ends.
    void tabSwitchDuringLoadStillPublishes() {
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "a.service"));
        std::atomic<bool> gate = false;
        // Every call waits here, so the load is certain to be unfinished when the tab changes
        // below.
        f.env.runner([&](const QString&, const QStringList& args, bool) -> platform::RawProcessResult {
            while (!gate) QThread::msleep(5);
            if (!args.contains("list-unit-files")) return {0, {}, false, false};
            return {0, args.contains("--user") ? "[{\"unit_file\":\"a.service\",\"state\":\"enabled\"}]" : "[]", false, false};
        });
        f.vm.refresh();
        QVERIFY(f.vm.loading());
        f.vm.setTab(OptTab::login);
        gate = true;
        QTRY_VERIFY(!f.vm.loading());
        // The services are kept though the login tab is now the chosen one: a result belongs to
        // the tab it was loaded for, not to the one being shown.
        QCOMPARE(f.vm.services().size(), 1);
    }

    void hungCheckUnavailableWithoutX11() {
        Fixture f;
        // Unset after the fixture is built and before the load, which is when the display is
        // looked for. cleanup() sets it again for the tests that follow.
        qunsetenv("DISPLAY");
        QVERIFY(f.load(OptTab::hung));
        QVERIFY(!f.vm.hungCheckAvailable());
        QVERIFY(f.vm.hung().isEmpty());
    }

    // Consumers from a fixture /proc: the top 15 by memory, and a quit reaches the listed
    // process only while its pid holds the start time seen in the list, politely: a heavy
    // process is never force-quit.
    void heavyConsumersAndQuitting() {
        Fixture f;
        QProcess child;
        // The child prints ready after its trap is in place, so a signal sent once that line has
        // come cannot end it by default. The short sleeps matter too: a shell runs its trap when
        // the current command ends, here within about 0.05 s.
        child.start("/bin/sh", {"-c", "trap 'echo term' TERM; echo ready; while :; do sleep 0.05; done"});
        QVERIFY(child.waitForReadyRead(vantrel::test::patienceMs));
        // Takes the ready line away, so whatever is read later was written by the trap.
        child.readAll();
        const qint64 pid = child.processId();
        const auto real = platform::parseProcessStat(readAt(QString("/proc/%1/stat").arg(pid)));  // the real /proc
        QVERIFY(real);
        const QString proc = f.env.system() + "/proc";
        const QByteArray scope = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/";
        for (int i = 0; i < 20; ++i) {
            const int p = 5000 + i;
            // The last argument is the memory, 100 for app0 up to 119 for app19, and the editor
            // gets 1. The biggest is therefore the last one written, and an unsorted list would
            // not pass.
            QVERIFY(writeAt(proc + QString("/%1/stat").arg(p), procStatLine(p, "app" + QByteArray::number(i), 0, 10, 100 + i)));
            QVERIFY(writeAt(proc + QString("/%1/cgroup").arg(p), scope + "app-x" + QByteArray::number(i) + ".scope\n"));
        }
        const QString stat = proc + QString("/%1/stat").arg(pid);
        QVERIFY(writeAt(stat, procStatLine(pid, "editor", 0, real->startTime + 7, 1)));  // a reused pid
        QVERIFY(writeAt(proc + QString("/%1/cgroup").arg(pid), scope + "app-editor.scope\n"));

        QVERIFY(f.load(OptTab::heavy));
        QCOMPARE(f.vm.consumers().size(), 21);
        const QList<Consumer> top = f.vm.topConsumers();
        // Of 21 applications 15 are kept, from app19 down to app5 (19 - 14 = 5). The editor, with
        // the least memory, is in consumers() but not among these.
        QCOMPARE(top.size(), 15);
        QCOMPARE(top[0].name, QStringLiteral("app19"));
        QCOMPARE(top[14].name, QStringLiteral("app5"));
        f.vm.setSortCPU(true);  // all 0 on the first reading: the list's own order
        QCOMPARE(f.vm.topConsumers()[0].id, f.vm.consumers()[0].id);

        // The listed process (start time +7) is not the one at the pid now: nothing sent.
        const Consumer* editor = nullptr;
        for (const Consumer& c : f.vm.consumers())
            if (c.name == QLatin1String("editor")) editor = &c;
        QVERIFY(editor && editor->pid == qint32(pid));
        QCOMPARE(editor->startTime, real->startTime + 7);
        // The process files now hold the child's real start time while the list still holds the
        // one 7 later, as if the pid had passed to another process after the list was read.
        QVERIFY(writeAt(stat, procStatLine(pid, "editor", 0, real->startTime, 1)));
        // This identity matches the listed row, so the request is let through as far as the
        // comparison with the process itself, and there it stops. The next request, for a pid that
        // was not listed, starts no action at all.
        f.vm.quit({int(pid), real->startTime + 7});
        QVERIFY(f.act());
        QVERIFY(f.vm.messageLine().text().isEmpty());
        f.vm.quit({123456, 1});  // never listed
        QVERIFY(!f.vm.acting());

        // Listed as it is: a heavy process is asked politely, and only an unresponsive one
        // may be forced.
        QVERIFY(f.load(OptTab::heavy));
        f.vm.forceQuit({int(pid), real->startTime});
        QVERIFY(!f.vm.acting());
        // After the reload the row carries the real start time, so the old identity no longer
        // names a listed process although the pid is the same.
        f.vm.quit({int(pid), real->startTime + 7});  // the identity of the older list
        QVERIFY(!f.vm.acting());
        // The child has been silent so far: neither the two requests with a wrong start time nor
        // the forced quit sent it a signal.
        QVERIFY(child.readAll().isEmpty());
        f.vm.quit({int(pid), real->startTime});
        QVERIFY(f.act());
        QCOMPARE(f.vm.messageLine().text(),
                 QStringLiteral("Đã yêu cầu editor dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ "
                                "liệu chưa lưu có thể mất."));
        QVERIFY(!f.vm.messageLine().hasIssues());
        QTRY_VERIFY(child.canReadLine());
        QCOMPARE(child.readAll(), QByteArray("term\n"));  // it traps SIGTERM and stays
        // No stronger signal follows when the process stays. The child still has to be ended, and
        // the destructor of QProcess does that when the test returns.
        QCOMPARE(child.state(), QProcess::Running);
    }

    // The polite quit with no window to ask: SIGTERM, with the wording that unsaved work
    // may be lost; an application listed without a name is called one in that wording.
    void politeQuitWithoutWindows_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("named") << QByteArray("editor") << "vi"
                               << "Đã yêu cầu editor dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.";
        QTest::newRow("no name") << QByteArray() << "vi"
                                 << "Đã yêu cầu ứng dụng dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có "
                                    "thể mất.";
        QTest::newRow("no name, English")
            << QByteArray() << "en"
            << "Asked the app to stop; it cannot ask to save its documents, so unsaved work may be lost.";
    }
    void politeQuitWithoutWindows() {
        QFETCH(QByteArray, name);
        QFETCH(QString, language);
        Fixture f;
        const InterfaceLanguageScope chosen(language);
        // Checked by itself, so a translation that could not be loaded fails here and is not
        // mistaken for a wrong message.
        QCOMPARE(chosen.loaded(), language);
        qunsetenv("DISPLAY");
        QProcess child;
        // Unlike the child of the test before, this one leaves from its trap with status 0, so its
        // end can be told from being killed.
        child.start("/bin/sh", {"-c", "trap 'echo term; exit 0' TERM; echo ready; while :; do sleep 0.05; done"});
        QVERIFY(child.waitForReadyRead(vantrel::test::patienceMs));
        child.readAll();
        const qint64 pid = child.processId();
        const auto real = platform::parseProcessStat(readAt(QString("/proc/%1/stat").arg(pid)));  // the real /proc
        QVERIFY(real);
        const QString proc = f.env.system() + "/proc";
        QVERIFY(writeAt(proc + QString("/%1/stat").arg(pid), procStatLine(pid, name, 0, real->startTime, 1)));
        QVERIFY(writeAt(proc + QString("/%1/cgroup").arg(pid),
                        "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-editor.scope\n"));
        QVERIFY(f.load(OptTab::heavy));
        QCOMPARE(f.vm.consumers().size(), 1);
        // The list keeps the name as it was read, even when there is none. The general word for an
        // application is put in when the message is made.
        QCOMPARE(f.vm.consumers()[0].name, QString::fromUtf8(name));
        f.vm.quit({int(pid), real->startTime});
        QVERIFY(f.act());
        QTEST(f.vm.messageLine().text(), "message");
        QTRY_COMPARE(child.state(), QProcess::NotRunning);
        // A process ended by a signal would be reported as CrashExit, so this and the single term
        // line show that it left by its own trap.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.readAll(), QByteArray("term\n"));
    }

    void startStopAndCopy() {
        Fixture f;
        QVERIFY(f.unit(f.userUnits(), "a.service"));
        // Starting both turns the timer on and loads at once, so the first rows do not wait for a
        // tick. The load is waited for before stop(), which leaves nothing under way when the
        // timer is checked.
        f.vm.start();
        QVERIFY(f.vm.timerActive());
        QTRY_VERIFY(!f.vm.loading());
        f.vm.stop();
        QVERIFY(!f.vm.timerActive());
        // The text must come back unchanged, quotes included, since it is a command meant to be
        // pasted into a shell.
        f.vm.copy("sudo systemctl disable --now -- 'a.service'");
        QCOMPARE(f.vm.copied(), QStringLiteral("sudo systemctl disable --now -- 'a.service'"));
    }
};

// Runs with a QCoreApplication and no GUI, so the tests need no display of their own.
QTEST_GUILESS_MAIN(OptimizeVMTest)
#include "tst_optimizevm.moc"
