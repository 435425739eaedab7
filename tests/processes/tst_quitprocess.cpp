#include "fixtures/SignalReporter.h"
#include "processes/ForceQuit.h"
#include "processes/QuitProcess.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>
#include <csignal>
#include <memory>

using namespace vantrel;
using Owner = SignalReporter::Owner;

Q_DECLARE_METATYPE(QuitOutcome)

namespace {

// What is asked to quit in a row of the table.
enum class Target {
    pidZero,
    init,
    thisProgram,
    nobodys,        // another user's process
    turnedNobodys,  // this user's when its identity was read, another user's at the act
    reusedPid,      // the pid holds another start time than the one read with the list
    ended,          // ended and reaped since it was listed
    sleeper,        // a child of ours that ends on SIGTERM
    stubborn,       // a child of ours that catches SIGTERM and runs on
};

// How the row's child fares.
enum class Fate {
    none,         // there is no child of the test
    untouched,    // nothing reached it, and it still runs
    caughtTerm,   // SIGTERM reached it, and it still runs
    endedByTerm,  // SIGTERM ended it
    endedByKill,  // SIGKILL ended it
};

}  // namespace

// The contract of ending a process: what is refused, what counts as gone, and what each way
// sends, on real children of the test.
class QuitProcessTest : public QObject {
    Q_OBJECT

    // The row's process: the identity acted on, and the child behind it, if any.
    struct Subject {
        platform::ProcessIdentity id;
        std::unique_ptr<SignalReporter> reporter;
        std::unique_ptr<QProcess> sleeper;
    };

    static bool make(Target target, Subject& s) {
        switch (target) {
        case Target::pidZero: s.id = {0, 0}; return true;
        case Target::init: s.id = platform::processIdentity(1).value_or(platform::ProcessIdentity{1, 0}); return true;
        case Target::thisProgram: s.id = *platform::processIdentity(platform::ownPid()); return true;
        case Target::sleeper:
        case Target::ended: {
            s.sleeper = std::make_unique<QProcess>();
            s.sleeper->start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
            if (!s.sleeper->waitForStarted()) return false;
            s.id = *platform::processIdentity(int(s.sleeper->processId()));
            if (target == Target::sleeper) return true;
            s.sleeper->kill();
            const bool ended = s.sleeper->waitForFinished(vantrel::test::patienceMs);
            s.sleeper.reset();
            return ended;
        }
        default: break;
        }
        s.reporter = std::make_unique<SignalReporter>();
        const Owner owner = target == Target::nobodys         ? Owner::nobody
                            : target == Target::turnedNobodys ? Owner::nobodyLater
                                                              : Owner::us;
        if (!s.reporter->start(owner)) return false;
        s.id = s.reporter->identity();  // as a list would have read it
        if (target == Target::reusedPid) s.id.startTime += 1;
        return target != Target::turnedNobodys || s.reporter->turnNobody();
    }

private Q_SLOTS:
    void initTestCase() {
        // Without a display no window can be asked: the signals are what is seen.
        qunsetenv("DISPLAY");
        QVERIFY2(::geteuid() == 0, "another user's process is started as root");
    }

    void contract_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QuitOutcome>("outcome");
        QTest::addColumn<Fate>("fate");
        const struct {
            const char* name;
            Target target;
            QuitOutcome quit;
            Fate quitFate;
            QuitOutcome force;
            Fate forceFate;
        } rows[] = {
            {"pid 0", Target::pidZero, QuitOutcome::refused, Fate::none, QuitOutcome::refused, Fate::none},
            {"pid 1", Target::init, QuitOutcome::refused, Fate::none, QuitOutcome::refused, Fate::none},
            {"this program", Target::thisProgram, QuitOutcome::refused, Fate::none, QuitOutcome::refused, Fate::none},
            {"another user's", Target::nobodys, QuitOutcome::refused, Fate::untouched, QuitOutcome::refused,
             Fate::untouched},
            {"another user's since the list", Target::turnedNobodys, QuitOutcome::refused, Fate::untouched,
             QuitOutcome::refused, Fate::untouched},
            {"reused pid", Target::reusedPid, QuitOutcome::gone, Fate::untouched, QuitOutcome::gone, Fate::untouched},
            {"ended", Target::ended, QuitOutcome::gone, Fate::none, QuitOutcome::gone, Fate::none},
            {"ours", Target::sleeper, QuitOutcome::terminated, Fate::endedByTerm, QuitOutcome::killed,
             Fate::endedByKill},
            {"ours, catching SIGTERM", Target::stubborn, QuitOutcome::terminated, Fate::caughtTerm, QuitOutcome::killed,
             Fate::endedByKill},
        };
        for (const auto& r : rows) {
            QTest::addRow("quit: %s", r.name) << r.target << false << r.quit << r.quitFate;
            QTest::addRow("force: %s", r.name) << r.target << true << r.force << r.forceFate;
        }
    }
    void contract() {
        QFETCH(Target, target);
        QFETCH(bool, force);
        QFETCH(QuitOutcome, outcome);
        QFETCH(Fate, fate);
        Subject s;
        QVERIFY(make(target, s));
        QCOMPARE(force ? forceQuit(s.id) : askToQuit(s.id), outcome);
        switch (fate) {
        case Fate::none: break;
        case Fate::untouched: QCOMPARE(s.reporter->finish(), QByteArray("done\n")); break;
        case Fate::caughtTerm: QCOMPARE(s.reporter->finish(), QByteArray("term\ndone\n")); break;
        case Fate::endedByTerm:
        case Fate::endedByKill: {
            QProcess& child = s.sleeper ? *s.sleeper : s.reporter->process;
            QVERIFY(child.waitForFinished(vantrel::test::patienceMs));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(child.exitCode(), fate == Fate::endedByTerm ? SIGTERM : SIGKILL);
            break;
        }
        }
    }

    // Several processes of one application: when one may not be asked, none is.
    void oneRefusedAsksNone() {
        SignalReporter ours, theirs;
        QVERIFY(ours.start());
        QVERIFY(theirs.start(Owner::nobody));
        QCOMPARE(askToQuit({ours.identity(), theirs.identity()}), QuitOutcome::refused);
        QCOMPARE(ours.finish(), QByteArray("done\n"));
        QCOMPARE(theirs.finish(), QByteArray("done\n"));
    }
};

QTEST_GUILESS_MAIN(QuitProcessTest)
#include "tst_quitprocess.moc"
