#include "core/FileJobs.h"
#include "fixtures/FileWorkTestAccess.h"
#include "platform/tasks/Tasks.h"

#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <memory>

using namespace vantrel;

// The runner of file jobs: it refuses while another change runs, delivers one result with
// the lock still held, then frees the lock and announces the paths; a job that never
// delivers frees the lock all the same.
class FileJobsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Another change holds the lock: nothing starts, nothing is delivered, the holder keeps
    // it, and the refusal's text is the one the message lines show.
    void refusesWhileAnotherChangeRuns() {
        platform::TaskPool pool;
        QObject owner;
        platform::TaskSlot slot(pool, &owner);
        FileJobs jobs;
        FileWork::Lease other = FileWorkTestAccess::hold(jobs, FileWorker::removal);
        QSignalSpy changed(&jobs, &FileJobs::changed);
        QSignalSpy announced(&jobs, &FileJobs::pathsChanged);
        auto ran = std::make_shared<std::atomic<bool>>(false);
        bool delivered = false;

        const bool started = jobs.start(
            FileWorker::duplicates, slot,
            [ran](std::stop_token) {
                ran->store(true);
                return 1;
            },
            [&delivered](int) {
                delivered = true;
                return QStringList{QStringLiteral("/h/a")};
            });
        QVERIFY(!started);
        QVERIFY(!slot.running());
        QCOMPARE(jobs.owner(), std::optional(FileWorker::removal));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(FileJobs::refusal(), QStringLiteral("Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong."));

        other.finish();
        QVERIFY(!jobs.changingFiles());
        QVERIFY(!ran->load());
        QVERIFY(!delivered);
        QCOMPARE(announced.count(), 0);
    }

    // A job's progress comes in order before its one result; `done` runs while the job
    // still holds the lock; then the lock is free and done's paths are announced once.
    void deliversOneResultThenAnnounces() {
        platform::TaskPool pool;
        QObject owner;
        platform::TaskSlot slot(pool, &owner);
        FileJobs jobs;
        QSignalSpy changed(&jobs, &FileJobs::changed);
        QSignalSpy announced(&jobs, &FileJobs::pathsChanged);
        bool freeWhenAnnounced = false;
        connect(&jobs, &FileJobs::pathsChanged, this, [&] { freeWhenAnnounced = !jobs.changingFiles(); });
        QStringList seen;
        int results = 0;
        std::optional<FileWorker> ownerInDone;

        const bool started = jobs.start(
            FileWorker::trashMove, slot,
            [](std::stop_token, const std::function<void(QString)>& report) {
                report(QStringLiteral("/h/a"));
                report(QStringLiteral("/h/b"));
                return 2;
            },
            [&seen](const QString& path) { seen << path; },
            [&](int moved) {
                ++results;
                seen << QString::number(moved);
                ownerInDone = jobs.owner();
                return QStringList{QStringLiteral("/h/a"), QStringLiteral("/h/b")};
            });
        QVERIFY(started);
        QVERIFY(jobs.changingFiles());
        QCOMPARE(jobs.owner(), std::optional(FileWorker::trashMove));
        QCOMPARE(changed.count(), 1);

        QTRY_VERIFY(!jobs.changingFiles());
        QCOMPARE(results, 1);
        QCOMPARE(seen, (QStringList{QStringLiteral("/h/a"), QStringLiteral("/h/b"), QStringLiteral("2")}));
        QCOMPARE(ownerInDone, std::optional(FileWorker::trashMove));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced[0][0].toStringList(), (QStringList{QStringLiteral("/h/a"), QStringLiteral("/h/b")}));
        QVERIFY(freeWhenAnnounced);

        // A job that changed nothing frees the lock and announces nothing; the next job
        // is accepted at once.
        QVERIFY(jobs.start(
            FileWorker::optimizer, slot, [](std::stop_token) { return 0; }, [](int) { return QStringList(); }));
        QTRY_VERIFY(!jobs.changingFiles());
        QCOMPARE(announced.count(), 1);
    }

    // A job whose result never comes (its slot cancelled, the program's pool shut down, or
    // its model gone) sees its stop token requested and frees the lock, announcing nothing.
    void freesTheLockWhenNothingIsDelivered_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("the slot cancelled") << "cancel";
        QTest::newRow("the pool shut down") << "shutdown";
        QTest::newRow("the owner gone") << "owner";
    }
    void freesTheLockWhenNothingIsDelivered() {
        QFETCH(QString, end);
        platform::TaskPool pool;
        auto owner = std::make_unique<QObject>();
        auto slot = std::make_unique<platform::TaskSlot>(pool, owner.get());
        FileJobs jobs;
        QSignalSpy announced(&jobs, &FileJobs::pathsChanged);
        auto started = std::make_shared<std::atomic<bool>>(false);
        auto stopped = std::make_shared<std::atomic<bool>>(false);
        bool delivered = false;

        QVERIFY(jobs.start(
            FileWorker::relocation, *slot,
            [started, stopped](std::stop_token stop) {
                started->store(true);
                while (!stop.stop_requested()) QThread::msleep(2);
                stopped->store(true);
                return 1;
            },
            [&delivered](int) {
                delivered = true;
                return QStringList{QStringLiteral("/h/a")};
            }));
        QTRY_VERIFY(started->load());
        if (end == "cancel") {
            slot->cancel();
        } else if (end == "shutdown") {
            QVERIFY(pool.shutdown(platform::TaskPool::exitBound));
        } else {
            slot.reset();
            owner.reset();
        }
        QTRY_VERIFY(stopped->load());
        QTRY_VERIFY(!jobs.changingFiles());
        QVERIFY(!delivered);
        QCOMPARE(announced.count(), 0);
    }
};

QTEST_GUILESS_MAIN(FileJobsTest)
#include "tst_filejobs.moc"
