#include "platform/tasks/ParallelFor.h"
#include "platform/tasks/Tasks.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QtTest>
#include <atomic>
#include <stdexcept>
#include <condition_variable>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace vantrel;

using namespace std::chrono_literals;

namespace {

// A pool, an owner on this thread and one slot of it; destroyed slot first, pool last.
struct Fixture {
    platform::TaskPool pool;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    std::optional<platform::TaskSlot> slot{std::in_place, pool, owner.get()};
};

// Holds a task until its stop is requested; false when none came within ten seconds.
bool waitForStop(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait_for(lock, stop, 10s, [] { return false; });
    return stop.stop_requested();
}

// Stops every task, lets it end and runs every delivery queued on this thread: nothing can
// arrive after this.
[[nodiscard]] bool settle(platform::TaskPool& pool) {
    if (!pool.shutdown(10s)) return false;
    QCoreApplication::sendPostedEvents();
    return true;
}

// Waits, without running this thread's events, until the task holding the other end of
// `held` has been destroyed: by then it has ended and queued what it delivers.
[[nodiscard]] bool ended(const std::weak_ptr<int>& held) {
    QDeadlineTimer limit(vantrel::test::patience);
    while (!held.expired()) {
        if (limit.hasExpired()) return false;
        std::this_thread::yield();
    }
    return true;
}

// The scheduling policy of the calling thread, from /proc: 0 normal, 5 idle.
int schedulingPolicy() {
    QFile stat(QStringLiteral("/proc/thread-self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 38 ? fields.at(38).toInt() : -1;  // field 41, counted from the state (field 3)
}

}  // namespace

class TasksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every earlier request is stopped when a newer one starts, and only the newest
    // delivers, though the earlier ones return results too; their late ends leave the
    // newest one running.
    void newestRequestWins_data() {
        QTest::addColumn<int>("requests");
        QTest::newRow("two") << 2;
        QTest::newRow("five") << 5;
    }
    void newestRequestWins() {
        QFETCH(int, requests);
        Fixture f;
        auto delivered = std::make_shared<QList<int>>();
        auto started = std::make_shared<QSemaphore>();
        auto go = std::make_shared<QSemaphore>();
        std::vector<std::weak_ptr<int>> earlier;
        for (int i = 1; i <= requests; ++i) {
            const bool newest = i == requests;
            auto held = std::make_shared<int>();
            if (!newest) earlier.push_back(held);
            f.slot->start(
                [i, newest, started, go, held = std::move(held)](std::stop_token stop) {
                    started->release();
                    if (newest) return go->tryAcquire(1, vantrel::test::patienceMs) ? i : 0;
                    return waitForStop(stop) ? i : 0;
                },
                [delivered](int result) { *delivered << result; });
            QCOMPARE(f.slot->generation(), quint64(i));
            QVERIFY(f.slot->running());
            QVERIFY(started->tryAcquire(1, vantrel::test::patienceMs));  // running, not merely queued, when superseded
        }
        for (const std::weak_ptr<int>& task : earlier) QVERIFY(ended(task));
        QCoreApplication::sendPostedEvents();  // the earlier requests' results, all dropped
        QCOMPARE(*delivered, QList<int>());
        QVERIFY(f.slot->running());

        go->release();
        QTRY_COMPARE(*delivered, QList<int>{requests});
        QVERIFY(!f.slot->running());
        QVERIFY(settle(f.pool));
        QCOMPARE(*delivered, QList<int>{requests});
    }

    // A request's result is dropped once the request is no longer current, whether the task
    // is still running (it is then asked to stop) or its result is already queued.
    void resultDropped_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> none;
        for (const bool queued : {false, true}) {
            const char* when = queued ? "with its result queued" : "while running";
            QTest::addRow("superseded %s", when) << "supersede" << queued << QList<int>{2};
            QTest::addRow("cancelled %s", when) << "cancel" << queued << none;
            QTest::addRow("owner destroyed %s", when) << "destroy owner" << queued << none;
            QTest::addRow("slot destroyed %s", when) << "destroy slot" << queued << none;
        }
        QTest::newRow("pool shut down while running") << "shut down" << false << none;
    }
    void resultDropped() {
        QFETCH(QString, action);
        QFETCH(bool, queued);
        QFETCH(QList<int>, expected);
        Fixture f;
        auto delivered = std::make_shared<QList<int>>();
        auto stopSeen = std::make_shared<std::atomic<bool>>(false);
        auto held = std::make_shared<int>();
        const std::weak_ptr<int> heldByTask = held;
        auto started = std::make_shared<QSemaphore>();
        f.slot->start(
            [queued, stopSeen, started, held = std::move(held)](std::stop_token stop) {
                started->release();
                if (!queued) *stopSeen = waitForStop(stop);
                return 1;
            },
            [delivered](int result) { *delivered << result; });
        if (queued)
            QVERIFY(ended(heldByTask));
        else
            QVERIFY(started->tryAcquire(1, vantrel::test::patienceMs));

        if (action == "supersede") {
            f.slot->start([](std::stop_token) { return 2; }, [delivered](int result) { *delivered << result; });
        } else if (action == "cancel") {
            f.slot->cancel();
            QVERIFY(!f.slot->running());
            QCOMPARE(f.slot->generation(), quint64(2));
        } else if (action == "destroy owner") {
            f.owner.reset();
        } else if (action == "destroy slot") {
            f.slot.reset();
        } else if (action == "shut down") {
            QVERIFY(f.pool.shutdown(10s));
        }
        if (!queued) QTRY_VERIFY(stopSeen->load());
        QTRY_COMPARE(*delivered, expected);  // the newer request's result, when there is one
        QVERIFY(settle(f.pool));
        QCOMPARE(*delivered, expected);
        if (f.slot) QVERIFY(!f.slot->running());
    }

