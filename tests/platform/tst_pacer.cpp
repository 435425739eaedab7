#include "platform/tasks/Pacer.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// The work's progress as the pacer's calls saw it.
struct Seen {
    QMutex lock;
    std::vector<int> values;
    std::vector<std::chrono::steady_clock::time_point> times;
    std::vector<std::thread::id> threads;

    void record(int value) {
        QMutexLocker guard(&lock);
        values.push_back(value);
        times.push_back(std::chrono::steady_clock::now());
        threads.push_back(std::this_thread::get_id());
    }
    int last() {
        QMutexLocker guard(&lock);
        return values.empty() ? -1 : values.back();
    }
    int calls() {
        QMutexLocker guard(&lock);
        return int(values.size());
    }
};

}  // namespace

class PacerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Changes made in a burst and then none for a long time: the last one is shown during
    // the silence, not only at the next change, and the values shown only grow.
    void lastChangeShownDuringSilence() {
        std::atomic<int> progress{0};
        Seen seen;
        platform::Pacer pacer(0ms, 150ms, [&] { seen.record(progress.load()); });
        for (int i = 1; i <= 200; ++i) {
            progress = i;
            pacer.changed();
        }
        QTRY_COMPARE_WITH_TIMEOUT(seen.last(), 200, vantrel::test::patienceMs);
        QMutexLocker guard(&seen.lock);
        QVERIFY(std::is_sorted(seen.values.begin(), seen.values.end()));
        for (const auto id : seen.threads) QVERIFY(id != std::this_thread::get_id());
    }

    // Changes that keep coming are shown no sooner than `first` after the start and then
    // at most once per `every`.
    void pace() {
        const auto started = std::chrono::steady_clock::now();
        std::atomic<int> progress{0};
        Seen seen;
        {
            platform::Pacer pacer(80ms, 100ms, [&] { seen.record(progress.load()); });
            for (int i = 1; i <= 120; ++i) {
                progress = i;
                pacer.changed();
                std::this_thread::sleep_for(5ms);
            }
            QTRY_COMPARE_WITH_TIMEOUT(seen.last(), 120, vantrel::test::patienceMs);
        }
        QMutexLocker guard(&seen.lock);
        QVERIFY(seen.times.size() >= 2);
        QVERIFY(seen.times.front() - started >= 80ms);
        for (std::size_t i = 1; i < seen.times.size(); ++i)
            QVERIFY2(seen.times[i] - seen.times[i - 1] >= 100ms, qPrintable(QString::number(i)));
    }

    // A change still waiting when the pacer ends: finish() shows it at once on the caller's
    // thread; the destructor drops it. Neither waits out the pacer's interval, and no call
    // comes afterwards.
    void endingWithAChangeWaiting_data() {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<int>("calls");
        QTest::newRow("finished") << true << 1;
        QTest::newRow("destroyed") << false << 0;
    }
    void endingWithAChangeWaiting() {
        QFETCH(bool, finish);
        QFETCH(int, calls);
        Seen seen;
        QElapsedTimer clock;
        clock.start();
        {
            std::optional<platform::Pacer> pacer;
            pacer.emplace(1h, 1h, [&] { seen.record(7); });
            pacer->changed();
            if (finish) {
                pacer->finish();
                pacer->changed();
                pacer->finish();  // nothing waits after the first: no second call
            }
            pacer.reset();
        }
        QVERIFY(clock.elapsed() < vantrel::test::patienceMs);  // the interval is an hour
        QCOMPARE(seen.calls(), calls);
        QMutexLocker guard(&seen.lock);
        for (const auto id : seen.threads) QCOMPARE(id, std::this_thread::get_id());
    }
};

QTEST_GUILESS_MAIN(PacerTest)
#include "tst_pacer.moc"
