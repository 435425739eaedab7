#include "platform/tasks/ParallelFor.h"
#include "platform/tasks/Tasks.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace vantrel;

namespace {

// The pool the loops borrow their threads from; it outlives any hung thread.
platform::TaskPool& loopPool() {
    static auto* pool = new platform::TaskPool();
    return *pool;
}

// Runs `work` on a thread of its own, which borrows the pool's threads for its loops as a
// task does, and waits at most `seconds` for it, so a hang fails the test instead of
// blocking it. A hung thread is left behind.
bool finishesWithin(int seconds, std::function<void()> work) {
    auto done = std::make_shared<QSemaphore>();
    std::thread([done, work = std::move(work)] {
        {
            const platform::TaskPool::ThreadScope scope(loopPool());
            work();
        }
        done->release();
    }).detach();
    return done->tryAcquire(1, seconds * 1000);
}

// The threads that ran a loop's iterations, each iteration long enough for every helper
// to be at work.
std::set<std::thread::id> threadsOfLoop(int n, void (*loop)(int, const std::function<void(int)>&)) {
    std::mutex mutex;
    std::set<std::thread::id> seen;
    loop(n, [&](int) {
        QThread::msleep(2);
        std::lock_guard lock(mutex);
        seen.insert(std::this_thread::get_id());
    });
    return seen;
}

}  // namespace

class ParallelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyIndexOnce_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("many more than cores") << 5000;
    }
    void everyIndexOnce() {
        QFETCH(int, n);
        auto counts = std::make_shared<std::vector<std::atomic<int>>>(static_cast<size_t>(n) + 1);
        auto calls = std::make_shared<std::atomic<int>>(0);
        QVERIFY(finishesWithin(60, [=] {
            platform::parallelFor(n, [&](int i) {
                ++*calls;
                if (i >= 0 && i < n)
                    ++(*counts)[static_cast<size_t>(i)];
                else
                    ++(*counts)[static_cast<size_t>(n)];  // out of range
            });
        }));
        QCOMPARE(calls->load(), n);
        for (int i = 0; i < n; ++i) QCOMPARE((*counts)[static_cast<size_t>(i)].load(), 1);
        QCOMPARE((*counts)[static_cast<size_t>(n)].load(), 0);
    }

    // Every outer iteration waits for an inner loop of its own; with more outer
    // iterations than threads, each waiting thread must run inner work itself.
    void nestedLoopsFinish_data() {
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("inner");
        const int cores = std::max(2, QThread::idealThreadCount());
        QTest::newRow("outer beyond the core count") << 4 * cores << 8;
        QTest::newRow("inner of one") << 3 * cores << 1;
    }
    void nestedLoopsFinish() {
        QFETCH(int, outer);
        QFETCH(int, inner);
        auto calls = std::make_shared<std::atomic<int>>(0);
        QVERIFY2(finishesWithin(60,
                                [=] {
                                    platform::parallelFor(outer, [&](int) {
                                        platform::parallelFor(inner, [&](int) {
                                            QThread::msleep(2);
                                            ++*calls;
                                        });
                                    });
                                }),
                 "nested parallelFor did not finish: deadlock");
        QCOMPARE(calls->load(), outer * inner);
    }

    // At most one thread per core works on a loop, the caller included.
    void noMoreThreadsThanCores() {
        const int cores = std::max(2, QThread::idealThreadCount());
        auto running = std::make_shared<std::atomic<int>>(0);
        auto peak = std::make_shared<std::atomic<int>>(0);
        QVERIFY(finishesWithin(60, [=] {
            platform::parallelFor(50 * cores, [&](int) {
                const int now = ++*running;
                for (int seen = peak->load(); now > seen && !peak->compare_exchange_weak(seen, now);) {}
                QThread::msleep(2);  // long enough for every thread of the loop to be at work at once
                --*running;
            });
        }));
        QVERIFY2(peak->load() <= cores,
                 qPrintable(QStringLiteral("%1 at once on %2 cores").arg(peak->load()).arg(cores)));
        QVERIFY(peak->load() > 1);
    }

    // With no pool to borrow from, a loop runs on its caller's thread alone; in a task it
    // uses the task's pool.
    void threadsComeFromThePool_data() {
        QTest::addColumn<bool>("background");
        QTest::newRow("normal") << false;
        QTest::newRow("background") << true;
    }
    void threadsComeFromThePool() {
        QFETCH(bool, background);
        const auto loop = background ? &platform::parallelForInBackground : &platform::parallelFor;
        const int n = 20 * std::max(2, QThread::idealThreadCount());
        QCOMPARE(threadsOfLoop(n, loop), std::set<std::thread::id>{std::this_thread::get_id()});

        platform::TaskPool pool;
        QSemaphore done;
        std::set<std::thread::id> inTask;
        QVERIFY(pool.start(std::stop_source(), [&](std::stop_token) {
            inTask = threadsOfLoop(n, loop);
            done.release();
        }));
        QVERIFY(done.tryAcquire(1, 60000));
        QVERIFY(inTask.size() > 1);
        QVERIFY(int(inTask.size()) <= platform::TaskPool::threadsPerPriority());
        QVERIFY(!inTask.count(std::this_thread::get_id()));
    }

    // The pool's shutdown ends a task's loop with its helpers: once it has returned, no
    // helper runs an iteration, and a loop started afterwards runs on its caller alone.
    void noHelperAfterShutdown() {
        auto pool = std::make_unique<platform::TaskPool>();
        std::atomic<int> running{0};
        std::atomic<bool> over{false};
        std::atomic<int> afterShutdown{0};
        std::atomic<bool> loopReturned{false};
        QSemaphore working;
        const int cores = platform::TaskPool::threadsPerPriority();
        QVERIFY(pool->start(std::stop_source(), [&](std::stop_token stop) {
            platform::parallelFor(1000 * cores, [&](int) {
                if (over) ++afterShutdown;
                ++running;
                working.release();
                while (!stop.stop_requested()) QThread::msleep(1);
                --running;
            });
            loopReturned = true;
        }));
        QVERIFY(working.tryAcquire(std::min(cores, 2), 60000));  // the caller and a helper at work
        QVERIFY(pool->shutdown(std::chrono::seconds(60)));
        over = true;
        QVERIFY(loopReturned.load());
        QCOMPARE(running.load(), 0);

        // A loop that borrows from the pool now runs on its caller's thread alone.
        std::set<std::thread::id> after;
        {
            const platform::TaskPool::ThreadScope scope(*pool);
            after = threadsOfLoop(4 * cores, &platform::parallelFor);
        }
        QCOMPARE(after, std::set<std::thread::id>{std::this_thread::get_id()});
        pool.reset();  // waits for nothing: every set is idle
        QCOMPARE(afterShutdown.load(), 0);
    }
};

QTEST_GUILESS_MAIN(ParallelTest)
#include "tst_parallel.moc"