    // A work that throws ends its own request, not the program: the owner is told of the
    // failure on its thread instead of a result, the slot stops running, and the pool runs
    // the next request. An exception inside a parallel loop (on a helper thread or the
    // task's) fails the task the same way; a superseded request's failure is dropped.
    void failedTaskIsReported_data() {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("what");
        QTest::newRow("out of memory") << "bad_alloc" << "std::bad_alloc";
        QTest::newRow("not a std::exception") << "int" << "unknown exception";
        QTest::newRow("in a parallel loop") << "loop" << "iteration 37";
        QTest::newRow("superseded, then failing") << "superseded" << "";
    }
    void failedTaskIsReported() {
        QFETCH(QString, thrown);
        QFETCH(QString, what);
        Fixture f;
        auto failures = std::make_shared<QStringList>();
        auto delivered = std::make_shared<QList<int>>();
        f.slot->onFailure([failures](const QString& text) { *failures << text; });
        auto go = std::make_shared<QSemaphore>();
        f.slot->start(
            [thrown, go](std::stop_token) -> int {
                if (thrown == "bad_alloc") throw std::bad_alloc();
                if (thrown == "int") throw 7;
                if (thrown == "loop") {
                    platform::parallelFor(200, [](int i) {
                        if (i == 37) throw std::runtime_error("iteration 37");
                    });
                    return 1;
                }
                if (!go->tryAcquire(1, 10000)) return 0;
                throw std::runtime_error("late");
            },
            [delivered](int result) { *delivered << result; });
        if (thrown == "superseded") {
            f.slot->start([](std::stop_token) { return 2; }, [delivered](int result) { *delivered << result; });
            go->release();
            QTRY_VERIFY_WITH_TIMEOUT(!f.slot->running(), 60000);
            QVERIFY(settle(f.pool));
            QCOMPARE(*delivered, QList<int>{2});
            QCOMPARE(*failures, QStringList());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!failures->isEmpty(), 60000);
        QCOMPARE(*failures, QStringList{what});
        QVERIFY(!f.slot->running());
        f.slot->start([](std::stop_token) { return 3; }, [delivered](int result) { *delivered << result; });
        QTRY_VERIFY_WITH_TIMEOUT(!delivered->isEmpty(), 60000);
        QVERIFY(settle(f.pool));
        QCOMPARE(*delivered, QList<int>{3});
        QCOMPARE(failures->size(), 1);
    }

