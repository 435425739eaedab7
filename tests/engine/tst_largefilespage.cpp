#include "core/Format.h"
#include "core/Home.h"
#include "engine/FileRowRoles.h"
#include "engine/Texts.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/WidgetQuery.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/ScrollingListView.h"
#include "kit/TextLabel.h"
#include "platform/files/DiskUsage.h"
#include "platform/tasks/Clock.h"
#include "platform/files/Defaults.h"
#include "shell/AppModel.h"
#include "window/ContentView.h"
#include "engine/ui/FileRowDelegate.h"
#include "engine/ui/FilterChip.h"
#include "engine/ui/LargeActionsBar.h"
#include "engine/ui/LargeFilesPage.h"
#include "engine/ui/LargeFilesTexts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <QComboBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <atomic>
#include <memory>
#include <QtTest>

using namespace vantrel;

Q_DECLARE_METATYPE(BigListState)

namespace {

// The moment the tests' clock stands at.
const QDateTime kNow(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

// A large file that takes no room on disk (its size is a hole), last opened `days`
// before the tests' clock.
QString largeFile(const TestEnv& env, const QString& rel, qint64 bytes, int days) {
    const QString path = env.home() + QLatin1Char('/') + rel;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(bytes)) return {};
    f.close();
    struct timespec times[2] = {{kNow.addDays(-days).toSecsSinceEpoch(), 0}, {0, UTIME_OMIT}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0) return {};
    return path;
}

QStringList rowNames(QAbstractItemView* list) {
    QStringList out;
    if (!list->isVisible()) return out;
    for (int r = 0; r < list->model()->rowCount(); ++r) out << list->model()->index(r, 0).data().toString();
    return out;
}

QStringList itemTexts(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

QString text(QWidget* root, const QString& start) {
    for (TextLabel* l : shown<TextLabel>(root))
        if (l->text().startsWith(start)) return l->text();
    return {};
}

// Whether a text is on show under `root`, without letting the event loop turn.
bool visibleText(QWidget* root, const QString& text) {
    for (TextLabel* l : root->findChildren<TextLabel*>())
        if (l->text() == text && l->isVisibleTo(root)) return true;
    return false;
}

BigFile file(const QString& path, qint64 kb) {
    BigFile f;
    f.path = path;
    f.kb = kb;
    return f;
}

}  // namespace

// The large-files page: its wording as tables, the threshold, search and filters on a
// fixture home with a clock the test sets, the rows' tick boxes, locks and basket
// buttons, and the bottom bar that moves only the selected files on show to the Trash
// after the question.
class LargeFilesPageTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    QuestionRecorder questions;  // answers every question the models ask
    std::unique_ptr<EnvScope> env;
    QList<AskedQuestion> asked;
    bool answer = false;
    QString movie, photos, data, setup, thesis;

