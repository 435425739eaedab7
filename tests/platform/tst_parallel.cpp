#include "platform/tasks/ParallelFor.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace vantrel;

namespace {

// Runs `work` on a thread of its own and waits at most `seconds` for it, so a hang
// fails the test instead of blocking it. A hung thread is left behind.
bool finishesWithin(int seconds, std::function<void()> work) {
    auto done = std::make_shared<QSemaphore>();
    std::thread([done, work = std::move(work)] {
        work();
        done->release();
    }).detach();
    return done->tryAcquire(1, seconds * 1000);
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
};

QTEST_GUILESS_MAIN(ParallelTest)
#include "tst_parallel.moc"
