/*
 * Tests for the list models behind the optimizer's services, login items, hung applications and
 * resource consumers, and for the questions asked before an action. Table-driven tests pair a data
 * function, which holds plain inputs and expected texts, with a body that builds the records,
 * loads them into a fresh model and reads them back through roles. Service rows are also held
 * against serviceSwitch(), so the row, the copied command and the question must agree on one
 * decision. Update tests load a second list into the same model and count its signals, since a
 * refresh must repaint, move or remove rows without resetting the model.
 */
#include "core/Format.h"
#include "core/Home.h"
#include "core/Level.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/ListChanges.h"
#include "optimizer/ConsumerRowsModel.h"
#include "optimizer/HungRowsModel.h"
#include "optimizer/LoginRowsModel.h"
#include "optimizer/OptQuestions.h"
#include "optimizer/ServiceRowsModel.h"
#include "optimizer/ServiceRules.h"
#include "optimizer/ServiceSwitch.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// Builds a service with a fresh id, so two calls with the same arguments still differ in id.
// Fields not set here keep their defaults, and with those defaults an enabled or disabled unit can
// be switched. Call it from a test body, because it reads home() for the user's units.
Service unit(const QString& label, ServiceDomain domain, std::optional<QString> state, std::optional<qint64> pid = {}) {
    Service s;
    s.id = QUuid::createUuid();
    s.label = label;
    // Only the user domain lives under the home folder; daemons and agents both get the /etc path.
    // Tests that depend on a unit having no file clear the path afterwards.
    s.path = (domain == ServiceDomain::user ? home() + "/.config/systemd/user/" : QString("/etc/systemd/system/")) +
             label;
    s.domain = domain;
    s.state = std::move(state);
    s.pid = pid;
    return s;
}

// The id fills the first two fields, so a test can look for the same text through consumerAt()->id
// or through NameRole. Initialisation is positional: a new field in the middle of Consumer would
// shift the values after it.
Consumer consumer(const QString& id, qint64 rssKB, double cpu, qint64 procs, std::optional<qint32> pid) {
    return Consumer{id, id, rssKB, cpu, procs, pid};
}

}  // namespace

// QtTest finds the tests by their private slots and pairs a slot named x with x_data when there is
// one. State shared between tests is limited to env_; models and spies are locals, so no test sees
// rows left by another.
class OptRowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EnvScope> env_;