    // Progress reaches the owner while the task runs; once the request is superseded, its
    // progress is dropped, even what was already queued, and the newer request's progress
    // and result arrive in order.
    void progressFollowsTheCurrentRequest() {
        Fixture f;
        auto log = std::make_shared<QStringList>();
        const auto progress = [log](int p) { *log << QStringLiteral("progress %1").arg(p); };
        const auto done = [log](int r) { *log << QStringLiteral("done %1").arg(r); };
        auto go = std::make_shared<QSemaphore>();
        auto reported = std::make_shared<QSemaphore>();
        f.slot->start(
            [go, reported](std::stop_token stop, const std::function<void(int)>& report) {
                report(1);
                if (!go->tryAcquire(1, vantrel::test::patienceMs)) return 0;
                report(2);
                reported->release();
                waitForStop(stop);
                report(3);
                return 4;
            },
            progress, done);
        QTRY_COMPARE(*log, QStringList{"progress 1"});
        go->release();
        QVERIFY(reported->tryAcquire(1, vantrel::test::patienceMs));  // "progress 2" is queued, not yet shown

        f.slot->start(
            [](std::stop_token, const std::function<void(int)>& report) {
                report(10);
                report(11);
                return 12;
            },
            progress, done);
        const QStringList expected{"progress 1", "progress 10", "progress 11", "done 12"};
        QTRY_COMPARE(*log, expected);
        QVERIFY(settle(f.pool));
        QCOMPARE(*log, expected);
    }

    // The work runs on a worker thread at the slot's priority, the result comes back on the
    // owner's thread, and later tasks of normal priority do not inherit a lowered thread.
    void threadsAndPriority_data() {
        QTest::addColumn<int>("priorityValue");
        QTest::addColumn<int>("policy");  // 0: normal scheduling, 5: idle
        QTest::newRow("normal") << int(QThread::NormalPriority) << 0;
        QTest::newRow("low") << int(QThread::LowPriority) << 0;
        QTest::newRow("idle") << int(QThread::IdlePriority) << 5;
    }
    void threadsAndPriority() {
        QFETCH(int, priorityValue);
        QFETCH(int, policy);
        const auto priority = static_cast<QThread::Priority>(priorityValue);
        platform::TaskPool pool;
        QObject owner;
        platform::TaskSlot slot(pool, &owner, priority);
        struct Seen {
            QThread* thread = nullptr;
            QThread::Priority priority = QThread::InheritPriority;
            int policy = -1;
        };
        std::optional<Seen> work;
        QThread* doneThread = nullptr;
        slot.start(
            [](std::stop_token) {
                return Seen{QThread::currentThread(), QThread::currentThread()->priority(), schedulingPolicy()};
            },
            [&](Seen seen) {
                work = seen;
                doneThread = QThread::currentThread();
            });
        QTRY_VERIFY(work.has_value());
        QVERIFY(work->thread != owner.thread());
        QCOMPARE(doneThread, owner.thread());
        QCOMPARE(work->priority, priority);
        QCOMPARE(work->policy, policy);

        // More normal tasks than threads, each started when the previous one delivered: each
        // finds normal scheduling, whichever thread it lands on.
        platform::TaskSlot normal(pool, &owner);
        const qsizetype tasks = 2 * std::max(2, QThread::idealThreadCount());
        QList<int> policies;
        std::function<void()> next = [&] {
            normal.start([](std::stop_token) { return schedulingPolicy(); },
                         [&](int p) {
                             policies << p;
                             if (policies.size() < tasks) next();
                         });
        };
        next();
        QTRY_COMPARE(policies.size(), tasks);
        QCOMPARE(policies, QList<int>(tasks, 0));
    }

