/*
 * Checks the free functions behind the storage overview against exact numbers and exact Vietnamese
 * strings, mostly with Qt Test rows: a _data slot fills the columns and the slot of the same name
 * fetches them once per row. Disk and swap figures enter in bytes and findings in KB of 1024
 * bytes, while the texts print decimal MB and GB. One EnvScope, made in initTestCase, serves the
 * whole run; the swap test writes its own swap table under it and adds a directory on a second
 * device.
 */
#include "core/Home.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "history/HomeVolumeShare.h"
#include "history/ui/OverviewTexts.h"
#include "platform/tasks/Clock.h"

#include <QtTest>

using namespace vantrel;

// The overview page's figures and texts, and which findings and swap areas count on the
// home volume.
class OverviewTextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    // Qt Test runs this before the _data slots too, so candidates_data() already sees the scope
    // when it calls home().
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    // The expected sizes are in the order safe, caution, never, swap, rest. The three KB columns
    // are multiplied by 1024, swap is taken as bytes, and the rest is total - free minus those
    // four.
    void segments_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("safeKB");
        QTest::addColumn<qint64>("cautionKB");
        QTest::addColumn<qint64>("neverKB");
        QTest::addColumn<qint64>("swap");
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::newRow("before the first disk reading") << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0)
                                                       << qint64(0) << QList<qint64>{0, 0, 0, 0, 0};
        // Used is 500 - 120 = 380 GB. The parts are 1.024 + 2.048 + 0.512 + 2 = 5.584 GB, which
        // leaves 374.416 GB.
        QTest::newRow("the rest takes what the parts leave")
            << qint64(500'000'000'000) << qint64(120'000'000'000) << qint64(1'000'000) << qint64(2'000'000)
            << qint64(500'000) << qint64(2'000'000'000)
            << QList<qint64>{1'024'000'000, 2'048'000'000, 512'000'000, 2'000'000'000, 374'416'000'000};
        // safe 10 GB, caution 5 GB, never 1 GB, swap 2 GB, used 12 GB: the rest is 0.
        QTest::newRow("parts larger than the used space")
            << qint64(100'000'000'000) << qint64(88'000'000'000) << qint64(9'765'625) << qint64(4'882'813)
            << qint64(976'563) << qint64(2'000'000'000)
            << QList<qint64>{10'000'000'000, 5'000'000'512, 1'000'000'512, 2'000'000'000, 0};
        // Used is 1025 bytes and the safe part 1 KB = 1024, so one byte is left. Together with the
        // row above it pins both sides of the clamp at zero: a remainder of 1 must survive.
        QTest::newRow("rest of exactly 1 byte") << qint64(1'025) << qint64(0) << qint64(1) << qint64(0) << qint64(0)
                                                << qint64(0) << QList<qint64>{1024, 0, 0, 0, 1};
        // Swap is cut out of the used 5 GB, so the rest falls to 3 GB. The full file size counts
        // because the file takes that room on disk whether or not pages are in it.
        QTest::newRow("unused swap files still count")
            << qint64(10'000'000'000) << qint64(5'000'000'000) << qint64(0) << qint64(0) << qint64(0)
            << qint64(2'000'000'000) << QList<qint64>{0, 0, 0, 2'000'000'000, 3'000'000'000};
    }
    void segments() {
        QFETCH(qint64, total);
        QFETCH(qint64, free);
        QFETCH(qint64, safeKB);
        QFETCH(qint64, cautionKB);
        QFETCH(qint64, neverKB);
        QFETCH(qint64, swap);
        QFETCH(QList<qint64>, sizes);
        const QList<Segment> s = compositionSegments(total, free, safeKB, cautionKB, neverKB, swap);
        QList<qint64> got;
        for (const Segment& seg : s) got << seg.bytes;
        // Must come before the label checks: QCOMPARE leaves the function on a mismatch, so s[3]
        // and s[4] are only read once five segments are known to exist.
        QCOMPARE(got, sizes);
        QCOMPARE(s[3].label, QStringLiteral("Swap (hết khi restart)"));
        QCOMPARE(s[4].label, QStringLiteral("Hệ thống & dữ liệu khác"));
    }

    void widths() {
        // Used is 500, swap takes 250 and the rest gets the other 250. The three findings segments
        // are empty and show the minimum width.
        const QList<Segment> s = compositionSegments(1000, 500, 0, 0, 0, 250);
        // Each at least 2 wide; the others their share of the bar; never scaled down.
        QCOMPARE(segmentWidths(s, 1000, 400), (QList<double>{2, 2, 2, 100, 100}));
        // A total of 0 must not divide by zero; it acts as 1, so 250 / 1 * 400 = 100,000. The
        // drawing code has to cope with widths far beyond the 400 of the bar.
        QCOMPARE(segmentWidths(s, 0, 400), (QList<double>{2, 2, 2, 100'000, 100'000}));
    }

    void freeTexts_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("pill");
        QTest::newRow("500 GB volume") << qint64(120'000'000'000) << qint64(500'000'000'000)
                                       << QStringLiteral("120.00 GB khả dụng (24%)");
        // One byte prints as 0 KB, yet the percentage is still worked out from the exact bytes: 1
        // / 3 gives 33.
        QTest::newRow("one third") << qint64(1) << qint64(3) << QStringLiteral("0 KB khả dụng (33%)");
        // 66.67 is cut to 66 rather than rounded to 67, so the pill does not overstate the free
        // share.
        QTest::newRow("two thirds truncated") << qint64(2) << qint64(3) << QStringLiteral("0 KB khả dụng (66%)");
        // With a total of 0 the percentage is set to 0 instead of being divided out.
        QTest::newRow("no reading yet") << qint64(0) << qint64(0) << QStringLiteral("0 KB khả dụng (0%)");
    }
    void freeTexts() {
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(QString, pill);
        QCOMPARE(freePillText(free, total), pill);
    }

    void usedTexts() {
        // Takes only the total: the used amount is not part of this text.
        QCOMPARE(usedOfTotalText(500'000'000'000), QStringLiteral("đã dùng / 500.00 GB tổng"));
        QCOMPARE(findingCountText(0), QStringLiteral("0 mục khớp quy tắc"));
        QCOMPARE(volumeCountText(0), QStringLiteral("0 thiết bị"));
        const Volume v{QUuid(), QStringLiteral("Backup"), QStringLiteral("/media/u/Backup"), 500'000'000'000,
                       120'000'000'000};
        QCOMPARE(volumeUsageText(v), QStringLiteral("380.00 GB dùng · 120.00 GB trống"));
        // (500 - 120) / 500 = 0.76. The next check covers a volume with no size, where the
        // fraction has to be 0 and not the NaN of 0 / 0.
        QCOMPARE(volumeUsedFraction(v), 0.76);
        QCOMPARE(volumeUsedFraction(Volume{QUuid(), {}, {}, 0, 0}), 0.0);
    }

    void lastScan_data() {
        QTest::addColumn<int>("secondsAgo");  // -1: no scan
        QTest::addColumn<QString>("text");
        QTest::newRow("never") << -1 << QStringLiteral("Lần quét cuối: chưa quét");
        QTest::newRow("ten seconds ago") << 10 << QStringLiteral("Lần quét cuối: vừa xong");
        QTest::newRow("three hours ago") << 3 * 3600 << QStringLiteral("Lần quét cuối: 3 giờ trước");
    }
    void lastScan() {
        QFETCH(int, secondsAgo);
        QFETCH(QString, text);
        const QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
        Hooks hooks;
        // lastScanText() gets no current time, so the clock is pinned here to the same instant the
        // scan times are counted back from. Without it the texts would depend on the day the test
        // runs.
        hooks.clockAt(now);
        // A negative value stands for no scan and becomes nullopt; 10,800 seconds becomes a scan
        // at 05:00, read as 3 hours ago.
        QCOMPARE(lastScanText(secondsAgo < 0 ? std::nullopt : std::optional(now.addSecs(-secondsAgo))), text);
    }

    // The rows fix three rules: the Trash is left out however large, no-delete findings are left
    // out, and at most three paths remain. In the first row d is fourth after the Trash is
    // dropped, so it falls off. The inputs are already largest first, so the order of the result
    // is the order given.
    void candidates_data() {
        QTest::addColumn<QList<Item>>("safe");
        QTest::addColumn<QStringList>("shown");
        const QString h = home();
        const Item trash = Finding(h + QStringLiteral("/.local/share/Trash")).kb(9'000'000);
        const Item a = Finding(h + QStringLiteral("/a/cache")).kb(5'000);
        const Item b = Finding(h + QStringLiteral("/b/cache")).kb(4'000);
        const Item c = Finding(h + QStringLiteral("/c/cache")).kb(3'000);
        const Item d = Finding(h + QStringLiteral("/d/cache")).kb(2'000);
        const Item kept = Finding(h + QStringLiteral("/k/cache")).kb(8'000).noDelete();
        QTest::newRow("largest is the Trash") << QList<Item>{trash, a, b, c, d} << QStringList{a.path, b.path, c.path};
        QTest::newRow("no-delete never listed") << QList<Item>{kept, a, b} << QStringList{a.path, b.path};
        QTest::newRow("none") << QList<Item>{trash, kept} << QStringList{};
    }
    void candidates() {
        QFETCH(QList<Item>, safe);
        QFETCH(QStringList, shown);
        QStringList got;
        for (const Item& it : quickCandidates(safe)) got << it.path;
        QCOMPARE(got, shown);
    }

    // The swap segment: files on the home volume only, by size (not use); a partition,
    // zram and a file on another volume take no room there. Both lookups honour a stop.
    void homeSwapFiles() {
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/vantrel-overview-XXXXXX"));
        QVERIFY2(elsewhere.isValid(), "needs /dev/shm as a second device");
        // The space in the name is deliberate: the swap table writes it as \040, so the path only
        // matches a real file after that escape is decoded.
        const QString onHome = env->write(QStringLiteral("swap file"), 10);
        const QString offHome = elsewhere.path() + QStringLiteral("/swapfile");
        QVERIFY(writeFile(offHome, 10));
        QVERIFY(QDir().mkpath(env->system() + QStringLiteral("/proc")));
        QFile swaps(env->system() + QStringLiteral("/proc/swaps"));
        QVERIFY(swaps.open(QIODevice::WriteOnly));
        swaps.write(
            "Filename Type Size Used Priority\n"
            "/dev/sda2 partition 8388604 0 -2\n"
            "/dev/zram0 partition 4194300 4096 100\n" +
            QFile::encodeName(onHome).replace(" ", "\\040") + " file 2097148 0 -3\n" + QFile::encodeName(offHome) +
            " file 1048572 0 -4\n");
        // Closing flushes the buffered table to disk; the lookup below reads the file by its path
        // and could otherwise see it empty.
        swaps.close();
        // Only the first file row counts. The Size column is in KB, hence the factor 1024, and its
        // Used value of 0 plays no part.
        QCOMPARE(homeSwapFileBytes(), qint64(2'097'148) * 1024);
        // A path that does not exist has no device to compare, so it is left out of the set
        // without an error.
        QCOMPARE(pathsOnHomeVolume({onHome, offHome, env->home() + QStringLiteral("/missing")}), QSet<QString>{onHome});

        // Told to stop, they look at no more files: nothing is counted or placed.
        std::stop_source stop;
        // Stopped before the call, so the result does not depend on timing: the token has to be
        // looked at before the first file.
        stop.request_stop();
        QCOMPARE(homeSwapFileBytes(stop.get_token()), qint64(0));
        QCOMPARE(pathsOnHomeVolume({onHome, offHome}, stop.get_token()), QSet<QString>{});
    }

    // Which figure holds the trash bins, said only while they hold something.
    void trashNotes_data() {
        QTest::addColumn<qint64>("trashKB");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QString>("quick");
        QTest::newRow("empty") << qint64(0) << QString() << QString();
        // 250,000 KB * 1024 = 256,000,000 bytes, printed as 256 MB in decimal units.
        QTest::newRow("some") << qint64(250'000) << "gồm 256 MB trong Thùng rác"
                              << "không tính 256 MB trong Thùng rác";
    }
    void trashNotes() {
        QFETCH(qint64, trashKB);
        QFETCH(QString, segment);
        QFETCH(QString, quick);
        QCOMPARE(safeSegmentTrashNote(trashKB).value_or(QString()), segment);
        QCOMPARE(quickTotalTrashNote(trashKB).value_or(QString()), quick);
        // value_or() above makes a missing note and an empty one look alike. This check tells them
        // apart: with 0 KB there must be no note at all.
        QCOMPARE(safeSegmentTrashNote(trashKB).has_value(), trashKB > 0);
    }

    // Each level's attributed size, only of findings on the home volume.
    void levelKB() {
        // Findings are safe unless marked otherwise, so a, b and e are the safe ones here.
        Item a = Finding(QStringLiteral("/h/a")).kb(100);
        Item b = Finding(QStringLiteral("/v/.Trash-0")).kb(900);
        Item c = Finding(QStringLiteral("/h/c")).kb(50).caution();
        Item d = Finding(QStringLiteral("/h/d")).kb(70).never();
        Item e = Finding(QStringLiteral("/h/.Trash")).kb(30);
        const QHash<QString, qint64> attributed{{a.path, 60}, {b.path, 900}, {c.path, 50}, {e.path, 30}};
        // The attributed size replaces the finding's own: a counts 60, not 100. Safe is 60 + 30 =
        // 90, because b's 900 is dropped as its path is missing from the set of home volume paths.
        // The Trash part is included in safe, not added to it.
        const LevelKB kb = homeVolumeLevelKB({a, b, c, d, e}, attributed, {a.path, c.path, d.path, e.path});
        QCOMPARE(kb.safe, qint64(90));
        QCOMPARE(kb.safeTrash, qint64(30));  // the home bin; the other volume's is not on it
        QCOMPARE(kb.caution, qint64(50));
        QCOMPARE(kb.never, qint64(0));  // no attributed size: counts 0
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below for the slots
// to be found.
QTEST_MAIN(OverviewTextsTest)
#include "tst_overviewtexts.moc"