private Q_SLOTS:
    // Runs before every test function and again for each data row. The home folder is reset after
    // the scope exists, so a home() call in the body is worked out inside it and not taken from an
    // earlier row.
    void init() {
        env_ = std::make_unique<EnvScope>();
        resetHomeForTesting();
    }
    // Same order as in init(): the scope ends first and the home folder is reset after it, so
    // nothing worked out inside the scope outlives it.
    void cleanup() {
        env_.reset();
        resetHomeForTesting();
    }

    // What a service row shows and which controls it has, by level, folder and state: a
    // unit of the never level has no switch and no administrator line; a system unit of
    // another level has both; a unit of the user's has only the switch.
    void serviceRows_data() {
        // QtTest calls a data function before init(), when the environment scope does not exist
        // yet. Rows therefore carry plain values only, and the Service, whose path needs home(),
        // is built in the test body. The values streamed into a row must follow the columns in
        // order and type.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("domain");
        QTest::addColumn<QString>("state");
        QTest::addColumn<qint64>("pid");  // 0: none
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("rowState");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("hasSwitch");
        QTest::addColumn<bool>("switchable");
        QTest::addColumn<bool>("admin");

        using RS = ServiceRowsModel::RowState;
        // The level takes away the switch but not the state: an enabled unit still shows as on.
        // The next row repeats this for a system unit, where the missing administrator line comes
        // from the level and not from the domain.
        QTest::newRow("user, never: lock, no admin line")
            << "com.openssh.ssh-agent.service" << int(ServiceDomain::user) << "enabled" << qint64(0)
            << int(Level::never) << true << int(RS::on) << false << false << false << false;
        QTest::newRow("system, never: lock, no admin line")
            << "com.openssh.ssh-agent.service" << int(ServiceDomain::daemons) << "enabled" << qint64(0)
            << int(Level::never) << true << int(RS::on) << false << false << false << false;
        QTest::newRow("session, safe: switch and admin line")
            << "anydesk.service" << int(ServiceDomain::agents) << "enabled" << qint64(0) << int(Level::safe)
            << true << int(RS::on) << false << true << true << true;
        // Caution alone does not withhold the switch. This unit has a rule of its own, so it is
        // known, unlike foo.service below, which shows the same level.
        QTest::newRow("system, caution: switch and admin line")
            << "cups.service" << int(ServiceDomain::daemons) << "disabled" << qint64(0)
            << int(Level::caution) << true << int(RS::off) << false << true << true << true;
        QTest::newRow("user, safe, running: switch only")
            << "anydesk.service" << int(ServiceDomain::user) << "enabled" << qint64(42) << int(Level::safe)
            << true << int(RS::running) << true << true << true << false;
        // A unit without a rule falls back to caution with known false, so the two roles have to
        // be read together to tell a judged unit from an unjudged one.
        QTest::newRow("unclassified: caution, not known")
            << "foo.service" << int(ServiceDomain::user) << "enabled" << qint64(0) << int(Level::caution) << false
            << int(RS::on) << false << true << true << false;
        // The row state and the running flag are separate answers. Enabled with pid 42 above gives
        // the running state, while disabled with pid 7 keeps the off state and only sets the flag.
        QTest::newRow("disabled yet running: off pill, green dot")
            << "foo.service" << int(ServiceDomain::user) << "disabled" << qint64(7) << int(Level::caution) << false
            << int(RS::off) << true << true << true << false;
        // HasSwitchRole says whether a switch is drawn, SwitchableRole whether it can act. A state
        // that is neither enabled nor disabled keeps the first and loses the second.
        QTest::newRow("static: a switch that cannot act")
            << "foo.service" << int(ServiceDomain::user) << "static" << qint64(0) << int(Level::caution) << false
            << int(RS::other) << false << true << false << false;
        // The null QString becomes an empty optional in the test body. The administrator line
        // follows the switch decision too, so this system unit has none although its domain would
        // call for one.
        QTest::newRow("state unknown: a switch that cannot act, no administrator line")
            << "foo.service" << int(ServiceDomain::daemons) << QString() << qint64(0) << int(Level::caution) << false
            << int(RS::other) << false << true << false << false;
    }
    void serviceRows() {
        QFETCH(QString, label);
        QFETCH(int, domain);
        QFETCH(QString, state);
        QFETCH(qint64, pid);
        ServiceRowsModel model;
        // The tester is attached before the first load so that it watches the insertions as well.
        // In QtTest mode a broken model contract, such as rows appearing without the matching
        // begin and end calls, fails the running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const Service s = unit(label, ServiceDomain(domain), state.isNull() ? std::nullopt : std::optional(state),
                               pid ? std::optional(pid) : std::nullopt);
        model.setServices({s}, QString());
        QCOMPARE(model.rowCount(), 1);
        const QModelIndex i = model.index(0);
        QCOMPARE(i.data(ServiceRowsModel::LabelRole).toString(), label);
        // QTEST fetches the expected value from the named column itself, which is why these
        // columns have no QFETCH above. Level and row state were stored as int and are compared as
        // int.
        QTEST(i.data(ServiceRowsModel::LevelRole).toInt(), "level");
        QTEST(i.data(ServiceRowsModel::KnownRole).toBool(), "known");
        QTEST(i.data(ServiceRowsModel::StateRole).toInt(), "rowState");
        QTEST(i.data(ServiceRowsModel::RunningRole).toBool(), "running");
        QTEST(i.data(ServiceRowsModel::HasSwitchRole).toBool(), "hasSwitch");
        QTEST(i.data(ServiceRowsModel::SwitchableRole).toBool(), "switchable");
        QTEST(i.data(ServiceRowsModel::AdminRole).toBool(), "admin");
        // The advice is compared with the rule found under the service's own key, so rewording a
        // rule does not break this test, but a row that looks up another key does.
        QCOMPARE(i.data(ServiceRowsModel::AdviceRole).toString(), serviceRule(s.ruleKey()).why);
        // The row may not work out a command of its own: it has to show the one from
        // serviceSwitch(), or an empty text when there is no change to make.
        const auto change = serviceSwitch(s);
        QCOMPARE(i.data(ServiceRowsModel::SudoCommandRole).toString(), change ? change->sudoCommand : QString());
        QCOMPARE(model.serviceAt(0)->label, label);
        // Index 1 is one past the only row, and serviceAt() has to answer with an empty result
        // there. Callers must test the result before using it.
        QVERIFY(!model.serviceAt(1));
    }

    // One decision gives the switch, the administrator line and the command to copy: a
    // unit is switched only from "enabled" or "disabled" (a static unit's "enable --now"
    // would start it; an alias's or a masked unit's fails), never at the never level, and
    // only while the manager that starts or stops it answers; the sessions' units are
    // switched in their files, which needs no manager.
    void oneSwitchDecision_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("domain");
        QTest::addColumn<QString>("state");  // null: unknown
        QTest::addColumn<bool>("managerAnswered");
        QTest::addColumn<QString>("sudo");  // empty: no switch
        // Shortens the casts in the rows below; the body turns the int back into a ServiceDomain.
        const auto D = [](ServiceDomain d) { return int(d); };
        // The command is the opposite of the present state: an enabled unit gets disable, a
        // disabled one enable. For a system unit --now makes it take effect at once, and the --
        // keeps a name that begins with a dash from being read as an option.
        QTest::newRow("system, enabled") << "anydesk.service" << D(ServiceDomain::daemons) << "enabled" << true
                                         << "sudo systemctl disable --now -- 'anydesk.service'";
        QTest::newRow("system, disabled") << "anydesk.service" << D(ServiceDomain::daemons) << "disabled" << true
                                          << "sudo systemctl enable --now -- 'anydesk.service'";
        // The states that must give no command. Several contain or resemble the two accepted
        // words, such as enabled-runtime, so the decision has to compare the whole word and not a
        // part of it.
        for (const char* state : {"static", "alias", "masked", "masked-runtime", "indirect", "generated", "transient",
                                  "linked", "enabled-runtime"})
            QTest::addRow("system, %s", state) << "apt-daily-upgrade.service" << D(ServiceDomain::daemons) << state
                                               << true << "";
        QTest::newRow("system, unknown") << "anydesk.service" << D(ServiceDomain::daemons) << QString() << true << "";
        QTest::newRow("session, static") << "anydesk.service" << D(ServiceDomain::agents) << "static" << true << "";
        // Session units are switched with --global and without --now: only the files change, and
        // sessions already running keep what they have started.
        QTest::newRow("session, disabled") << "anydesk.service" << D(ServiceDomain::agents) << "disabled" << true
                                           << "sudo systemctl --global enable -- 'anydesk.service'";
        QTest::newRow("never level") << "com.openssh.ssh-agent.service" << D(ServiceDomain::daemons) << "enabled"
                                     << true << "";
        // The same unit and state gave a command in the first row; the silent manager alone takes
        // it away. The user's own units behave alike in the next row, while the session row after
        // it keeps its command.
        QTest::newRow("system, manager silent") << "anydesk.service" << D(ServiceDomain::daemons) << "enabled" << false
                                                << "";
        QTest::newRow("user, manager silent") << "anydesk.service" << D(ServiceDomain::user) << "enabled" << false
                                              << "";
        QTest::newRow("session, manager silent")
            << "anydesk.service" << D(ServiceDomain::agents) << "enabled" << false
            << "sudo systemctl --global disable -- 'anydesk.service'";
        // Despite the column's name, a command for the user's own unit carries no sudo: it talks
        // to the user's manager through --user.
        QTest::newRow("user, enabled") << "anydesk.service" << D(ServiceDomain::user) << "enabled" << true
                                       << "systemctl --user disable --now -- 'anydesk.service'";
    }
    void oneSwitchDecision() {
        QFETCH(QString, label);
        QFETCH(int, domain);
        QFETCH(QString, state);
        QFETCH(bool, managerAnswered);
        QFETCH(QString, sudo);
        Service s = unit(label, ServiceDomain(domain), state.isNull() ? std::nullopt : std::optional(state));
        // Set after unit(), which has no parameter for it and leaves the default in place.
        s.managerAnswered = managerAnswered;
        const auto change = serviceSwitch(s);
        // An empty expected command stands for no change, so this line checks that a decision
        // exists exactly when a command is expected, and only then is it dereferenced.
        QCOMPARE(change.has_value(), !sudo.isEmpty());
        if (change) {
            QCOMPARE(change->sudoCommand, sudo);
            // The direction is checked apart from the text, since callers read the flag and not
            // the command. A change exists only from enabled or disabled, so comparing with one of
            // them settles both.
            QCOMPARE(change->enable, state == "disabled");
        }
        ServiceRowsModel model;
        // Where no switch is possible, the copied command and the row's own command are both
        // empty. They are equal, yet the row must not claim to have been copied, which the
        // CopyTextRole check below holds it to.
        model.setServices({s}, sudo);  // its command, once copied, reads so
        const QModelIndex i = model.index(0);
        QCOMPARE(i.data(ServiceRowsModel::SwitchableRole).toBool(), !sudo.isEmpty());
        // The administrator line needs both a possible switch and a domain other than the user's.
        // An enabled user unit has a switch and no line; a static system unit has neither.
        QCOMPARE(i.data(ServiceRowsModel::AdminRole).toBool(), !sudo.isEmpty() && ServiceDomain(domain) != ServiceDomain::user);
        QCOMPARE(i.data(ServiceRowsModel::SudoCommandRole).toString(), sudo);
        QCOMPARE(i.data(ServiceRowsModel::CopyTextRole).toString() == "Đã chép lệnh", !sudo.isEmpty());
        // The question shows the command that will run, or no command at all.
        const ConfirmQuestion q = toggleQuestion(s);
        // The user's own units get a question without the command even when a change exists, so
        // only a change outside the user domain adds this heading.
        QCOMPARE(q.message.contains("Lệnh sẽ chạy"), change && ServiceDomain(domain) != ServiceDomain::user);
    }

    // A switch that did not complete is told on its own row, and only there; rows are
    // known by folder and name, so two units made at run time (no file) stay two rows.
    void switchFailureOnItsRow() {
        ServiceRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both lose their paths below, so an identity built from the path would make them one row.
        // What still tells them apart is the name, and from the third unit, also called b.service,
        // the domain.
        Service a = unit("a.service", ServiceDomain::daemons, "generated"), b = unit("b.service", ServiceDomain::daemons, "disabled");
        a.path.clear();
        b.path.clear();
        const Service mine = unit("b.service", ServiceDomain::user, "disabled");
        // The failure names a domain and a unit. Row 1 matches both, row 2 has the right name in
        // the user domain and must stay without a message. The third argument says whether pkexec
        // is available.
        model.setServices({a, b, mine}, QString(), true, SwitchFailure{ServiceDomain::daemons, "b.service", "oops"});
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(0).data(ServiceRowsModel::FailureRole).toString(), QString());
        QCOMPARE(model.index(1).data(ServiceRowsModel::FailureRole).toString(), "oops");
        QCOMPARE(model.index(2).data(ServiceRowsModel::FailureRole).toString(), QString());
        // The spies are created after the first load, so they count only what the second one
        // signals.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The failure argument is left out, which clears it. No service differs between the two
        // loads, yet the row must be signalled, so comparing the services alone would not be
        // enough to find what to repaint.
        model.setServices({a, b, mine}, QString());  // the failure gone: that row repainted
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        // The first signal argument is the top left index of the repainted range, so this pins the
        // signal to the row that had the failure.
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(model.index(1).data(ServiceRowsModel::FailureRole).toString(), QString());
    }

    // Without pkexec a unit outside the user's keeps its state but its switch cannot act,
    // and its administrator line says why; the user's own units are untouched.
    void serviceRowsWithoutPkexec() {
        ServiceRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Passing false takes away pkexec. Both units are enabled and differ in domain, so a
        // switch that still acts in one row and not in the other shows that the limit is kept to
        // units outside the user's.
        model.setServices({unit("anydesk.service", ServiceDomain::daemons, "enabled"),
                           unit("cups.service", ServiceDomain::user, "enabled")},
                          QString(), false);
        const QModelIndex system = model.index(0), mine = model.index(1);
        QVERIFY(system.data(ServiceRowsModel::HasSwitchRole).toBool());
        QVERIFY(system.data(ServiceRowsModel::EnabledRole).toBool());
        QVERIFY(!system.data(ServiceRowsModel::SwitchableRole).toBool());
        // The administrator line stays although the switch cannot act, unlike a unit of unknown
        // state, which loses both. The line is where the missing pkexec is explained.
        QVERIFY(system.data(ServiceRowsModel::AdminRole).toBool());
        QVERIFY(system.data(ServiceRowsModel::AdminTextRole).toString().contains("pkexec"));
        QVERIFY(mine.data(ServiceRowsModel::SwitchableRole).toBool());
        // The same unit is loaded with pkexec back, and its switch must act again. The indexes
        // taken above are plain ones and may not be used after the model changes, so the row is
        // asked for anew.
        model.setServices({unit("anydesk.service", ServiceDomain::daemons, "enabled")}, QString(), true);
        QVERIFY(model.index(0).data(ServiceRowsModel::SwitchableRole).toBool());
        QCOMPARE(model.index(0).data(ServiceRowsModel::AdminTextRole).toString(),
                 QStringLiteral("Cần quyền quản trị — macOS sẽ hỏi mật khẩu"));
    }

    // A path in the home folder shows as "~/…", one elsewhere whole; the copy button reads
    // "copied" only for the service whose command was copied last.
    void servicePathsAndCopiedCommand() {
        ServiceRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const Service mine = unit("a.service", ServiceDomain::user, "enabled");
        // The apostrophe makes the quoted command differ from a plain joining of words and name.
        // The copied mark further down still has to match, and the path must show the name
        // unquoted.
        const Service sys = unit("b'x.service", ServiceDomain::daemons, "enabled");
        model.setServices({mine, sys}, QString());
        QCOMPARE(model.index(0).data(ServiceRowsModel::DisplayPathRole).toString(),
                 "~/.config/systemd/user/a.service");
        QCOMPARE(model.index(1).data(ServiceRowsModel::DisplayPathRole).toString(),
                 "/etc/systemd/system/b'x.service");
        QCOMPARE(model.index(1).data(ServiceRowsModel::CopyTextRole).toString(), "Sao chép lệnh sudo");

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // A reload with the same units (new ids) and a new copied command: repainted, not reset.
        Service sysAgain = sys;
        sysAgain.id = QUuid::createUuid();
        // The copied command is recognised by its text, not by the service's id. serviceSwitch()
        // can be dereferenced here because an enabled system unit under the default settings gives
        // a change.
        model.setServices({mine, sysAgain}, serviceSwitch(sys)->sudoCommand);
        QCOMPARE(reset.size(), 0);
        // One signal for two rows: the second row's button text changed. The first row is the
        // same, and a new id alone would not be a reason to repaint.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.index(1).data(ServiceRowsModel::CopyTextRole).toString(), "Đã chép lệnh");
        QCOMPARE(model.index(0).data(ServiceRowsModel::CopyTextRole).toString(), "Sao chép lệnh sudo");
        // The id must be taken over even though no role shows it. A model that skipped units
        // looking unchanged would hand out an id from the load before.
        QCOMPARE(model.serviceAt(1)->id, sysAgain.id);  // actions name the last load's service

        // Another state and a service gone: that row is told, the other removed.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Only this spy is cleared. The reset spy goes on counting from its creation, so the
        // checks for 0 cover both reloads.
        changed.clear();
        // The remaining unit goes from enabled to disabled and the second unit is missing. That
        // has to give one removal and one repaint, not a rebuilt list.
        model.setServices({unit("a.service", ServiceDomain::user, "disabled")}, QString());
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data(ServiceRowsModel::EnabledRole).toBool(), false);
        model.setServices({}, QString());
        QCOMPARE(model.rowCount(), 0);
    }

    // The login and hung models, read through their roles and emptied or indexed by row. These
    // models have no switch decision, so one load with telling values covers each.
    void loginAndHungRows() {
        LoginRowsModel logins;
        QAbstractItemModelTester t1(&logins, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The name holds markup on purpose. The model must pass it on as it is, neither escaped
        // nor stripped, so a view has to treat it as plain text.
        const LoginItem item{QUuid::createUuid(), "x.desktop", "X <b>", home() + "/.config/autostart/x.desktop",
                             "x-icon"};
        logins.setItems({item});
        QCOMPARE(logins.index(0).data(LoginRowsModel::NameRole).toString(), "X <b>");
        QCOMPARE(logins.index(0).data(LoginRowsModel::DisplayPathRole).toString(), "~/.config/autostart/x.desktop");
        QCOMPARE(logins.index(0).data(LoginRowsModel::IconRole).toString(), "x-icon");
        QCOMPARE(logins.itemAt(0)->file, "x.desktop");
        logins.setItems({});
        QCOMPARE(logins.rowCount(), 0);

        HungRowsModel hung;
        QAbstractItemModelTester t2(&hung, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The second application has a null path and so no source for an icon name.
        hung.setApps({HungApp{4242, 9, "editor", "/usr/bin/gedit"}, HungApp{7, 1, "?", QString()}});
        QCOMPARE(hung.rowCount(), 2);
        QCOMPARE(hung.index(0).data(HungRowsModel::DetailRole).toString(), "PID 4242 · không phản hồi");
        QCOMPARE(hung.index(0).data(HungRowsModel::PidRole).toInt(), 4242);
        // The icon name is the last part of the program's path: /usr/bin/gedit gives gedit.
        // Without a path the next row gives an empty text and not the title.
        QCOMPARE(hung.index(0).data(HungRowsModel::IconRole).toString(), "gedit");
        QCOMPARE(hung.index(1).data(HungRowsModel::IconRole).toString(), QString());
        QCOMPARE(hung.appAt(1)->id, 7);
    }

    // The bar: measured against the heaviest figure of the active sort, that figure raised
    // to 1 when below it.
    void consumerBars_data() {
        // rss and cpu are parallel lists, one entry per consumer, and bars holds the expected
        // fraction at the same position. All three must have the same length in a row.
        QTest::addColumn<QList<qint64>>("rss");
        QTest::addColumn<QList<double>>("cpu");
        QTest::addColumn<bool>("byCpu");
        QTest::addColumn<QList<double>>("bars");
        // The processor figures are not zero here, which shows that the inactive sort does not
        // leak into the bars. The heaviest memory figure, 0, is raised to 1, so 0 / 1 gives 0 and
        // nothing is divided by zero.
        QTest::newRow("memory, all zero: scale 1, empty bars")
            << QList<qint64>{0, 0} << QList<double>{5, 1} << false << QList<double>{0, 0};
        // The scale is 400, so the bars are 400 / 400 = 1 and 100 / 400 = 0.25.
        QTest::newRow("memory: the heaviest full")
            << QList<qint64>{400, 100} << QList<double>{0, 0} << false << QList<double>{1, 0.25};
        // The heaviest figure, 0.5, is below 1, so the divisor is 1 and the bars equal the
        // figures. Dividing by 0.5 would show a nearly idle machine with a full bar.
        QTest::newRow("processor below 1: divisor 1")
            << QList<qint64>{1, 1} << QList<double>{0.5, 0.25} << true << QList<double>{0.5, 0.25};
        QTest::newRow("processor: the heaviest full")
            << QList<qint64>{1, 1} << QList<double>{200, 50} << true << QList<double>{1, 0.25};
    }
    void consumerBars() {
        QFETCH(QList<qint64>, rss);
        QFETCH(QList<double>, cpu);
        QFETCH(bool, byCpu);
        QFETCH(QList<double>, bars);
        ConsumerRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<Consumer> list;
        for (int i = 0; i < rss.size(); ++i) list << consumer(QString::number(i), rss[i], cpu[i], 1, 10 + i);
        model.setConsumers(list, byCpu);
        // QCOMPARE allows doubles a relative tolerance, so an expected 0 is matched only by
        // exactly 0.
        for (int i = 0; i < bars.size(); ++i)
            QCOMPARE(model.index(i).data(ConsumerRowsModel::FractionRole).toDouble(), bars[i]);
    }

    // The figures, the process count and the action of a consumer row.
    void consumerTexts_data() {
        QTest::addColumn<double>("cpu");
        QTest::addColumn<qint64>("procs");
        QTest::addColumn<bool>("hasPid");
        QTest::addColumn<QString>("cpuText");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("procsText");
        QTest::addColumn<QString>("systemText");
        // The high mark starts above 50 and not at it. A single process leaves the count empty;
        // the text appears from two on.
        QTest::newRow("50.0: secondary") << 50.0 << qint64(1) << true << "50% CPU" << false << "" << "";
        // The text is rounded but the mark is not: 50.4 reads 50% like the row above and is still
        // high. Working the mark out from the rounded figure would lose this case.
        QTest::newRow("50.4: yellow") << 50.4 << qint64(1) << true << "50% CPU" << true << "" << "";
        QTest::newRow("two processes") << 3.0 << qint64(2) << true << "3% CPU" << false << "2 tiến trình" << "";
        // A consumer without a pid is labelled as the system's. Figures above 100% are shown whole
        // and not capped.
        QTest::newRow("no pid: system") << 250.0 << qint64(5) << false << "250% CPU" << true << "5 tiến trình"
                                        << "hệ thống";
    }
    void consumerTexts() {
        QFETCH(double, cpu);
        QFETCH(qint64, procs);
        QFETCH(bool, hasPid);
        ConsumerRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setConsumers({consumer("a", 2048, cpu, procs, hasPid ? std::optional<qint32>(99) : std::nullopt)},
                           false);
        const QModelIndex i = model.index(0);
        QTEST(i.data(ConsumerRowsModel::CpuTextRole).toString(), "cpuText");
        QTEST(i.data(ConsumerRowsModel::CpuHighRole).toBool(), "high");
        QTEST(i.data(ConsumerRowsModel::ProcsTextRole).toString(), "procsText");
        QTEST(i.data(ConsumerRowsModel::SystemTextRole).toString(), "systemText");
        // Without a pid the role gives an invalid variant and not 0. The number is read only after
        // that, because toInt() on an invalid variant would return 0 and hide the difference.
        QCOMPARE(i.data(ConsumerRowsModel::PidRole).isValid(), hasPid);
        if (hasPid) QCOMPARE(i.data(ConsumerRowsModel::PidRole).toInt(), 99);
        QCOMPARE(i.data(ConsumerRowsModel::MemoryTextRole).toString(), fmt(2048));
    }

    // The same consumers with new figures are repainted in place, in the roles that
    // changed; a new order moves the rows, and a row a view holds moves with its consumer.
    void consumerUpdatesInPlace() {
        ConsumerRowsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setConsumers({consumer("a", 10, 1, 1, 1), consumer("b", 5, 1, 1, 2)}, false);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Only b's figure differs, yet both rows change. The scale goes from 10 to 20, so a's bar
        // falls from 10 / 10 = 1 to 10 / 20 = 0.5, and b's rises from 5 / 10 = 0.5 to 1.
        model.setConsumers({consumer("a", 10, 1, 1, 1), consumer("b", 20, 1, 1, 2)}, false);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 2);
        // The third argument of dataChanged lists the roles. The lists are compared exactly, order
        // included: a has only a new bar, b also a new memory text. An empty list would mean that
        // all roles changed.
        QCOMPARE(changed[0][2].value<QList<int>>(), QList<int>{ConsumerRowsModel::FractionRole});
        QCOMPARE(changed[1][2].value<QList<int>>(),
                 (QList<int>{ConsumerRowsModel::FractionRole, ConsumerRowsModel::MemoryTextRole}));
        QCOMPARE(model.index(0).data(ConsumerRowsModel::FractionRole).toDouble(), 0.5);
        // A persistent index stands in for a view's current row. The model has to update it itself
        // when rows move, or it would point at another consumer.
        const QPersistentModelIndex current(model.index(0));
        // The same figures in the other order. The model keeps the order it is given, as b stayed
        // second with 20 in the last load, so the caller sorts and the model only follows.
        model.setConsumers({consumer("b", 20, 1, 1, 2), consumer("a", 10, 1, 1, 1)}, false);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(layout.size(), 1);
        QCOMPARE(model.consumerAt(0)->id, "b");
        // The held index went from row 0 to row 1 and still names a, so selection and focus stay
        // with the consumer and not with the position.
        QCOMPARE(current.row(), 1);
        QCOMPARE(current.data(ConsumerRowsModel::NameRole).toString(), "a");
    }

    // Refreshes keep the rows a view knows on their services, login items, applications
    // and consumers, and tell every change.
    void rowsFollowEveryChange() {
        // Four lists go through one helper: the starting rows, the same rows with some values
        // edited, and others that are not in the starting list. The editing must leave alone the
        // roles by which rows are watched.
        ListChanges<Service> services;
        services.rows = {unit("a.service", ServiceDomain::user, "enabled"),
                         unit("b.service", ServiceDomain::daemons, "disabled"),
                         unit("c.service", ServiceDomain::agents, "enabled", 12),
                         unit("com.openssh.ssh-agent.service", ServiceDomain::user, "static")};
        services.edited = services.rows;
        for (Service& s : services.edited) s.id = QUuid::createUuid();  // each load gives new ids
        // The edits touch the state of one unit and the pid of another, so the pill and the
        // running dot change in separate rows while the labels stay.
        services.edited[0].state = QStringLiteral("disabled");
        services.edited[2].pid = std::nullopt;
        services.others = {unit("d.service", ServiceDomain::user, "enabled")};
        // The copied command is taken from whichever service is second in the list being loaded,
        // so it can change along with the rows. For a shorter list value(1) gives a default
        // Service, and the condition covers one without a switch. Rows are watched by label, as
        // the ids differ between loads.
        runListChanges<ServiceRowsModel>(
            [] { return std::make_unique<ServiceRowsModel>(); },
            [](ServiceRowsModel& m, const QList<Service>& l) { m.setServices(l, serviceSwitch(l.value(1)) ? serviceSwitch(l.value(1))->sudoCommand : QString()); }, services,
            ListWatch::byRoles({ServiceRowsModel::LabelRole}));
        // A failed check inside the helper returns only from the helper. Without this line the
        // test would go on to the next model and bury the first failure under later ones.
        if (QTest::currentTestFailed()) return;

        const QString autostart = home() + "/.config/autostart/";
        ListChanges<LoginItem> logins;
        // The paths only have to differ from one another, since rows are watched by
        // DisplayPathRole; no file is created for them.
        for (const char* name : {"a", "b", "c", "d"})
            logins.rows << LoginItem{QUuid::createUuid(), QString(name) + ".desktop", name, autostart + name, {}};
        logins.edited = logins.rows;
        // An icon and a name change in different rows. The path, which the rows are watched by,
        // stays the same.
        logins.edited[1].icon = "b-icon";
        logins.edited[2].name = "C";
        logins.others = {LoginItem{QUuid::createUuid(), "e.desktop", "e", autostart + "e", {}}};
        runListChanges<LoginRowsModel>([] { return std::make_unique<LoginRowsModel>(); },
                                       [](LoginRowsModel& m, const QList<LoginItem>& l) { m.setItems(l); }, logins,
                                       ListWatch::byRoles({LoginRowsModel::DisplayPathRole}));
        if (QTest::currentTestFailed()) return;

        ListChanges<HungApp> hung;
        hung.rows = {HungApp{10, 1, "a", "/usr/bin/a"}, HungApp{11, 1, "b", {}}, HungApp{12, 1, "c", "/c"},
                     HungApp{13, 1, "d", "/d"}};
        hung.edited = hung.rows;
        hung.edited[3].path = "/usr/bin/d";
        hung.others = {HungApp{10, 2, "a again", "/usr/bin/a"}};  // the same id, another process
        // Watched by pid and name together: pid 10 comes back in others for another process, and
        // the pid alone would take the two for the same row.
        runListChanges<HungRowsModel>([] { return std::make_unique<HungRowsModel>(); },
                                      [](HungRowsModel& m, const QList<HungApp>& l) { m.setApps(l); }, hung,
                                      ListWatch::byRoles({HungRowsModel::PidRole, HungRowsModel::NameRole}));
        if (QTest::currentTestFailed()) return;

        ListChanges<Consumer> consumers;
        // In descending order of memory, the active sort. The third consumer has no pid, so rows
        // without one are followed as well.
        consumers.rows = {consumer("a", 400, 60, 1, 1), consumer("b", 300, 20, 3, 2), consumer("c", 200, 5, 1, {}),
                          consumer("d", 100, 1, 1, 4)};
        consumers.edited = consumers.rows;
        // Raising the heaviest figure changes the scale for the whole list: b's bar goes from 300
        // / 400 = 0.75 to 300 / 800 = 0.375 although b itself is unchanged, so its row must be
        // signalled too.
        consumers.edited[0].rssKB = 800;
        // Passes the limit for the high mark. The bars are by memory here, so this edit changes
        // the processor text and mark but not the bar.
        consumers.edited[2].cpu = 70;
        consumers.others = {consumer("e", 50, 2, 1, 5)};
        runListChanges<ConsumerRowsModel>(
            [] { return std::make_unique<ConsumerRowsModel>(); },
            [](ConsumerRowsModel& m, const QList<Consumer>& l) { m.setConsumers(l, false); }, consumers,
            ListWatch::byRoles({ConsumerRowsModel::NameRole}));
    }

    // The questions before each action.
    void questions_data() {
        QTest::addColumn<int>("kind");  // 0 toggle, 1 remove login
        QTest::addColumn<int>("domain");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("messageHas");
        QTest::addColumn<QStringList>("messageLacks");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("destructive");
        // What turning off leads to, with its leading line break. The rows join it directly to the
        // advice, so the check covers the order and the spacing of the parts and not only their
        // presence.
        const QString off = "\nDịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.";
        const QString sys = "\n\nDịch vụ hệ thống:";
        // The command in the question uses full paths and pkexec, unlike the sudo command offered
        // for copying. This plain name appears unquoted here.
        QTest::newRow("turn off a system daemon")
            << 0 << int(ServiceDomain::daemons) << "enabled" << "Tắt anydesk.service?"
            << QStringList{"Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy." + off + sys,
                           "Lệnh sẽ chạy:\n/usr/bin/pkexec /usr/bin/systemctl disable --now -- anydesk.service"}
            << QStringList{} << "Tắt" << true;
        // Turning back on takes nothing away, so the question is not marked destructive and leaves
        // out the consequence. The unit is the user's, so there is no system paragraph and no
        // pkexec.
        QTest::newRow("re-enable a user agent")
            << 0 << int(ServiceDomain::user) << "disabled" << "Bật lại anydesk.service?"
            << QStringList{"Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy."} << QStringList{off, sys, "pkexec"} << "Bật"
            << false;
        QTest::newRow("turn off a user agent")
            << 0 << int(ServiceDomain::user) << "enabled" << "Tắt anydesk.service?"
            << QStringList{"Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy." + off} << QStringList{sys} << "Tắt" << true;
        // Domain and state are fillers: the body does not read them for this kind.
        QTest::newRow("remove a login item")
            << 1 << 0 << QString() << "Gỡ Editor khỏi Login Items?"
            << QStringList{"App không bị xoá, chỉ không tự mở khi đăng nhập."} << QStringList{} << "Gỡ" << true;
    }
    void questions() {
        QFETCH(int, kind);
        QFETCH(int, domain);
        QFETCH(QString, state);
        QFETCH(QStringList, messageHas);
        QFETCH(QStringList, messageLacks);
        ConfirmQuestion q;
        switch (kind) {
        case 0: q = toggleQuestion(unit("anydesk.service", ServiceDomain(domain), state)); break;
        default: q = removeLoginQuestion(LoginItem{QUuid::createUuid(), "e.desktop", "Editor", "/x", {}}); break;
        }
        QTEST(q.title, "title");
        QTEST(q.confirmText, "button");
        QTEST(q.destructive, "destructive");
        // The whole message is printed when a part is missing, since the part alone would not show
        // what the question said instead.
        for (const QString& part : messageHas) QVERIFY2(q.message.contains(part), qPrintable(q.message));
        for (const QString& part : messageLacks) QVERIFY2(!q.message.contains(part), qPrintable(q.message));
    }

    // The title of the question before a service is switched is one sentence with the
    // unit's name in it: a language whose word order puts the name first shows it there
    // ("" is the source language).
    void toggleTitle_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("title");
        QTest::newRow("turn off") << "" << "enabled" << "Tắt anydesk.service?";
        QTest::newRow("turn back on") << "" << "disabled" << "Bật lại anydesk.service?";
        QTest::newRow("turn back on, English") << "en" << "disabled" << "Turn anydesk.service back on?";
        QTest::newRow("turn off, German") << "de" << "enabled" << "anydesk.service ausschalten?";
        QTest::newRow("turn back on, German") << "de" << "disabled" << "anydesk.service wieder einschalten?";
        QTest::newRow("turn off, Japanese") << "ja" << "enabled" << "anydesk.service をオフにしますか？";
        QTest::newRow("turn back on, Japanese") << "ja" << "disabled" << "anydesk.service を再びオンにしますか？";
    }
    void toggleTitle() {
        QFETCH(QString, language);
        QFETCH(QString, state);
        // Held in an optional outside the if so that the language stays chosen until the title has
        // been made. The source language rows create no scope at all.
        std::optional<InterfaceLanguageScope> chosen;
        if (!language.isEmpty()) {
            chosen.emplace(language);
            // Checked before the title, so a translation that did not load fails here and is not
            // mistaken for a wrong sentence.
            QCOMPARE(chosen->loaded(), language);
        }
        // The question is built while the scope is alive, and the title is compared whole, so a
        // name placed wrongly in the sentence fails as well.
        QTEST(toggleQuestion(unit("anydesk.service", ServiceDomain::user, state)).title, "title");
    }

    // The command shown is the one that will run, each name taken from the system quoted.
    void toggleQuestionQuotesTheUnit() {
        // The name has a space and an apostrophe, and each would break an unquoted shell command:
        // one splits the name in two, the other opens a quotation.
        const Service s = unit("we'ird name.service", ServiceDomain::daemons, "enabled");
        const ConfirmQuestion q = toggleQuestion(s);
        // The command must be the last line of the message and the very text of the script, so
        // nothing may be appended after it.
        QVERIFY(q.message.endsWith("\n" + serviceSwitch(s)->script));
        // Inside single quotes the shell has no escape, so the quotation is closed, an escaped
        // apostrophe added and a new quotation opened. The name we'ird becomes 'we'\''ird, and the
        // doubled backslash here is only C++ spelling.
        QVERIFY(q.message.endsWith("-- 'we'\\''ird name.service'"));
    }
};

// Runs the tests on a QCoreApplication, so they need no display, and nothing they call may depend
// on a QGuiApplication. The moc file is included below because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_GUILESS_MAIN(OptRowsTest)
#include "tst_optrows.moc"
