#include "core/FileWork.h"
#include "fixtures/FileWorkTestAccess.h"
#include "platform/tasks/Tasks.h"

#include <QSignalSpy>
#include <QtTest>
#include <atomic>

using namespace vantrel;

class TestFileWork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One change at a time: a second is refused, whoever asks, until the first ends; the
    // lock says who holds it.
    void refusesASecondChange_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("removal, then duplicates") << int(FileWorker::removal) << int(FileWorker::duplicates);
        QTest::newRow("relocation, then emptying") << int(FileWorker::relocation) << int(FileWorker::trashEmptying);
        QTest::newRow("the same worker twice") << int(FileWorker::trashMove) << int(FileWorker::trashMove);
    }
    void refusesASecondChange() {
        QFETCH(int, first);
        QFETCH(int, second);
        FileWork work;
        QSignalSpy changed(&work, &FileWork::changed);
        QVERIFY(!work.busy());
        QCOMPARE(work.owner(), std::nullopt);

        FileWork::Lease held = FileWorkTestAccess::begin(work, FileWorker(first));
        QVERIFY(held.held());
        QVERIFY(work.busy());
        QCOMPARE(work.owner(), std::optional(FileWorker(first)));
        QCOMPARE(changed.count(), 1);

        FileWork::Lease refused = FileWorkTestAccess::begin(work, FileWorker(second));
        QVERIFY(!refused.held());
        QCOMPARE(work.owner(), std::optional(FileWorker(first)));
        QCOMPARE(changed.count(), 1);
        refused.finish({QStringLiteral("/h/x")});  // an empty lease releases nothing
        QVERIFY(work.busy());

        held.finish();
        QVERIFY(!work.busy());
        QCOMPARE(changed.count(), 2);
        QVERIFY(FileWorkTestAccess::begin(work, FileWorker(second)).held());
    }

    // The end of a change announces its paths once, after the lock is free; a change that
    // names none announces nothing. Copies share one lock, released once.
    void announcesThePathsAfterTheRelease() {
        FileWork work;
        QSignalSpy announced(&work, &FileWork::pathsChanged);
        bool freeWhenAnnounced = false;
        connect(&work, &FileWork::pathsChanged, this, [&] { freeWhenAnnounced = !work.busy(); });

        FileWork::Lease lease = FileWorkTestAccess::begin(work, FileWorker::removal);
        FileWork::Lease copy = lease;
        copy.finish({QStringLiteral("/h/a"), QStringLiteral("/h/b")});
        QVERIFY(!lease.held());
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced[0][0].toStringList(), (QStringList{QStringLiteral("/h/a"), QStringLiteral("/h/b")}));
        QVERIFY(freeWhenAnnounced);
        lease.finish({QStringLiteral("/h/c")});
        QCOMPARE(announced.count(), 1);

        FileWorkTestAccess::begin(work, FileWorker::trashMove).finish();
        QCOMPARE(announced.count(), 1);
    }

    // A lease goes with its last copy: the lock is free again though nobody finished it,
    // and nothing is announced. A stale lease never frees a later holder's lock.
    void releasedWhenTheLastCopyGoes() {
        FileWork work;
        QSignalSpy announced(&work, &FileWork::pathsChanged);
        {
            FileWork::Lease lease = FileWorkTestAccess::begin(work, FileWorker::relocation);
            FileWork::Lease copy = lease;
            lease = FileWork::Lease();
            QVERIFY(work.busy());
        }
        QVERIFY(!work.busy());
        QCOMPARE(announced.count(), 0);

        FileWork::Lease first = FileWorkTestAccess::begin(work, FileWorker::removal);
        first.finish();
        FileWork::Lease second = FileWorkTestAccess::begin(work, FileWorker::duplicates);
        first.finish({QStringLiteral("/h/a")});
        first = FileWork::Lease();
        QCOMPARE(work.owner(), std::optional(FileWorker::duplicates));
    }

    // A change whose result is never delivered (the program stops it, or its model goes
    // while it runs) frees the lock all the same, on the lock's own thread.
    void releasedWhenTheResultIsDropped_data() {
        QTest::addColumn<bool>("ownerGoes");
        QTest::newRow("stopped by the pool's shutdown") << false;
        QTest::newRow("its model went while it ran") << true;
    }
    void releasedWhenTheResultIsDropped() {
        QFETCH(bool, ownerGoes);
        FileWork work;
        QSignalSpy announced(&work, &FileWork::pathsChanged);
        platform::TaskPool pool;
        auto owner = std::make_unique<QObject>();
        platform::TaskSlot slot(pool, owner.get());
        auto started = std::make_shared<std::atomic<bool>>(false);
        auto go = std::make_shared<std::atomic<bool>>(false);
        bool delivered = false;
        FileWork::Lease lease = FileWorkTestAccess::begin(work, FileWorker::removal);
        slot.start(
            [started, go](std::stop_token stop) {
                started->store(true);
                while (!stop.stop_requested() && !go->load()) QThread::msleep(2);
                return 1;
            },
            [&delivered, lease](int) mutable {
                delivered = true;
                lease.finish({QStringLiteral("/h/a")});
            });
        lease = FileWork::Lease();
        QTRY_VERIFY(started->load());
        QVERIFY(work.busy());
        if (ownerGoes) {
            owner.reset();
            go->store(true);
        } else {
            QVERIFY(pool.shutdown(std::chrono::seconds(5)));
        }
        QTRY_VERIFY(!work.busy());
        QVERIFY(!delivered);
        QCOMPARE(announced.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFileWork)
#include "tst_filework.moc"
