/*
 * Checks how systemd unit listings, unit files, enabled states and switch commands are handled,
 * without a real manager being asked. The parser tests feed fixed bytes in table rows to pure
 * functions. The tests that would start systemctl put a lambda into EnvScope that records the call
 * and returns a prepared result, so both the command line and the reading of its answer can be
 * compared. The lambdas hold their counters and status by reference, so a test can change the
 * status between two calls. Files are written below the fixture's own system and home folders, and
 * each test builds a new EnvScope before its first call to the platform code.
 */
#include "fixtures/EnvScope.h"
#include "platform/system/SystemdUnits.h"
#include "platform/system/UnitFileList.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vantrel;

class SystemdUnitsTest : public QObject {
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& data) {
        // QFile does not create missing parent folders, so they are made first; mkpath also
        // succeeds when they already exist.
        if (!QDir().mkpath(QFileInfo(path).path())) return false;
        QFile f(path);
        // A short write counts as a failure, so a test cannot go on with half a fixture. The file
        // is closed, and so flushed, when f leaves scope, before the caller looks at it.
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

private Q_SLOTS:
    // The manager's listing is believed only as an array of objects with text fields; odd
    // entries are dropped, anything else is no answer.
    void parsesTheUnitListing_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("units");  // "name state"
        // The null preset must not make an entry odd, and a template name such as "getty@.service"
        // has to pass the name check.
        QTest::newRow("systemd 252") << QByteArray("[{\"unit_file\":\"apt-daily.service\",\"state\":\"static\",\"preset\":null},"
                                                   "{\"unit_file\":\"getty@.service\",\"state\":\"enabled\",\"preset\":\"enabled\"},"
                                                   "{\"unit_file\":\"x.service\",\"state\":\"enabled-runtime\",\"preset\":null}]")
                                     << true
                                     << QStringList{"apt-daily.service static", "getty@.service enabled",
                                                    "x.service enabled-runtime"};
        QTest::newRow("empty") << QByteArray("[]") << true << QStringList();
        // Each entry but the last breaks one rule: not an object (twice), a name that is no text,
        // no state, a slash in the name, a space in the name, a type other than service, and a
        // state with characters beyond those of a state word. The last one shows that reading goes
        // on after the bad ones.
        QTest::newRow("odd entries dropped")
            << QByteArray("[1,\"a\",{\"unit_file\":5,\"state\":\"enabled\"},{\"unit_file\":\"a.service\"},"
                          "{\"unit_file\":\"../b.service\",\"state\":\"enabled\"},{\"unit_file\":\"c d.service\",\"state\":\"x\"},"
                          "{\"unit_file\":\"e.socket\",\"state\":\"enabled\"},{\"unit_file\":\"f.service\",\"state\":\"Enabled; rm\"},"
                          "{\"unit_file\":\"g.service\",\"state\":\"disabled\"}]")
            << true << QStringList{"g.service disabled"};
        // This row and the next two give no value at all, which differs from the "empty" row:
        // there the manager did answer, with zero units.
        QTest::newRow("a message") << QByteArray("Failed to connect to bus: No medium found\n") << false << QStringList();
        QTest::newRow("cut off") << QByteArray("[{\"unit_file\":\"a.service\",\"state\":\"enab") << false << QStringList();
        QTest::newRow("an object") << QByteArray("{\"unit_file\":\"a.service\",\"state\":\"enabled\"}") << false
                                   << QStringList();
        // The loop runs to i == maxListedUnits inclusive, so the array has one object more than
        // the limit; with a limit of 3 it would hold 4. The objects are empty and would just be
        // dropped one by one, so it is their number that turns the answer into none.
        QByteArray many = "[";
        for (qsizetype i = 0; i <= platform::maxListedUnits; ++i) many += i ? ",{}" : "{}";
        QTest::newRow("too many") << many + "]" << false << QStringList();
    }
    void parsesTheUnitListing() {
        QFETCH(QByteArray, json);
        QFETCH(bool, answer);
        QFETCH(QStringList, units);
        const auto parsed = platform::parseUnitFileList(json);
        QCOMPARE(parsed.has_value(), answer);
        // Without a value there is no list to compare, and dereferencing the optional would be
        // undefined.
        if (!parsed) return;
        QStringList got;
        for (const auto& u : *parsed) got << u.name + " " + u.state;
        QCOMPARE(got, units);
    }

    // The unit's file is the first entry of that name in the manager's folders, a link too;
    // the user's own folder comes first for the user's manager.
    void findsTheUnitFile() {
        EnvScope env;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.home() + "/.config"));
        // The two folders are named because both hold a b.service below, and the order between
        // them decides which one is found.
        const QString etc = env.system() + "/etc/systemd/system", lib = env.system() + "/usr/lib/systemd/system";
        QVERIFY(write(lib + "/a.service", "[Service]\n"));
        QVERIFY(write(lib + "/b.service", "[Service]\n"));
        QVERIFY(QDir().mkpath(etc));
        // The expected path is that of the link and not its target, so a masked unit is reported
        // where the mask lies and the file in usr/lib stays hidden behind it.
        QVERIFY(QFile::link("/dev/null", etc + "/b.service"));  // masked
        // This unit is in neither etc nor usr/lib, so the search has to go on to the /lib folder
        // to find it.
        QVERIFY(write(env.system() + "/lib/systemd/system/c.service", "[Service]\n"));
        // The same name is in the packaged user folder and in the user's own one; the lookup below
        // must return the second.
        QVERIFY(write(env.system() + "/usr/lib/systemd/user/d.service", "[Service]\n"));
        QVERIFY(write(env.home() + "/.config/systemd/user/d.service", "[Service]\n"));
        QCOMPARE(platform::unitFilePath(false, "a.service"), lib + "/a.service");
        QCOMPARE(platform::unitFilePath(false, "b.service"), etc + "/b.service");
        QCOMPARE(platform::unitFilePath(false, "c.service"), env.system() + "/lib/systemd/system/c.service");
        QCOMPARE(platform::unitFilePath(true, "d.service"), env.home() + "/.config/systemd/user/d.service");
        // The file d.service exists, but just in folders of the user's manager, so the system
        // manager's lookup must come back empty.
        QVERIFY(platform::unitFilePath(false, "d.service").isEmpty());
        // Joined to the folder, this name would lead back to the existing a.service. The empty
        // result therefore comes from refusing the name and not from a missing file.
        QVERIFY(platform::unitFilePath(false, "../system/a.service").isEmpty());
        qunsetenv("XDG_CONFIG_HOME");
    }

    // One listing call per manager, JSON asked; a manager that does not answer lists nothing.
    void listsThroughSystemctl() {
        EnvScope env;
        QList<QStringList> calls;
        int status = 0;
        // The tool is put in front of its arguments, so one list comparison covers the program
        // path, the options and their order.
        env.runner([&](const QString& tool, const QStringList& args, bool) {
            calls << (QStringList{tool} + args);
            return platform::RawProcessResult{status, "[{\"unit_file\":\"a.service\",\"state\":\"static\"}]", false, false};
        });
        const auto units = platform::listServiceUnits(true);
        QVERIFY(units.listed());
        QCOMPARE(units.units.size(), 1);
        QCOMPARE(calls.last(), QStringList({"/usr/bin/systemctl", "--user", "--no-pager", "--output=json",
                                            "list-unit-files", "--type=service"}));
        // The runner still returns the same valid JSON, so the exit status alone must turn the
        // answer into noAnswer.
        status = 1;  // "Failed to connect to bus"
        QCOMPARE(platform::listServiceUnits(false).outcome, platform::UnitListing::Outcome::noAnswer);
        // The system manager gets no option of its own: the place after the program, "--user" in
        // the first call, now holds "--no-pager".
        QCOMPARE(calls.last()[1], QStringLiteral("--no-pager"));
    }

    // A query within a read takes no more than the time left before the read's end, at
    // most its own limit, and none is started once the end has passed.
    void queryTimeIsCapped_data() {
        QTest::addColumn<qint64>("leftMs");  // before the read's end; -1: no read
        QTest::addColumn<qint64>("limitMs");  // -1: not started
        QTest::newRow("no read") << qint64(-1) << qint64(15000);
        QTest::newRow("plenty left") << qint64(60000) << qint64(15000);
        QTest::newRow("some left") << qint64(2500) << qint64(2500);
        QTest::newRow("none left") << qint64(0) << qint64(-1);
    }
    void queryTimeIsCapped() {
        QFETCH(qint64, leftMs);
        QFETCH(qint64, limitMs);
        EnvScope env;
        // The clock stands still at 100 hours, so the time left is exactly leftMs and the results
        // can be compared without a tolerance.
        const std::chrono::nanoseconds now = std::chrono::hours(100);
        env.monotonic([now] { return now; });
        // A negative leftMs is the table's mark for a query outside any read and becomes the
        // special end value. With 2500 the end is 100 h + 2.5 s, which leaves 2500 ms, below the
        // 15000 ms limit.
        const auto end = leftMs < 0 ? platform::noUnitReadEnd : now + std::chrono::milliseconds(leftMs);
        const auto options = platform::unitQueryOptions({}, end);
        // With 0 ms left there are no options at all, rather than options with a time limit of
        // zero.
        QCOMPARE(options.has_value(), limitMs >= 0);
        if (options) QCOMPARE(qint64(options->timeLimit.count()), limitMs);
        int calls = 0;
        env.runner([&](const QString&, const QStringList&, bool) {
            ++calls;
            return platform::RawProcessResult{0, "[]", false, false};
        });
        // The same end is passed to a whole listing. The call counter shows that a late one starts
        // no process, and its outcome is late, which callers can tell from noAnswer.
        const auto listing = platform::listServiceUnits(false, {}, end);
        QCOMPARE(calls, limitMs >= 0 ? 1 : 0);
        QCOMPARE(listing.outcome, limitMs >= 0 ? platform::UnitListing::Outcome::listed : platform::UnitListing::Outcome::late);
        // A read's end is counted from the same replaced clock: 100 h plus the 4 s given.
        QCOMPARE(platform::unitReadEnd(std::chrono::seconds(4)), now + std::chrono::seconds(4));
    }

    void parsesEnabledStates_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("one per unit") << QByteArray("enabled\ndisabled\nstatic\n") << true
                                      << QStringList{"enabled", "disabled", "static"};
        // The last state must count although no line feed ends it.
        QTest::newRow("no final line feed") << QByteArray("masked\nindirect\ngenerated") << true
                                            << QStringList{"masked", "indirect", "generated"};
        // Two lines for three units: the states carry no names, so nothing tells which unit is
        // missing and the whole answer is dropped.
        QTest::newRow("a line missing") << QByteArray("enabled\ndisabled\n") << false << QStringList();
        QTest::newRow("nothing") << QByteArray() << false << QStringList();
        // The message and two blank lines make three lines, as many as there are units. Counting
        // lines is not enough; each must also look like a state.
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
        // The pairing is by position: the first line belongs to a.service, the second to
        // b.service, and so on.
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
        // A name with a leading dash would be taken for an option if it did not come after "--".
        const auto states = platform::unitEnabledStates(true, {"-x.service", "b.service"});
        QVERIFY(states);
        QCOMPARE(states->value("-x.service"), QStringLiteral("disabled"));
        QCOMPARE(states->value("b.service"), QStringLiteral("static"));
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0], QStringList({"/usr/bin/systemctl", "--user", "--no-pager", "is-enabled", "--",
                                        "-x.service", "b.service"}));
        QVERIFY(discarded);

        // An empty list of units gives a known, empty answer, and the count below stays at 1
        // because no process was started for it.
        QVERIFY(platform::unitEnabledStates(false, {}).has_value());  // nothing asked
        QCOMPARE(calls.size(), 1);

        // The prepared output still has two good lines for two units, so the states become unknown
        // because of the status.
        status = -1;  // cannot start
        QVERIFY(!platform::unitEnabledStates(false, {"-x.service", "b.service"}));
        QCOMPARE(calls.last().mid(0, 4), QStringList({"/usr/bin/systemctl", "--no-pager", "is-enabled", "--"}));
    }

    void parsesMainPids() {
        // Blank lines separate the units and the keys come in no fixed order: c.service has its Id
        // last. b.service is left out for its process 0, d.service because it is failed although
        // it still names process 99.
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
        // The name has a quote, a semicolon and a blank, so any missing quoting would show in the
        // command text.
        const QString unit = "it's; a.service";
        // The user's own manager needs no pkexec. In the shell text the quote ends the quoted
        // part, is written escaped, and a new part begins: it's becomes 'it'\''s'.
        QTest::newRow("user off") << int(platform::UnitScope::user) << false
                                  << QStringList{"/usr/bin/systemctl", "--user", "disable", "--now", "--", unit}
                                  << "systemctl --user disable --now -- 'it'\\''s; a.service'";
        // The session row works on the units of all users with "--global" and has no "--now"; the
        // two rows that switch off do have it.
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
        // The argument list holds the name as it is, since no shell reads it; the sudo text is for
        // a shell and holds it quoted. Both must describe the same action.
        const auto c = platform::unitSwitchCommand(platform::UnitScope(scope), unit, enable);
        QCOMPARE(QStringList{c.tool} + c.args, command);
        QCOMPARE(platform::unitSudoCommand(platform::UnitScope(scope), unit, enable), sudo);
    }

    void pkexecStatuses_data() {
        // Of the five statuses only 126 counts as declined, so the one next to it, 127, must stay
        // an error.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("declined");
        QTest::newRow("dismissed") << 126 << true;
        QTest::newRow("not authorised, no agent, error") << 127 << false;
        QTest::newRow("ran") << 0 << false;
        QTest::newRow("command failed") << 1 << false;
        QTest::newRow("cannot start") << -1 << false;
    }
    void pkexecStatuses() {
        QFETCH(int, status);
        QFETCH(bool, declined);
        QCOMPARE(platform::pkexecDismissed(status), declined);
    }

    void stateSwitchable_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("switchable");
        // The state serves as the row's name as well, so a failure report shows which one it was.
        // An empty state, which says nothing about the unit, is not switchable either.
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
