#include "platform/tasks/MonotonicClock.h"
#include "processes/QuitWatch.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace vantrel;
using namespace std::chrono_literals;

// Waiting for processes to quit: told once they all have, or once the time allowed has
// passed on the monotonic clock, however many looks that took.
class QuitWatchTest : public QObject {
    Q_OBJECT

    std::shared_ptr<std::atomic<qint64>> clockNs_ = std::make_shared<std::atomic<qint64>>(1'000'000'000);

    static std::unique_ptr<QProcess> sleeper() {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        return p->waitForStarted() ? std::move(p) : nullptr;
    }

private Q_SLOTS:
    void init() {
        platform::setMonotonicClockForTesting([c = clockNs_] { return std::chrono::nanoseconds(c->load()); });
    }
    void cleanup() { platform::setMonotonicClockForTesting({}); }

    // Told once the last of them has ended, not before.
    void toldWhenAllHaveQuit() {
        const auto first = sleeper(), second = sleeper();
        QVERIFY(first && second);
        QuitWatch watch;
        watch.setPolling(10ms, 1h);
        QSignalSpy quit(&watch, &QuitWatch::quit);
        QSignalSpy timedOut(&watch, &QuitWatch::timedOut);
        watch.watch({*platform::processIdentity(int(first->processId())),
                     *platform::processIdentity(int(second->processId()))});
        first->kill();
        QVERIFY(first->waitForFinished(vantrel::test::patienceMs));
        second->kill();
        QVERIFY(quit.wait(vantrel::test::patienceMs));
        QCOMPARE(quit.size(), 1);
        QVERIFY(timedOut.isEmpty());
        QVERIFY(!watch.watching());
    }

    // The time allowed is the clock's: a process that stays is given up on at the first
    // look after the clock has passed the limit (the clock stands still otherwise).
    void givesUpByTheClock() {
        const auto stays = sleeper();
        QVERIFY(stays);
        QuitWatch watch;
        watch.setPolling(10ms, 30s);
        QSignalSpy quit(&watch, &QuitWatch::quit);
        QSignalSpy timedOut(&watch, &QuitWatch::timedOut);
        watch.watch({*platform::processIdentity(int(stays->processId()))});
        *clockNs_ += std::chrono::nanoseconds(30s).count();
        QVERIFY(timedOut.wait(vantrel::test::patienceMs));
        QVERIFY(quit.isEmpty());
        QVERIFY(!watch.watching());
        QCOMPARE(stays->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(QuitWatchTest)
#include "tst_quitwatch.moc"