    // Shutting down asks every task to stop, and waits no longer than its bound for those
    // that do not; afterwards the pool starts nothing.
    void shutdownIsBounded_data() {
        QTest::addColumn<bool>("honoursStop");
        QTest::newRow("tasks honour their stop") << true;
        QTest::newRow("a task ignores its stop") << false;
    }
    void shutdownIsBounded() {
        QFETCH(bool, honoursStop);
        platform::TaskPool pool;
        auto started = std::make_shared<std::atomic<int>>(0);
        auto release = std::make_shared<QSemaphore>();
        for (int i = 0; i < 2; ++i) {
            const bool stubborn = !honoursStop && i == 1;
            QVERIFY(pool.start(std::stop_source(), [=](std::stop_token stop) {
                ++*started;
                if (stubborn)
                    release->tryAcquire(1, 60000);
                else
                    waitForStop(stop);
            }));
        }
        QTRY_COMPARE(started->load(), 2);

        const std::chrono::milliseconds bound = 300ms;
        QElapsedTimer clock;
        clock.start();
        const bool allEnded = pool.shutdown(bound);
        const qint64 took = clock.elapsed();
        release->release();
        QCOMPARE(allEnded, honoursStop);
        if (!honoursStop) QVERIFY2(took >= bound.count() - 10, qPrintable(QString::number(took)));
        QVERIFY2(took < bound.count() + 2000, qPrintable(QString::number(took)));

        // Closed: neither a task nor a slot's request runs, and the slot is not left running.
        auto ran = std::make_shared<std::atomic<bool>>(false);
        std::stop_source late;
        QVERIFY(!pool.start(late, [ran](std::stop_token) { *ran = true; }));
        QVERIFY(late.stop_requested());
        QObject owner;
        platform::TaskSlot slot(pool, &owner);
        slot.start([ran](std::stop_token) { return *ran = true; }, [ran](bool) { *ran = true; });
        QVERIFY(!slot.running());
        QVERIFY(settle(pool));
        QVERIFY(!ran->load());
    }