    bool search(VM& vm, QWidget* page) {
        named<PrimaryButton>(page, QStringLiteral("Quét tệp lớn"))->click();
        return QTest::qWaitFor([&] { return !vm.big().loading(); }, vantrel::test::patienceMs);
    }

private Q_SLOTS:
    void initTestCase() {
        // The fixture's large files are sparse (they cost no disk space): the search counts
        // them by their length.
        platform::setFoundFilesByLengthForTesting(true);
        env = std::make_unique<EnvScope>();
        env->clockAt(kNow);
        questions.onConfirm = [this](const AskedQuestion& r) {
            asked << r;
            return answer;
        };
        movie = largeFile(*env, QStringLiteral("Phim/hè.mkv"), 3'000'000'000, 200);
        photos = largeFile(*env, QStringLiteral("Tải về/ảnh.zip"), 1'200'000'000, 100);
        data = largeFile(*env, QStringLiteral("Dự án/dữ liệu.tar.gz"), 800'000'000, 10);
        setup = largeFile(*env, QStringLiteral("Tải về/setup.dmg"), 500'000'000, 400);
        thesis = largeFile(*env, QStringLiteral("Documents/luận văn.mov"), 2'000'000'000, 30);
        largeFile(*env, QStringLiteral("Tải về/nhỏ.zip"), 90'000'000, 5);  // under every threshold
        for (const QString& p : {movie, photos, data, setup, thesis}) QVERIFY(!p.isEmpty());
    }
    void init() {
        asked.clear();
        answer = false;
    }

    void thresholdLabels_data() {
        QTest::addColumn<int>("mb");
        QTest::addColumn<QString>("label");
        QTest::newRow("100") << 100 << "> 100 MB";
        QTest::newRow("500") << 500 << "> 500 MB";
        QTest::newRow("1000") << 1000 << "> 1 GB";
        QTest::newRow("5000") << 5000 << "> 5 GB";
    }
    void thresholdLabels() {
        QFETCH(int, mb);
        QFETCH(QString, label);
        QCOMPARE(bigThresholdLabel(mb), label);
        QVERIFY(bigThresholdChoices().contains(mb));
    }

    void bottomBarTitle_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("title");
        QTest::newRow("nothing") << 0 << qint64(0) << QStringLiteral("Đã chọn 0 tệp · ") + fmt(0);
        QTest::newRow("one") << 1 << qint64(488'281) << QStringLiteral("Đã chọn 1 tệp · ") + fmt(488'281);
        QTest::newRow("two, gigabytes") << 2 << qint64(1'953'125)
                                        << QStringLiteral("Đã chọn 2 tệp · ") + fmt(1'953'125);
    }
    void bottomBarTitle() {
        QFETCH(int, count);
        QFETCH(qint64, kb);
        QFETCH(QString, title);
        QCOMPARE(bigSelectionTitle(count, kb), title);
    }

    void listState_data() {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("noneVisible");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<BigListState>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("margin");
        const QString searching = QStringLiteral("Đang tìm tệp lớn…");
        const QString incomplete =
            QStringLiteral("Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.");
        const QString noMatch = QStringLiteral("Không có tệp nào khớp bộ lọc.");
        const QString stopped =
            QStringLiteral("Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.");
        QTest::newRow("searching, over old rows")
            << true << false << false << false << BigListState::searching << searching << 40;
        QTest::newRow("searching after a failure")
            << true << true << true << false << BigListState::searching << searching << 40;
        QTest::newRow("searching after a stop")
            << true << false << false << true << BigListState::searching << searching << 40;
        QTest::newRow("incomplete, rows below")
            << false << true << false << false << BigListState::incomplete << incomplete << 20;
        QTest::newRow("incomplete, no rows")
            << false << true << true << false << BigListState::incomplete << incomplete << 20;
        QTest::newRow("stopped, rows below")
            << false << false << false << true << BigListState::stopped << stopped << 20;
        QTest::newRow("stopped, no rows") << false << false << true << true << BigListState::stopped << stopped << 20;
        QTest::newRow("nothing matches")
            << false << false << true << false << BigListState::noMatch << noMatch << 40;
        QTest::newRow("rows") << false << false << false << false << BigListState::none << "" << 40;
    }
    void listState() {
        QFETCH(bool, loading);
        QFETCH(bool, failed);
        QFETCH(bool, noneVisible);
        QFETCH(bool, stopped);
        QFETCH(BigListState, state);
        QFETCH(QString, text);
        QFETCH(int, margin);
        QCOMPARE(bigListState(loading, failed, noneVisible, stopped), state);
        QCOMPARE(bigListStateText(state), text);
        if (state != BigListState::none) QCOMPARE(bigListStateMargin(state), margin);
    }

    void kindCounts() {
        const QList<BigFile> files{file("/h/a.ZIP", 1), file("/h/b.tar.gz", 1), file("/h/c.rar", 1),
                                   file("/h/d.mov", 1), file("/h/e.dmg", 1),    file("/h/f", 1)};
        const QHash<FileKind, int> counts = bigKindCounts(files);
        QCOMPARE(counts.value(FileKind::archive), 3);
        QCOMPARE(counts.value(FileKind::video), 1);
        QCOMPARE(counts.value(FileKind::installer), 1);
        QCOMPARE(counts.value(FileKind::diskImage), 0);
        QVERIFY(counts.contains(FileKind::diskImage));
        QCOMPARE(counts.value(FileKind::other), 1);
        QCOMPARE(bigKindLabel(FileKind::archive, 3), QStringLiteral("Nén (3)"));
        QCOMPARE(bigResultLine(100, kNow.addSecs(-30)),
                 QStringLiteral("Kết quả đang xem: ngưỡng > 100 MB · quét vừa xong"));
    }

    // Before the first search: no result line, no rows, the no-match line.
    void beforeTheFirstSearch() {
        VM vm(testPool());
        LargeFilesPage page(vm);
        page.resize(1100, 800);
        page.show();
        QVERIFY(text(&page, QStringLiteral("Kết quả đang xem")).isEmpty());
        QVERIFY(rowNames(page.list()).isEmpty());
        QVERIFY(named<TextLabel>(&page, QStringLiteral("Không có tệp nào khớp bộ lọc.")));
        QCOMPARE(page.findChild<QComboBox*>()->currentText(), QStringLiteral("> 500 MB"));
    }

    // The threshold takes effect only with a search; the age chips and the kind picker
    // narrow the results at once; the kind counts cover every result, whatever the age.
    void searchAndFilters() {
        VM vm(testPool());
        LargeFilesPage page(vm);
        page.resize(1100, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QList<QComboBox*> boxes = shown<QComboBox>(&page);
        QCOMPARE(boxes.size(), 2);
        QComboBox* threshold = boxes[0];
        QComboBox* kind = boxes[1];
        QCOMPARE(threshold->accessibleName(), QStringLiteral("Ngưỡng quét"));
        QCOMPARE(kind->accessibleName(), QStringLiteral("Định dạng"));
        QCOMPARE(itemTexts(threshold), (QStringList{"> 100 MB", "> 500 MB", "> 1 GB", "> 5 GB"}));

        Q_EMIT threshold->activated(0);
        QCOMPARE(vm.big().minMB(), 100);
        auto* scan = named<PrimaryButton>(&page, QStringLiteral("Quét tệp lớn"));
        scan->click();
        QVERIFY(vm.big().loading());
        // As drawn while the search runs, looked at before the event loop turns again (the
        // search may end within the next turn).
        page.refresh();
        QCOMPARE(scan->text(), QStringLiteral("Đang quét…"));
        QVERIFY(!scan->isEnabled());
        QVERIFY(visibleText(&page, QStringLiteral("Đang tìm tệp lớn…")));
        QVERIFY(QTest::qWaitFor([&] { return !vm.big().loading(); }, vantrel::test::patienceMs));
        QTRY_COMPARE(rowNames(page.list()),
                     (QStringList{"hè.mkv", "luận văn.mov", "ảnh.zip", "dữ liệu.tar.gz", "setup.dmg"}));
        QCOMPARE(text(&page, QStringLiteral("Kết quả đang xem")),
                 QStringLiteral("Kết quả đang xem: ngưỡng > 100 MB · quét vừa xong"));
        const QStringList kinds{"Tất cả", "Video (2)", "Bộ cài đặt (1)", "Nén (2)", "Disk image (0)", "Khác (0)"};
        QCOMPARE(itemTexts(kind), kinds);
        const QModelIndex first = page.list()->model()->index(0, 0);
        QCOMPARE(first.data(FileRow::OpenedTextRole).toString(), relDate(kNow.addDays(-200)));

        // Last opened more than 6 months ago.
        named<FilterChip>(&page, QStringLiteral("> 6 tháng"))->click();
        QCOMPARE(vm.big().ageDays(), 180);
        QTRY_COMPARE(rowNames(page.list()), (QStringList{"hè.mkv", "setup.dmg"}));
        QVERIFY(named<FilterChip>(&page, QStringLiteral("> 6 tháng"))->chosen());
        QVERIFY(!named<FilterChip>(&page, QStringLiteral("Tất cả"))->chosen());
        QCOMPARE(itemTexts(kind), kinds);

        // Archives among them: none; then archives of any age.
        Q_EMIT kind->activated(3);
        QCOMPARE(vm.big().kind(), std::optional(FileKind::archive));
        QTRY_VERIFY(named<TextLabel>(&page, QStringLiteral("Không có tệp nào khớp bộ lọc.")));
        QVERIFY(rowNames(page.list()).isEmpty());
        named<FilterChip>(&page, QStringLiteral("Tất cả"))->click();
        QTRY_COMPARE(rowNames(page.list()), (QStringList{"ảnh.zip", "dữ liệu.tar.gz"}));
        QCOMPARE(kind->currentText(), QStringLiteral("Nén (2)"));
        QVERIFY(!named<TextLabel>(&page, QStringLiteral("Không có tệp nào khớp bộ lọc.")));

        // A new threshold without a search changes neither the list nor the line.
        Q_EMIT threshold->activated(3);
        QCOMPARE(vm.big().minMB(), 5000);
        Q_EMIT kind->activated(0);
        QTRY_COMPARE(rowNames(page.list()).size(), 5);
        QCOMPARE(threshold->currentText(), QStringLiteral("> 5 GB"));
        QCOMPARE(text(&page, QStringLiteral("Kết quả đang xem")),
                 QStringLiteral("Kết quả đang xem: ngưỡng > 100 MB · quét vừa xong"));
    }

    // Nothing moves while a search runs or once it has ended: the rows of the last search
    // stay where they were (the result line says a search runs) and the filters keep the
    // place they had before the first search.
    void searchingMovesNothing() {
        VM vm(testPool());
        LargeFilesPage page(vm);
        page.resize(1100, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* chip = named<FilterChip>(&page, QStringLiteral("Tất cả"));
        const auto placeOf = [&](const QWidget* w) { return QRect(w->mapTo(&page, QPoint(0, 0)), w->size()); };
        const QRect chipBefore = placeOf(chip);
        QVERIFY(search(vm, &page));
        QTRY_VERIFY(!rowNames(page.list()).isEmpty());
        QCOMPARE(placeOf(chip), chipBefore);
        const QRect listBefore = placeOf(page.list());

        named<PrimaryButton>(&page, QStringLiteral("Quét tệp lớn"))->click();
        QVERIFY(vm.big().loading());
        page.refresh();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(visibleText(&page, QStringLiteral("Đang tìm tệp lớn…")));
        QCOMPARE(placeOf(page.list()), listBefore);
        QCOMPARE(placeOf(chip), chipBefore);
        QVERIFY(QTest::qWaitFor([&] { return !vm.big().loading(); }, vantrel::test::patienceMs));
        QTRY_VERIFY(text(&page, QStringLiteral("Kết quả đang xem")).startsWith(QStringLiteral("Kết quả đang xem")));
        QCOMPARE(placeOf(page.list()), listBefore);
    }

    // The Stop button shows only while a search runs; it ends the search at once, which
    // keeps what it found until then and says it was stopped, not that access failed.
    // The pool's threads are held busy so that the stop comes before the search runs.
    void stopTheSearch() {
        platform::TaskPool pool;
        const auto hold = std::make_shared<std::atomic<bool>>(true);
        const auto release = qScopeGuard([hold] { *hold = false; });
        for (int i = 0; i < platform::TaskPool::threadsPerPriority(); ++i)
            pool.start(std::stop_source(), [hold](std::stop_token) {
                while (*hold) QThread::msleep(2);
            });
        VM vm(pool);
        LargeFilesPage page(vm);
        page.resize(1100, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!named<GhostButton>(&page, QStringLiteral("Dừng tìm")));
        named<PrimaryButton>(&page, QStringLiteral("Quét tệp lớn"))->click();
        QVERIFY(vm.big().loading());
        auto* stop = named<GhostButton>(&page, QStringLiteral("Dừng tìm"));
        QVERIFY(stop);
        stop->click();
        *hold = false;
        QVERIFY(QTest::qWaitFor([&] { return !vm.big().loading(); }, vantrel::test::patienceMs));
        QVERIFY(vm.big().scanStopped());
        QVERIFY(!vm.big().scanFailed());
        QTRY_VERIFY(visibleText(
            &page, QStringLiteral("Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.")));
        QVERIFY(!named<GhostButton>(&page, QStringLiteral("Dừng tìm")));

        // A search to its end afterwards is no longer a stopped one.
        QVERIFY(search(vm, &page));
        QVERIFY(!vm.big().scanStopped());
        QTRY_VERIFY(!visibleText(
            &page, QStringLiteral("Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.")));
    }

    // A stopped search's files replace the list (their selection kept) and it is told as
    // stopped; stopping a search that runs nowhere does nothing.
    void stoppedSearchKeepsWhatItFound() {
        BigFiles big;
        BigFileSearch first;
        first.started = true;
        first.files = {file("/h/a.mkv", 900'000), file("/h/b.zip", 800'000)};
        big.begin(QUuid::createUuid());
        big.finish(first, 500, kNow);
        big.setSelected(big.files()[1].id, true);
        BigFileSearch stopped;
        stopped.started = true;
        stopped.exitStatus = 1;  // the walk ended early
        stopped.stopped = true;
        stopped.files = {file("/h/b.zip", 800'000)};
        big.begin(QUuid::createUuid());
        big.finish(stopped, 500, kNow);
        QCOMPARE(big.files().size(), 1);
        QCOMPARE(big.files()[0].path, QStringLiteral("/h/b.zip"));
        QVERIFY(big.files()[0].selected);
        QVERIFY(big.scanStopped());
        QVERIFY(!big.scanFailed());

        VM vm(testPool());
        QSignalSpy changes(&vm.big(), &BigFiles::changed);
        vm.stopBig();
        QCOMPARE(changes.size(), 0);
    }

    // Rows: a file under a never rule shows a lock and takes no tick nor basket; the
    // basket button adds and takes out, and cannot be used on a file its folder holds.
    void rowControls() {
        VM vm(testPool());
        vm.records().setBasket({});
        LargeFilesPage page(vm);
        page.resize(1100, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Q_EMIT shown<QComboBox>(&page)[0]->activated(0);
        QVERIFY(search(vm, &page));
        QTRY_COMPARE(rowNames(page.list()).size(), 5);
        QCOMPARE(checkableRows(&page), 4);

        const QString locked = QStringLiteral("luận văn.mov");
        QVERIFY(page.list()->model()->index(1, 0).data(FileRow::LockedRole).toBool());
        QVERIFY(clickRowLead<BigFileDelegate>(&page, locked));
        QVERIFY(clickRowTrail<BigFileDelegate>(&page, locked));
        QVERIFY(tipOverRowTrail<BigFileDelegate>(&page, locked).isEmpty());
        for (const BigFile& f : vm.big().files()) QVERIFY(!f.selected);
        QVERIFY(vm.records().basket().isEmpty());

        QVERIFY(clickRowLead<BigFileDelegate>(&page, QStringLiteral("setup.dmg")));
        QTRY_COMPARE(page.list()->model()->index(4, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        for (const BigFile& f : vm.big().files()) QCOMPARE(f.selected, f.path == setup);
        QVERIFY(clickRowLead<BigFileDelegate>(&page, QStringLiteral("setup.dmg")));
        for (const BigFile& f : vm.big().files()) QVERIFY(!f.selected);

        QCOMPARE(tipOverRowTrail<BigFileDelegate>(&page, QStringLiteral("setup.dmg")),
                 QStringLiteral("Thêm vào giỏ chờ xoá"));
        QVERIFY(clickRowTrail<BigFileDelegate>(&page, QStringLiteral("setup.dmg")));
        QTRY_COMPARE(vm.records().basket(), (QList<BasketItem>{{setup, 500'000'000 / 1024}}));
        QTRY_COMPARE(tipOverRowTrail<BigFileDelegate>(&page, QStringLiteral("setup.dmg")),
                     QStringLiteral("Bỏ khỏi giỏ chờ xoá"));
        QVERIFY(clickRowTrail<BigFileDelegate>(&page, QStringLiteral("setup.dmg")));
        QVERIFY(vm.records().basket().isEmpty());

        // Held through its folder: named, and nothing happens.
        vm.records().addToBasket({env->home() + QStringLiteral("/Phim"), 1});
        QTRY_COMPARE(tipOverRowTrail<BigFileDelegate>(&page, QStringLiteral("hè.mkv")),
                     QStringLiteral("Đã có trong giỏ chờ xoá qua ~/Phim"));
        QVERIFY(clickRowTrail<BigFileDelegate>(&page, QStringLiteral("hè.mkv")));
        QCOMPARE(vm.records().basket().size(), 1);
        QCOMPARE(tipOverRowTrail<BigFileDelegate>(&page, QStringLiteral("hè.mkv")),
                 QStringLiteral("Đã có trong giỏ chờ xoá qua ~/Phim"));
        vm.records().clearBasket();
    }

    // From the window: with three files selected and one of them hidden by the kind
    // filter, the bar counts two, the question names two, and only those two go.
    void trashTheSelectionOnShow() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        VM& vm = AppModel::shared().vm;
        vm.big().setMinMB(100);
        vm.navigation().setPage(Page::large);
        ContentView view(AppModel::shared());
        view.resize(1240, 900);
        view.show();
        QVERIFY(QTest::qWaitFor([&] { return !vm.results().scanning() && !vm.map().loading() && !vm.big().loading(); }, 60000));
        QTRY_COMPARE(rowNames(view.findChild<LargeFilesPage*>()->list()).size(), 5);
        auto* bar = view.findChild<LargeActionsBar*>();
        QVERIFY(bar && bar->isVisibleTo(&view));
        auto* trash = named<PrimaryButton>(bar, QStringLiteral("Chuyển vào Thùng rác"));
        QVERIFY(!trash->isEnabled());
        QCOMPARE(text(bar, QStringLiteral("Đã chọn")), bigSelectionTitle(0, 0));

        for (const char* name : {"hè.mkv", "ảnh.zip", "dữ liệu.tar.gz", "luận văn.mov"})
            QVERIFY(clickRowLead<BigFileDelegate>(view.pageArea(), QString::fromUtf8(name)));
        const qint64 archivesKB = 1'200'000'000 / 1024 + 800'000'000 / 1024;
        QCOMPARE(text(bar, QStringLiteral("Đã chọn")), bigSelectionTitle(3, 3'000'000'000 / 1024 + archivesKB));
        vm.big().setKind(FileKind::archive);
        QCOMPARE(text(bar, QStringLiteral("Đã chọn")), bigSelectionTitle(2, archivesKB));
        QVERIFY(trash->isEnabled());

        // Declined: nothing moves.
        trash->click();
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Chuyển 2 tệp vào Thùng rác?"));
        QVERIFY(asked[0].destructive);
        QVERIFY(!vm.fileJobs().changingFiles());

        answer = true;
        trash->click();
        QTRY_COMPARE(asked.size(), 2);
        QVERIFY(QTest::qWaitFor([&] { return !vm.fileJobs().changingFiles(); }, vantrel::test::patienceMs));
        QVERIFY(!QFileInfo::exists(photos));
        QVERIFY(!QFileInfo::exists(data));
        QVERIFY(QFileInfo::exists(movie));
        QVERIFY(QFileInfo::exists(thesis));
        QCOMPARE(vm.big().files().size(), 3);
        for (const BigFile& f : vm.big().files()) QCOMPARE(f.selected, f.path == movie);
        QTRY_COMPARE(text(bar, QStringLiteral("Đã chọn")), bigSelectionTitle(0, 0));
        QTRY_VERIFY(named<TextLabel>(view.pageArea(), QStringLiteral("Không có tệp nào khớp bộ lọc.")));
        vm.big().setKind(std::nullopt);
    }
};

QTEST_MAIN(LargeFilesPageTest)
#include "tst_largefilespage.moc"
