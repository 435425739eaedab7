#include "apps/AppsVM.h"
#include "fixtures/LauncherEntries.h"
#include "core/Home.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "fixtures/Mounts.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/ThreadWatch.h"
#include "fixtures/VMTestAccess.h"
#include "fixtures/WidgetQuery.h"
#include "historystore/DiskHistory.h"
#include "historystore/HistoryFile.h"
#include "historystore/HistoryNotifier.h"
#include "historystore/ScanHistory.h"
#include "kit/GhostButton.h"
#include "kit/RevealItem.h"
#include "kit/TextLabel.h"
#include "history/HistoryFeed.h"
#include "history/HomeShareProbe.h"
#include "history/Report.h"
#include "history/ui/GrowthCard.h"
#include "history/ui/HistoryCard.h"
#include "history/ui/HistoryChart.h"
#include "history/ui/HistoryTexts.h"
#include "history/ui/OverviewPage.h"
#include "history/ReportExport.h"
#include "platform/tasks/Clock.h"
#include "platform/desktop/Reveal.h"
#include "platform/system/VolumeCapacity.h"

#include <QtTest>

using namespace vantrel;

// The overview page on a model: which findings and swap files count in the composition,
// the report's export, the buttons, and when the history files are read.
class OverviewPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<VM> vm;
    FileJobs files;  // the uninstaller's file-work lock
    std::unique_ptr<AppsVM> apps;
    std::unique_ptr<HistoryFeed> feed;
    std::unique_ptr<HomeShareProbe> share;
    QStringList revealed;
    QuestionRecorder questions;  // answers the report's save question

    static bool shownLabel(QWidget& root, const QString& text) {
        for (TextLabel* l : root.findChildren<TextLabel*>())
            if (l->text() == text && l->isVisibleTo(&root)) return true;
        return false;
    }

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        // The desktop folder is found from the account's home.
        qputenv("HOME", QFile::encodeName(env->home()));
        DiskHistory::resetForTesting();
        vm = std::make_unique<VM>(testPool());
        apps = std::make_unique<AppsVM>(testPool(), files);
        feed = std::make_unique<HistoryFeed>(testPool());
        share = std::make_unique<HomeShareProbe>(testPool());
        revealed.clear();
        env->revealer([this](const QString& p) { revealed << p; });
    }
    void cleanup() {
        questions.onSaveFile = {};
        share.reset();
        feed.reset();
        vm.reset();
        apps.reset();
        env.reset();
    }

    // A trash bin on another volume and swap that is no file on the home volume take no
    // room on it: the segments leave them out.
    void compositionOfTheHomeVolume() {
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/vantrel-overviewpage-XXXXXX"));
        QVERIFY2(elsewhere.isValid(), "needs /dev/shm as a second device");
        const QString otherBin = elsewhere.path() + QStringLiteral("/.Trash-0");
        QVERIFY(QDir().mkpath(otherBin));
        const QString swapFile = env->write(QStringLiteral("swapfile"), 10);
        QVERIFY(QDir().mkpath(env->system() + QStringLiteral("/proc")));
        QFile swaps(env->system() + QStringLiteral("/proc/swaps"));
        QVERIFY(swaps.open(QIODevice::WriteOnly));
        swaps.write(
            "Filename Type Size Used Priority\n/dev/sda2 partition 8388604 0 -2\n"
            "/dev/zram0 partition 4194300 0 100\n" +
            QFile::encodeName(swapFile) + " file 1024 0 -3\n");
        swaps.close();
        VMTestAccess::setItems(
            *vm, {Finding(otherBin).kb(5'000), Finding(env->mkdir(QStringLiteral("Library/Caches/x"))).kb(1'000),
                  Finding(env->mkdir(QStringLiteral("Library/Old"))).caution().kb(2'000),
                  Finding(env->mkdir(QStringLiteral("Library/Keep"))).never().kb(300)});
        vm->disk().refreshHomeDisk(false);
        QTRY_VERIFY(!vm->disk().reading());
        OverviewPage page(*vm, *apps, *feed, *share);
        QTRY_VERIFY(page.compositionSettled());
        QCOMPARE(page.segmentSizes().mid(0, 3), (QList<qint64>{1'024'000, 2'048'000, 307'200}));
        QCOMPARE(page.segmentSizes()[3], qint64(1'048'576));

        // A finding that comes later is placed too.
        QList<Item> more = vm->results().items();
        more << Finding(env->mkdir(QStringLiteral("Library/Caches/y"))).kb(10);
        VMTestAccess::setItems(*vm, more);
        QTRY_VERIFY(page.compositionSettled());
        QCOMPARE(page.segmentSizes().first(), qint64(1'034'240));
    }

    // The safe segment holds the home Trash and says so; the quick free-up total holds no
    // trash bin (of any volume) and says so.
    void figuresSayWhichHoldsTheTrash() {
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/vantrel-overviewpage-XXXXXX"));
        QVERIFY2(elsewhere.isValid(), "needs /dev/shm as a second device");
        const QString otherBin = elsewhere.path() + QStringLiteral("/.Trash-0");
        QVERIFY(QDir().mkpath(otherBin));
        vm->disk().refreshHomeDisk(false);
        QTRY_VERIFY_WITH_TIMEOUT(!vm->disk().reading(), 60'000);
        OverviewPage page(*vm, *apps, *feed, *share);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(page.compositionSettled(), 60'000);
        // Without anything in a bin, neither figure names the Trash.
        for (TextLabel* l : page.findChildren<TextLabel*>())
            QVERIFY2(!l->isVisibleTo(&page) || !l->text().contains(QStringLiteral("Thùng rác")), qPrintable(l->text()));

        VMTestAccess::setItems(
            *vm, {Finding(env->mkdir(QStringLiteral(".local/share/Trash"))).kb(250'000), Finding(otherBin).kb(5'000),
                  Finding(env->mkdir(QStringLiteral(".cache"))).kb(1'000'000)});
        QTRY_VERIFY_WITH_TIMEOUT(page.compositionSettled(), 60'000);
        QCOMPARE(page.segmentSizes().first(), qint64(1'250'000) * 1024);
        QTRY_VERIFY_WITH_TIMEOUT(shownLabel(page, QStringLiteral("gồm 256 MB trong Thùng rác")), 60'000);
        QVERIFY(shownLabel(page, QStringLiteral("1.02 GB")));  // the quick free-up total
        QVERIFY(shownLabel(page, QStringLiteral("không tính 261 MB trong Thùng rác")));
    }

    // The export: the proposed file, the written report, the message and the file shown;
    // a cancelled dialog changes nothing; a failed write says why, as an issue.
    void exportReport_data() {
        QTest::addColumn<QString>("answer");  // "": cancelled; relative to the fixture home
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("issue");
        QTest::newRow("saved") << QStringLiteral("Documents/r.md") << true
                               << QStringLiteral("Đã xuất báo cáo: ~/Documents/r.md") << false;
        QTest::newRow("cancelled") << QString() << false << QStringLiteral("trước") << false;
        QTest::newRow("folder missing") << QStringLiteral("gone/r.md") << false
                                        << QStringLiteral("Không ghi được báo cáo: No such file or directory") << true;
    }
    void exportReport() {
        QFETCH(QString, answer);
        QFETCH(bool, written);
        QFETCH(QString, message);
        QFETCH(bool, issue);
        vm->status().set(QStringLiteral("trước"), false);
        env->mkdir(QStringLiteral("Documents"));
        QString proposed;
        const QString chosen = answer.isEmpty() ? QString() : env->home() + QLatin1Char('/') + answer;
        questions.onSaveFile = [&](const AskedQuestion& q) -> std::optional<QString> {
            [&] {
                QCOMPARE(q.title, QStringLiteral("Xuất báo cáo"));
                QCOMPARE(q.filter, QStringLiteral("Markdown (*.md)"));
            }();
            proposed = q.start;
            if (chosen.isEmpty()) return std::nullopt;
            return chosen;
        };
        OverviewPage page(*vm, *apps, *feed, *share);
        page.show();
        // The history card shows once the feed's first reading has answered.
        GhostButton* button = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((button = named<GhostButton>(&page, QStringLiteral("Xuất báo cáo"))), 60'000);
        button->click();
        QVERIFY(proposed.isEmpty());  // asked from a later turn of the event loop
        QTRY_VERIFY(!proposed.isEmpty());
        // No desktop folder in the fixture home: the home folder.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^%1/Vantrel-\\d{4}-\\d\\d-\\d\\d\\.md$").arg(QRegularExpression::escape(home())))
                     .match(proposed)
                     .hasMatch(),
                 qPrintable(proposed));
        // The write is a file job: its outcome comes once it has ended.
        QTRY_COMPARE(vm->status().text(), message);
        QCOMPARE(vm->status().hasIssues(), issue);
        QVERIFY(!vm->fileJobs().changingFiles());
        QCOMPARE(QFileInfo::exists(chosen), written);
        QTRY_COMPARE(revealed, written ? QStringList{chosen} : QStringList{});
        if (written) {
            QFile f(chosen);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(QString::fromUtf8(f.readAll()).startsWith(QStringLiteral("# Báo cáo Vantrel — ")));
        }
    }

    // The export touches no file on the window's thread: the report's write, and the
    // reading of what it takes from files (the free-space history, the home volume's name),
    // are a file job on the pool. While it runs it holds the file-work lock, so another
    // export (or any change to files) is refused aloud; the file is then written whole.
    void exportIsAFileJob() {
        const QString chosen = env->home() + QStringLiteral("/r.md");
        questions.chooseSaveFile(chosen);
        OverviewPage page(*vm, *apps, *feed, *share);
        page.show();
        GhostButton* button = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((button = named<GhostButton>(&page, QStringLiteral("Xuất báo cáo"))), 60'000);
        ThreadWatch watch;
        watch.hold(ThreadWatch::Work::storedWrite);
        button->click();
        QTRY_VERIFY_WITH_TIMEOUT(watch.held(ThreadWatch::Work::storedWrite) == 1 ||
                                     watch.onMainThread(ThreadWatch::Work::storedWrite),
                                 60'000);
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::storedWrite));
        QVERIFY(vm->fileJobs().changingFiles());
        QCOMPARE(vm->fileJobs().owner(), std::optional<FileWorker>(FileWorker::report));

        // A second export while the first writes: refused, and said.
        const QString second = env->home() + QStringLiteral("/second.md");
        questions.chooseSaveFile(second);
        const int asked = int(questions.asked.size());
        button->click();
        QTRY_COMPARE(int(questions.asked.size()), asked + 1);
        QCOMPARE(vm->status().text(), FileJobs::refusal());
        QVERIFY(vm->status().hasIssues());

        watch.release(ThreadWatch::Work::storedWrite);
        QTRY_COMPARE_WITH_TIMEOUT(vm->status().text(), QStringLiteral("Đã xuất báo cáo: ~/r.md"), 60'000);
        QVERIFY(!vm->status().hasIssues());
        QVERIFY(!vm->fileJobs().changingFiles());
        QVERIFY(!QFileInfo::exists(second));
        QFile f(chosen);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        QVERIFY(text.startsWith(QStringLiteral("# Báo cáo Vantrel — ")));
        QVERIFY2(text.endsWith(QStringLiteral("\n---\nTạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ "
                                              "chuyển vào Thùng rác; KHÔNG XOÁ: khoá.\n")),
                 qPrintable(text.right(200)));
        for (const auto work : {ThreadWatch::Work::storedWrite, ThreadWatch::Work::storedRead, ThreadWatch::Work::mounts})
            QVERIFY2(!watch.onMainThread(work), qPrintable(QString::number(int(work))));
    }

    // The dialog starts on the desktop folder, or in the home folder when there is none.
    void exportFolder() {
        QCOMPARE(reportFolder(), home());
        const QString desktop = env->mkdir(QStringLiteral("Desktop"));
        QCOMPARE(reportFolder(), desktop);
        QCOMPARE(proposedReportName(QDateTime(QDate(2026, 3, 9), QTime(20, 0), Qt::UTC), QTimeZone(7 * 3600)),
                 QStringLiteral("Vantrel-2026-03-10.md"));
    }

    // The dot under the pointer is shown in the header; leaving the chart lets it go, new
    // samples do not.
    void chartHover() {
        const QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
        const QList<DiskPoint> points{{now.addSecs(-14'400), 10'000'000'000, 1},
                                      {now.addSecs(-10'800), 12'000'000'000, 1},
                                      {now, 11'000'000'000, 1}};
        HistoryChart chart;
        chart.resize(600, 180);
        chart.setPoints(points);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const QRectF area = chart.plotArea();
        const QPointF second = area.topLeft() + chartPosition(points, points[1], area.size());
        QTest::mouseMove(&chart, (second + QPointF(3, -3)).toPoint());
        QTRY_VERIFY(chart.inspected().has_value());
        QCOMPARE(chart.inspected()->t, points[1].t);
        QCOMPARE(chart.headerText(), chartPointText(points[1]));
        QCOMPARE(chart.toolTip(), chartPointText(points[1]));
        chart.setPoints(points.mid(0, 2));
        QCOMPARE(chart.inspected()->t, points[1].t);
        QTest::mouseMove(&chart, (area.topLeft() + QPointF(300, 170)).toPoint());
        QTRY_VERIFY(!chart.inspected().has_value());
        QVERIFY(chart.headerText().startsWith(QStringLiteral("Di chuột lên điểm")));
    }

    // The window picks the samples the chart and the count show; the tiles count from all
    // samples whatever the window.
    void historyWindow() {
        const QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
        env->clock([now] { return now; });
        QList<DiskPoint> points;
        for (int d = 30; d >= 0; --d)
            points << DiskPoint{now.addDays(-d), 60'000'000'000 + qint64(d) * 100'000'000, 500};
        HistoryCard card(30, {});
        card.setPoints(points);
        card.show();
        QCOMPARE(card.chart()->points().size(), 31);
        QVERIFY(named<TextLabel>(&card, QStringLiteral("31 điểm trong khoảng đã chọn")));
        QVERIFY(named<TextLabel>(&card, QStringLiteral("\u22123.00 GB")));
        named<QAbstractButton>(&card, QStringLiteral("7 ngày"))->click();
        QCOMPARE(card.days(), 7);
        QCOMPARE(card.chart()->points().size(), 8);
        QVERIFY(named<TextLabel>(&card, QStringLiteral("8 điểm trong khoảng đã chọn")));
        QVERIFY(named<TextLabel>(&card, QStringLiteral("\u22123.00 GB")));  // the 30-day tile
    }

    // Each volume's button opens the space map on that volume.
    void scanVolume() {
        QVERIFY(writeMountinfo(env->system(), {"1 0 8:1 / / rw - ext4 /dev/sda1 rw",
                                               "2 1 8:17 / /media/u/Backup rw - ext4 /dev/sdb1 rw"}));
        const QString backup = env->system() + QStringLiteral("/media/u/Backup");
        QVERIFY(QDir().mkpath(backup));
        env->capacity([](const QString&) -> std::optional<platform::Capacity> {
            return platform::Capacity{1'000, 400, 0};
        });
        vm->disk().refreshVolumes();
        QTRY_VERIFY(!vm->disk().reading());
        env->capacity({});
        QCOMPARE(vm->disk().volumes().size(), 2);
        vm->navigation().setPage(Page::overview);
        OverviewPage page(*vm, *apps, *feed, *share);
        page.show();
        QVERIFY(named<TextLabel>(&page, QStringLiteral("2 thiết bị")));
        const QList<GhostButton*> buttons = shown<GhostButton>(&page);
        QList<GhostButton*> scans;
        for (GhostButton* b : buttons)
            if (b->text() == QStringLiteral("Quét ổ này")) scans << b;
        QCOMPARE(scans.size(), 2);
        scans[1]->click();
        QCOMPARE(vm->navigation().page(), Page::map);
        QCOMPARE(vm->map().path(), backup);
    }

    // A growth row's button shows the area's full path in the file manager.
    void revealGrowth() {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QString area = home() + QStringLiteral("/Downloads");
        GrowthCard card(7);
        card.setSnaps({{now.addDays(-2), {{area, 1'000}}}, {now.addSecs(-60), {{area, 100'000}}}});
        card.show();
        QVERIFY(named<TextLabel>(&card, QStringLiteral("+101 MB")));
        auto* reveal = named<QAbstractButton>(&card, QStringLiteral("Mở trong Finder · ~/Downloads"));
        QVERIFY(reveal);
        reveal->click();
        QCOMPARE(revealed, QStringList{area});
    }

    // A growth row's button and the exported report's showing say so in the message line,
    // as an issue, when no file manager answers.
    void revealThatNothingAnswers_data() {
        QTest::addColumn<bool>("report");
        QTest::newRow("growth row") << false;
        QTest::newRow("exported report") << true;
    }
    void revealThatNothingAnswers() {
        QFETCH(bool, report);
        env->answeringRevealer([this](const QString& p, const std::function<void()>& failed) {
            revealed << p;
            QTimer::singleShot(0, failed);  // later, as the desktop answers
        });
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QString area = home() + QStringLiteral("/Downloads");
        const QString chosen = env->home() + QStringLiteral("/r.md");
        questions.onSaveFile = [&](const AskedQuestion&) -> std::optional<QString> { return chosen; };
        OverviewPage page(*vm, *apps, *feed, *share);
        QSignalSpy snapsChecked(&page.feed(), &HistoryFeed::snapsChecked);
        page.show();
        // The page's own reading of the scan history comes first; the test's snapshots
        // after it, so that reading cannot replace them.
        QTRY_COMPARE(snapsChecked.size(), 1);
        page.growthCard()->setSnaps({{now.addDays(-2), {{area, 1'000}}}, {now.addSecs(-60), {{area, 100'000}}}});
        settle();
        if (report) {
            named<GhostButton>(&page, QStringLiteral("Xuất báo cáo"))->click();
        } else {
            auto* reveal = named<QAbstractButton>(&page, QStringLiteral("Mở trong Finder · ~/Downloads"));
            QVERIFY(reveal);
            reveal->click();
        }
        const QString shownPath = report ? chosen : area;
        QTRY_COMPARE(revealed, QStringList{shownPath});
        // The report was written: its success stays, the warning comes after it.
        const QString expected = report ? QStringLiteral("Đã xuất báo cáo: ~/r.md · ") + revealFailedText(shownPath)
                                        : revealFailedText(shownPath);
        QTRY_COMPARE(vm->status().text(), expected);
        QVERIFY(vm->status().hasIssues());
    }

    // The first and last samples sit on the chart's edges: their dots are drawn whole
    // inside the chart area, at any width.
    void chartDotsWhole_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 120;
        QTest::newRow("wide") << 900;
    }
    void chartDotsWhole() {
        QFETCH(int, width);
        const QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
        const QList<DiskPoint> points{{now.addSecs(-3'600), 10'000'000'000, 1}, {now, 30'000'000'000, 1}};
        HistoryChart chart;
        chart.resize(width, 180);
        chart.setPoints(points);
        const QRectF area = chart.chartArea();
        const QRectF plot = chart.plotArea();
        constexpr qreal radius = 2;  // the dots are 4 across
        for (const DiskPoint& p : points) {
            const QPointF c = plot.topLeft() + chartPosition(points, p, plot.size());
            const QRectF dot(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            QVERIFY2(area.contains(dot), qPrintable(QStringLiteral("dot at %1,%2").arg(c.x()).arg(c.y())));
        }
        // The edges are still where the first and last samples go.
        QCOMPARE(plot.left(), area.left() + radius);
        QCOMPARE(plot.right(), area.right() - radius);
    }

    // Until the feed's first reading answers, the history and growth cards stay hidden
    // (their empty texts would say there is no data before anything was read); they show
    // once it answers, and at once on a page made after it did.
    void historyCardsWaitForTheFirstReading() {
        OverviewPage page(*vm, *apps, *feed, *share);
        QSignalSpy pointsChecked(feed.get(), &HistoryFeed::pointsChecked);
        QSignalSpy snapsChecked(feed.get(), &HistoryFeed::snapsChecked);
        page.show();
        QVERIFY(page.historyCard()->isHidden());
        QVERIFY(page.growthCard()->isHidden());
        QTRY_COMPARE(pointsChecked.size(), 1);
        QVERIFY(page.historyCard()->isVisible());
        QTRY_COMPARE(snapsChecked.size(), 1);
        QVERIFY(page.growthCard()->isVisible());

        OverviewPage later(*vm, *apps, *feed, *share);
        later.show();
        QVERIFY(later.historyCard()->isVisible());
        QVERIFY(later.growthCard()->isVisible());
    }

    // The report's volume lines leave out the volume that holds the home folder (the disk
    // line covers it) and list every other one: with a separate home partition that is
    // "/" and the drive, with the home folder on "/" the drive alone.
    void reportVolumes_data() {
        QTest::addColumn<bool>("separateHome");
        QTest::newRow("separate home partition") << true;
        QTest::newRow("home on the root volume") << false;
    }
    void reportVolumes() {
        QFETCH(bool, separateHome);
        const QString homeDevice = deviceNumbers(env->home());
        QVERIFY(!homeDevice.isEmpty());
        const QString rootDevice = separateHome ? QStringLiteral("259:91") : homeDevice;
        QVERIFY(QStringLiteral("259:91") != homeDevice && QStringLiteral("259:92") != homeDevice);
        QStringList lines{QStringLiteral("1 0 %1 / / rw - ext4 /dev/sda1 rw").arg(rootDevice)};
        if (separateHome) lines << QStringLiteral("2 1 %1 / /home rw - ext4 /dev/sda2 rw").arg(homeDevice);
        lines << QStringLiteral("3 1 259:92 / /media/u/USB rw - ext4 /dev/sdb1 rw");
        QVERIFY(writeMountinfo(env->system(), lines));
        for (const char* folder : {"/home", "/media/u/USB"}) QVERIFY(QDir().mkpath(env->system() + QLatin1String(folder)));
        env->capacity([](const QString&) -> std::optional<platform::Capacity> {
            return platform::Capacity{2'000'000'000, 1'000'000'000, 0};
        });
        vm->disk().refreshVolumes();
        QTRY_VERIFY(!vm->disk().reading());
        env->capacity({});
        QCOMPARE(vm->disk().volumes().size(), separateHome ? 3 : 2);

        const QString report = buildReport(reportInput(*vm, *apps));
        QStringList listed;
        static const QRegularExpression volumeLine(QStringLiteral("^- .* \\((.*)\\): trống "),
                                                   QRegularExpression::MultilineOption);
        for (auto it = volumeLine.globalMatch(report); it.hasNext();) listed << it.next().captured(1);
        QStringList expected;
        if (separateHome) expected << reportCell(env->system());
        expected << reportCell(env->system() + QStringLiteral("/media/u/USB"));
        QCOMPARE(listed, expected);
    }

    // The report reads the application list the page loaded: before a load it says the
    // list was not read, after one it counts the applications (the desktop's own left out).
    void reportReadsTheApplicationList() {
        FakePackages pm;
        env->runner(pm.runner());
        const QString program = writeProgram(env->home() + QStringLiteral("/Applications/Tool.AppImage"), 8192);
        writeEntry(env->dataHome() + QStringLiteral("/applications"), QStringLiteral("tool.desktop"),
                   QStringLiteral("Name=Tool\nExec=") + program);
        QVERIFY(buildReport(reportInput(*vm, *apps)).contains(QStringLiteral("\n## Ứng dụng\nChưa đọc danh sách.\n")));
        apps->load();
        QVERIFY(apps->loading());
        QVERIFY(buildReport(reportInput(*vm, *apps)).contains(QStringLiteral("Đang đọc lại")));
        QTRY_VERIFY(!apps->loading());
        const QString report = buildReport(reportInput(*vm, *apps));
        QVERIFY2(!report.contains(QStringLiteral("Chưa đọc danh sách.")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("Đọc danh sách: ")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("- 1 app (không tính app Apple), tổng ")), qPrintable(report));
    }

    void quickFreeUpOpensTheCleanPage() {
        vm->navigation().setPage(Page::overview);
        OverviewPage page(*vm, *apps, *feed, *share);
        page.show();
        named<GhostButton>(&page, QStringLiteral("Xem & dọn ngay"))->click();
        QCOMPARE(vm->navigation().page(), Page::clean);
    }

    // The history files are read when the page is shown and again only when one of them
    // changed; partial scan results and model changes read nothing.
    void historyReadOnlyWhenChanged() {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(writeAtomically(DiskHistory::url(),
                                DiskHistory::encode({{now.addSecs(-600), 5'000'000'000, 10'000'000'000}})));
        OverviewPage page(*vm, *apps, *feed, *share);
        HistoryFeed& feed = page.feed();
        QSignalSpy points(&feed, &HistoryFeed::pointsChanged);
        QSignalSpy pointsChecked(&feed, &HistoryFeed::pointsChecked);
        QSignalSpy snaps(&feed, &HistoryFeed::snapsChanged);
        QSignalSpy snapsChecked(&feed, &HistoryFeed::snapsChecked);
        settle();
        QCOMPARE(pointsChecked.size(), 0);  // not before it is shown
        page.show();
        QTRY_COMPARE(points.size(), 1);
        QTRY_COMPARE(snapsChecked.size(), 1);
        QCOMPARE(snaps.size(), 1);  // none yet: an empty list
        QCOMPARE(page.historyCard()->chart()->points().size(), 1);

        // Partial results, selection changes and disk figures: nothing is looked at.
        for (int i = 0; i < 5; ++i)
            VMTestAccess::setItems(*vm, {Finding(home() + QStringLiteral("/p%1").arg(i)).kb(i)});
        vm->disk().refreshHomeDisk(false);
        QTRY_VERIFY(!vm->disk().reading());
        settle();
        QCOMPARE(pointsChecked.size(), 1);
        QCOMPARE(snapsChecked.size(), 1);

        // Told of a new sample while the file is as it was: looked at, not read.
        Q_EMIT HistoryNotifier::shared().diskHistoryUpdated();
        QTRY_COMPARE(pointsChecked.size(), 2);
        QCOMPARE(points.size(), 1);

        // A new sample written: read, and drawn.
        QVERIFY(writeAtomically(DiskHistory::url(),
                                DiskHistory::encode({{now.addSecs(-600), 5'000'000'000, 10'000'000'000},
                                                     {now.addSecs(-60), 4'000'000'000, 10'000'000'000}})));
        Q_EMIT HistoryNotifier::shared().diskHistoryUpdated();
        QTRY_COMPARE(points.size(), 2);
        QCOMPARE(page.historyCard()->chart()->points().size(), 2);

        // A finished full scan: the scan history is read again.
        ScanHistory::record({{home() + QStringLiteral("/Downloads"), 100}});
        vm->results().finish({}, {}, 50, now);
        QTRY_COMPARE(snaps.size(), 2);
        QCOMPARE(page.feed().snaps().size(), 1);
        QCOMPARE(pointsChecked.size(), 3);
    }
};

QTEST_MAIN(OverviewPageTest)
#include "tst_overviewpage.moc"