    // Shutting down asks every task to stop, whatever its owner, slot or priority, before
    // it waits for any of them: here each task ends only once all of them have been asked,
    // so a pool that waited for one before asking the next would hold up to its bound. The
    // bound is long because a loaded machine can starve the idle-priority task for seconds.
    void shutdownStopsAllBeforeWaiting() {
        platform::TaskPool pool;
        QObject first, second;
        std::vector<std::unique_ptr<platform::TaskSlot>> slots;
        for (QObject* owner : {&first, &second})
            for (const auto priority : {QThread::IdlePriority, QThread::LowPriority, QThread::NormalPriority})
                slots.push_back(std::make_unique<platform::TaskSlot>(pool, owner, priority));
        const int tasks = int(slots.size());
        auto started = std::make_shared<QSemaphore>();
        auto asked = std::make_shared<std::atomic<int>>(0);
        auto ended = std::make_shared<std::atomic<int>>(0);
        auto gaveUp = std::make_shared<std::atomic<int>>(0);  // ended before all were asked
        auto delivered = std::make_shared<std::atomic<bool>>(false);
        for (const auto& slot : slots)
            slot->start(
                [started, asked, ended, gaveUp, tasks](std::stop_token stop) {
                    const std::stop_callback count(stop, [asked] { ++*asked; });
                    started->release();
                    const QDeadlineTimer limit(60s);
                    while (asked->load() < tasks && !limit.hasExpired()) std::this_thread::yield();
                    if (asked->load() < tasks) ++*gaveUp;
                    ++*ended;
                    return 0;
                },
                [delivered](int) { *delivered = true; });
        QVERIFY(started->tryAcquire(tasks, vantrel::test::patienceMs));  // all running at once

        QVERIFY(pool.shutdown(30s));
        QCOMPARE(asked->load(), tasks);
        QCOMPARE(ended->load(), tasks);
        // No task waited out its own limit: each was let go by the last request to stop.
        QCOMPARE(gaveUp->load(), 0);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!delivered->load());
    }

    // The exit waits once: after a shutdown has waited its bound, destroying the pool asks
    // for the stops again but waits no more, though a task still ignores its stop.
    void exitWaitsOnce() {
        auto pool = std::make_unique<platform::TaskPool>();
        auto started = std::make_shared<QSemaphore>();
        auto release = std::make_shared<QSemaphore>();
        auto held = std::make_shared<int>();
        const std::weak_ptr<int> heldByTask = held;
        QVERIFY(pool->start(std::stop_source(), [started, release, held = std::move(held)](std::stop_token) {
            started->release();
            release->tryAcquire(1, 60000);
        }));
        QVERIFY(started->tryAcquire(1, vantrel::test::patienceMs));

        const std::chrono::milliseconds bound = 300ms;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!pool->shutdown(bound));
        QVERIFY2(clock.elapsed() >= bound.count() - 10, qPrintable(QString::number(clock.elapsed())));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored their stop"));
        pool.reset();  // with a bound of its own, this would wait exitBound more
        const qint64 took = clock.elapsed();
        release->release();
        QVERIFY2(took < bound.count() + 1000, qPrintable(QString::number(took)));
        QVERIFY(ended(heldByTask));
    }

    // Many models share the pool: one of them going, with its slot, stops its own request
    // and returns at once, though the task ignores its stop; the other models' requests
    // carry on and deliver, and the pool still starts new work.
    void modelGoesBeforeThePool_data() {
        QTest::addColumn<bool>("slotFirst");
        QTest::newRow("owner destroyed") << false;
        QTest::newRow("slot destroyed, then its owner") << true;
    }
    void modelGoesBeforeThePool() {
        QFETCH(bool, slotFirst);
        platform::TaskPool pool;
        auto gone = std::make_unique<QObject>();
        auto goneSlot = std::make_unique<platform::TaskSlot>(pool, gone.get());
        QObject staying;
        platform::TaskSlot stayingSlot(pool, &staying);
        auto started = std::make_shared<QSemaphore>();
        auto release = std::make_shared<QSemaphore>();
        auto stopSeen = std::make_shared<std::atomic<bool>>(false);
        auto held = std::make_shared<int>();
        const std::weak_ptr<int> heldByTask = held;
        auto delivered = std::make_shared<QStringList>();
        goneSlot->start(
            [started, release, stopSeen, held = std::move(held)](std::stop_token stop) {
                started->release();
                release->tryAcquire(1, 60000);  // ignores its stop until released
                *stopSeen = stop.stop_requested();
                return QStringLiteral("gone");
            },
            [delivered](const QString& r) { *delivered << r; });
        stayingSlot.start(
            [started, release](std::stop_token) {
                started->release();
                return release->tryAcquire(1, 60000) ? QStringLiteral("staying") : QString();
            },
            [delivered](const QString& r) { *delivered << r; });
        QVERIFY(started->tryAcquire(2, vantrel::test::patienceMs));

        QElapsedTimer clock;
        clock.start();
        if (slotFirst) goneSlot.reset();
        gone.reset();
        goneSlot.reset();
        QVERIFY2(clock.elapsed() < vantrel::test::patienceMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!heldByTask.expired());  // still running: nothing waited for it

        release->release(2);
        QTRY_COMPARE(*delivered, QStringList{"staying"});
        QVERIFY(ended(heldByTask));
        QVERIFY(stopSeen->load());
        stayingSlot.start([](std::stop_token) { return QStringLiteral("later"); },
                          [delivered](const QString& r) { *delivered << r; });
        QTRY_COMPARE(*delivered, (QStringList{"staying", "later"}));
        QVERIFY(settle(pool));
        QCOMPARE(*delivered, (QStringList{"staying", "later"}));
    }

    // A pool destroyed while a task ignores its stop returns after its exit bound, and the
    // task later ends on its own thread without touching the pool or the slot.
    void destroyedPoolLeavesStubbornTaskBehind() {
        auto started = std::make_shared<QSemaphore>();
        auto release = std::make_shared<QSemaphore>();
        auto held = std::make_shared<int>();
        const std::weak_ptr<int> heldByTask = held;
        auto delivered = std::make_shared<std::atomic<bool>>(false);
        QElapsedTimer clock;
        {
            platform::TaskPool pool;
            QObject owner;
            platform::TaskSlot slot(pool, &owner);
            slot.start(
                [started, release, held = std::move(held)](std::stop_token) {
                    started->release();
                    return release->tryAcquire(1, 60000);
                },
                [delivered](bool) { *delivered = true; });
            QVERIFY(started->tryAcquire(1, vantrel::test::patienceMs));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored their stop"));
            clock.start();
        }
        const qint64 took = clock.elapsed();
        QVERIFY2(took < platform::TaskPool::exitBound.count() + 2000, qPrintable(QString::number(took)));
        release->release();
        QVERIFY(ended(heldByTask));
        QCoreApplication::sendPostedEvents();
        QVERIFY(!delivered->load());
    }
};

QTEST_GUILESS_MAIN(TasksTest)
#include "tst_tasks.moc"
