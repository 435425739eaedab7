#include "fixtures/EnvScope.h"
#include "platform/system/SystemdUnits.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vantrel;

class SystemdUnitsTest : public QObject {
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& data) {
        if (!QDir().mkpath(QFileInfo(path).path())) return false;
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

private Q_SLOTS:
    // Only regular, non-empty "*.service" files are jobs: an alias and a mask are links,
    // an empty file is a mask too, "*.wants" holds the links that enable, timers and
    // sockets are other kinds of unit, and the ending is exact in case.
    void listsRegularServiceFiles() {
        EnvScope env;
        const QString dir = env.system() + "/etc/systemd/system";
        QVERIFY(write(dir + "/b.service", "[Service]\nExecStart=/bin/true\n"));
        QVERIFY(write(dir + "/a.service", "[Service]\nExecStart=/bin/true\n"));
        QVERIFY(write(dir + "/empty-mask.service", ""));
        QVERIFY(write(dir + "/a.timer", "[Timer]\n"));
        QVERIFY(write(dir + "/UPPER.SERVICE", "[Service]\n"));
        QVERIFY(QFile::link(dir + "/a.service", dir + "/alias.service"));
        QVERIFY(QFile::link("/dev/null", dir + "/masked.service"));
        QVERIFY(QDir().mkpath(dir + "/default.target.wants"));
        QVERIFY(QFile::link(dir + "/a.service", dir + "/default.target.wants/a.service"));
        QVERIFY(QDir().mkpath(dir + "/dir.service"));

        QCOMPARE(platform::unitFolder(platform::UnitScope::system), dir);
        QCOMPARE(platform::unitFolder(platform::UnitScope::session), env.system() + "/etc/systemd/user");
        const auto files = platform::serviceUnitFiles(dir);
        QStringList names;
        for (const auto& f : files) {
            names << f.name;
            QCOMPARE(f.path, dir + "/" + f.name);
        }
        QCOMPARE(names, QStringList({"a.service", "b.service"}));
        QVERIFY(platform::serviceUnitFiles(dir + "/missing").isEmpty());
    }

    void parsesEnabledStates_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("one per unit") << QByteArray("enabled\ndisabled\nstatic\n") << true
                                      << QStringList{"enabled", "disabled", "static"};
        QTest::newRow("no final line feed") << QByteArray("masked\nindirect\ngenerated") << true
                                            << QStringList{"masked", "indirect", "generated"};
        QTest::newRow("a line missing") << QByteArray("enabled\ndisabled\n") << false << QStringList();
        QTest::newRow("nothing") << QByteArray() << false << QStringList();
        QTest::newRow("a message") << QByteArray("Failed to connect to bus: No medium found\n\n\n") << false
                                   << QStringList();
    }
    void parsesEnabledStates() {
        QFETCH(QByteArray, output);
        QFETCH(bool, known);
        QFETCH(QStringList, states);
        const QStringList units{"a.service", "b.service", "c.service"};
        const auto parsed = platform::parseEnabledStates(units, output);
        QCOMPARE(parsed.has_value(), known);
        if (!known) return;
        for (int i = 0; i < units.size(); ++i) QCOMPARE(parsed->value(units[i]), states[i]);
    }

    // One call per manager, names after "--", errors kept out of the states; a query that
    // cannot run gives unknown states, never "enabled".
    void asksTheManagerOnce() {
        EnvScope env;
        QList<QStringList> calls;
        bool discarded = false;
        int status = 1;  // is-enabled ends with 1 when no unit is enabled
        env.runner([&](const QString& tool, const QStringList& args, bool discardErrors) {
            calls << (QStringList{tool} + args);
            discarded = discardErrors;
            return platform::RawProcessResult{status, "disabled\nstatic\n", false, false};
        });
        const auto states = platform::unitEnabledStates(true, {"-x.service", "b.service"});
        QVERIFY(states);
        QCOMPARE(states->value("-x.service"), QStringLiteral("disabled"));
        QCOMPARE(states->value("b.service"), QStringLiteral("static"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0], QStringList({"/usr/bin/systemctl", "--user", "--no-pager", "is-enabled", "--",
                                        "-x.service", "b.service"}));
        QVERIFY(discarded);

        QVERIFY(platform::unitEnabledStates(false, {}).has_value());  // nothing asked
        QCOMPARE(calls.size(), 1);

        status = -1;  // cannot start
        QVERIFY(!platform::unitEnabledStates(false, {"-x.service", "b.service"}));
        QCOMPARE(calls.last().mid(0, 4), QStringList({"/usr/bin/systemctl", "--no-pager", "is-enabled", "--"}));
    }

    void parsesMainPids() {
        const QByteArray output = "Id=a.service\nMainPID=4242\nActiveState=active\n\n"
                                  "Id=b.service\nMainPID=0\nActiveState=inactive\n\n"
                                  "MainPID=77\nActiveState=active\nId=c.service\n\n"
                                  "Id=d.service\nMainPID=99\nActiveState=failed\n";
        const auto pids = platform::parseMainPids(output);
        QCOMPARE(pids.size(), 2);
        QCOMPARE(pids.value("a.service"), qint64(4242));
        QCOMPARE(pids.value("c.service"), qint64(77));
    }

    void switchCommands_data() {
        QTest::addColumn<int>("scope");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("sudo");
        const QString unit = "it's; a.service";
        QTest::newRow("user off") << int(platform::UnitScope::user) << false
                                  << QStringList{"/usr/bin/systemctl", "--user", "disable", "--now", "--", unit}
                                  << "systemctl --user disable --now -- 'it'\\''s; a.service'";
        QTest::newRow("session on") << int(platform::UnitScope::session) << true
                                    << QStringList{"/usr/bin/pkexec", "/usr/bin/systemctl", "--global", "enable", "--",
                                                   unit}
                                    << "sudo systemctl --global enable -- 'it'\\''s; a.service'";
        QTest::newRow("system off") << int(platform::UnitScope::system) << false
                                    << QStringList{"/usr/bin/pkexec", "/usr/bin/systemctl", "disable", "--now", "--",
                                                   unit}
                                    << "sudo systemctl disable --now -- 'it'\\''s; a.service'";
    }
    void switchCommands() {
        QFETCH(int, scope);
        QFETCH(bool, enable);
        QFETCH(QStringList, command);
        QFETCH(QString, sudo);
        const QString unit = "it's; a.service";
        const auto c = platform::unitSwitchCommand(platform::UnitScope(scope), unit, enable);
        QCOMPARE(QStringList{c.tool} + c.args, command);
        QCOMPARE(platform::unitSudoCommand(platform::UnitScope(scope), unit, enable), sudo);
    }

    void pkexecStatuses_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("declined");
        QTest::newRow("dismissed") << 126 << true;
        QTest::newRow("not authorised") << 127 << true;
        QTest::newRow("ran") << 0 << false;
        QTest::newRow("command failed") << 1 << false;
        QTest::newRow("cannot start") << -1 << false;
    }
    void pkexecStatuses() {
        QFETCH(int, status);
        QFETCH(bool, declined);
        QCOMPARE(platform::pkexecDeclined(status), declined);
    }

    void stateSwitchable_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("switchable");
        for (const char* s : {"enabled", "disabled"}) QTest::newRow(s) << QString(s) << true;
        for (const char* s : {"static", "indirect", "generated", "transient", "masked", "alias", "linked",
                              "enabled-runtime", ""})
            QTest::newRow(s) << QString(s) << false;
    }
    void stateSwitchable() {
        QFETCH(QString, state);
        QFETCH(bool, switchable);
        QCOMPARE(platform::unitStateSwitchable(state), switchable);
    }
};

QTEST_GUILESS_MAIN(SystemdUnitsTest)
#include "tst_systemdunits.moc"
