/*
 * Table-driven checks of the Vietnamese display texts: relative dates, level names and item
 * titles. Each `_data` slot fills rows that QtTest feeds one by one to the slot of the same name
 * without the suffix, which calls the function under test and compares whole strings. The date
 * cases depend on `initTestCase` having set the clock to `now`, since every offset is counted from
 * that moment. The title rows hold placeholders for the home folder and the user id, filled in
 * only when a row runs.
 */
#include "core/Home.h"
#include "engine/Texts.h"
#include "fixtures/EnvScope.h"
#include "platform/tasks/Clock.h"
#include "platform/files/FileFacts.h"

#include <QtTest>

using namespace vantrel;

class TextsTest : public QObject {
    Q_OBJECT
    EnvScope env;
    // The calendar cases depend on this date: 29 February is 15 days earlier, so it reads as two
    // whole weeks and not yet a month. Moving it means working out the week, month and year rows
    // again.
    const QDateTime now = QDateTime(QDate(2024, 3, 15), QTime(12, 0, 0));

private Q_SLOTS:
    // QtTest runs this once before the other slots, and a failed check here keeps them from
    // running, so no date is compared against an unset clock.
    void initTestCase() {
        QVERIFY(env.isValid());
        env.clockAt(now);
    }

    void relDate_data() {
        QTest::addColumn<qint64>("offsetSeconds");  // date minus now
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s ago") << qint64(-59) << "vừa xong";
        QTest::newRow("59 s ahead") << qint64(59) << "vừa xong";
        QTest::newRow("exactly 60 s ago") << qint64(-60) << "1 phút trước";
        QTest::newRow("exactly 60 s ahead") << qint64(60) << "sau 1 phút nữa";
        QTest::newRow("119 s ago truncates") << qint64(-119) << "1 phút trước";
        // 10,859 seconds: the 59 left over after three full hours are dropped, not rounded.
        QTest::newRow("3 h ago") << qint64(-3 * 3600 - 59) << "3 giờ trước";
        QTest::newRow("2 days ahead") << qint64(2 * 86400 + 100) << "sau 2 ngày nữa";
        QTest::newRow("13 days ago is 1 week") << qint64(-13 * 86400) << "1 tuần trước";
        // 35 days back is 9 February, one full calendar month before 15 March; the month wins
        // although five whole weeks would fit.
        QTest::newRow("35 days ago is 1 month") << qint64(-35 * 86400) << "1 tháng trước";
        QTest::newRow("400 days ago is 1 year") << qint64(-400 * 86400) << "1 năm trước";
    }
    void relDate() {
        QFETCH(qint64, offsetSeconds);
        QFETCH(QString, text);
        // The `::` is needed: inside the class, the plain name finds this slot and hides the
        // function under test.
        QCOMPARE(::relDate(now.addSecs(offsetSeconds)), text);
    }
    void relDateEdges() {
        QCOMPARE(::relDate(std::nullopt), QStringLiteral("—"));
        // One millisecond short of a minute; rounding to whole seconds before the comparison would
        // turn this into "1 phút trước".
        QCOMPARE(::relDate(now.addMSecs(-59'999)), QStringLiteral("vừa xong"));
        // A month is a calendar month: 29 February to 15 March is not yet one.
        QCOMPARE(::relDate(QDateTime(QDate(2024, 2, 29), QTime(12, 0))), QStringLiteral("2 tuần trước"));
    }

    void levelNames_data() {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("finding");
        QTest::addColumn<QString>("service");
        QTest::newRow("safe") << Level::safe << "AN TOÀN"
                              << "AN TOÀN";
        QTest::newRow("caution") << Level::caution << "CÂN NHẮC"
                                 << "CÂN NHẮC";
        // The only level whose two texts differ: a finding is not to be deleted, a service not to
        // be turned off.
        QTest::newRow("never") << Level::never << "KHÔNG XOÁ"
                               << "KHÔNG TẮT";
    }
    void levelNames() {
        QFETCH(Level, level);
        QFETCH(QString, finding);
        QFETCH(QString, service);
        QCOMPARE(levelName(level), finding);
        QCOMPARE(serviceLevelName(level), service);
    }

    void itemTitle_data() {
        QTest::addColumn<QString>("path");  // "~" stands for the home folder
        QTest::addColumn<QString>("title");
        QTest::newRow("derived data") << "~/Library/Developer/Xcode/DerivedData"
                                      << "Cache build Xcode";
        QTest::newRow("archives") << "~/Library/Developer/Xcode/Archives"
                                  << "Bản lưu trữ Xcode";
        QTest::newRow("simulators") << "~/Library/Developer/CoreSimulator/Devices"
                                    << "Dữ liệu máy ảo iOS";
        QTest::newRow("logs") << "~/Library/Logs"
                              << "Nhật ký ứng dụng";
        // A known folder's title covers that exact path only; anything below it shows its own last
        // name.
        QTest::newRow("below logs") << "~/Library/Logs/DiagnosticReports"
                                    << "DiagnosticReports";
        QTest::newRow("logs with trailing slash is not the known folder") << "~/Library/Logs/"
                                                                          << "Logs";
        QTest::newRow("known folder is case-sensitive") << "~/library/logs"
                                                        << "logs";
        QTest::newRow("the desktop's shared cache folder") << "~/.cache"
                                                           << "Bộ nhớ đệm chung của ứng dụng";
        QTest::newRow("its table row keeps its own title") << "~/Library/Application Support/Caches"
                                                           << "Bộ nhớ đệm · Application Support";
        QTest::newRow("a folder inside it") << "~/.cache/thumbnails"
                                            << "thumbnails";
        QTest::newRow("home caches") << "~/Library/Caches"
                                     << "Bộ nhớ đệm · Library";
        // The cache name matches in any letter case, and the title adds the parent folder to tell
        // one cache from another.
        QTest::newRow("CACHE in Foo") << "/data/Foo/CACHE"
                                      << "Bộ nhớ đệm · Foo";
        QTest::newRow("cache with trailing slash") << "/data/Foo/Cache/"
                                                   << "Bộ nhớ đệm · Foo";
        QTest::newRow("cache at the root") << "/Caches"
                                           << "Bộ nhớ đệm · /";
        QTest::newRow("home trash") << "~/.Trash"
                                    << "Thùng rác";
        QTest::newRow("inside the home trash") << "~/.Trash/old.zip"
                                               << "old.zip";
        QTest::newRow("trash of another volume") << "/media/user/Disk/.Trashes/1000"
                                                 << "Thùng rác";
        QTest::newRow(".Trashes is case-sensitive") << "/media/user/Disk/.trashes/1000"
                                                    << "1000";
        QTest::newRow("home trash in the data folder") << "~/.local/share/Trash"
                                                       << "Thùng rác";
        QTest::newRow("volume's own trash") << "/media/user/Disk/.Trash-{uid}"
                                            << "Thùng rác";
        QTest::newRow("volume's shared trash") << "/media/user/Disk/.Trash/{uid}"
                                               << "Thùng rác";
        // With user id 1000 this is `.Trash-10001`, so comparing only the start of the name would
        // wrongly accept it.
        QTest::newRow("another user's trash") << "/media/user/Disk/.Trash-{uid}1"
                                              << ".Trash-{uid}1";
        QTest::newRow("plain folder") << "~/Movies/Old"
                                      << "Old";
        QTest::newRow("root") << "/"
                              << "/";
    }
    void itemTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        // Only a leading "~" is replaced, and `mid(1)` keeps the slash: "~/.Trash" becomes the
        // home path plus "/.Trash".
        if (path.startsWith(QLatin1Char('~'))) path = home() + path.mid(1);
        const QString uid = QString::number(platform::currentUserId());
        path.replace(QStringLiteral("{uid}"), uid);
        // The expected title is filled in too, because the row for another user's trash expects
        // the folder name with the id in it.
        QCOMPARE(::itemTitle(path), title.replace(QStringLiteral("{uid}"), uid));
    }
};

QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"
