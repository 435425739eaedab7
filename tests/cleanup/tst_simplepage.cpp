#include "engine/ui/FindingDelegate.h"
#include "cleanup/ui/LevelCard.h"
#include "cleanup/ui/SimplePage.h"
#include "core/Format.h"
#include "core/Home.h"
#include "engine/FindingsModel.h"
#include "engine/VM.h"
#include "storage/MeasureDisk.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/Hooks.h"
#include "fixtures/Finding.h"
#include "fixtures/VMTestAccess.h"
#include "fixtures/WidgetQuery.h"
#include "kit/FittedListView.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/RevealItem.h"
#include "kit/TextLabel.h"
#include "platform/files/Defaults.h"
#include "shell/AppModel.h"
#include "window/ContentView.h"

#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace vantrel;

namespace {

VM& vm() { return AppModel::shared().vm; }

bool selected(const QString& rel) {
    for (const Item& it : vm().results().items())
        if (it.path == home() + QLatin1Char('/') + rel) return it.selected;
    return false;
}

// The tick boxes of the review rows, where the review layout paints them.
struct ReviewRows {
    static FindingDelegate::Hits hitRects(const QRect& row) {
        return FindingDelegate::hitRects(row, FindingDelegate::Layout::review);
    }
};

bool showing(QWidget* root, const QString& text) { return named<TextLabel>(root, text) != nullptr; }

// Clicks the button of that kind and title; false when there is none on show.
template <typename Button>
bool press(QWidget* root, const QString& title) {
    Button* b = named<Button>(root, title);
    if (b) b->click();
    return b != nullptr;
}

bool idle() {
    return QTest::qWaitFor(
        [] { return !vm().results().scanning() && !vm().map().loading() && !vm().big().loading() && !vm().fileJobs().changingFiles(); }, 60000);
}

}  // namespace

// The cleanup page of simple mode in the main window, as a person uses it: the overview
// as scans go, the reviews with the bar below, the confirmation and the result.
class SimplePageTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<FakeDu> du;
    std::unique_ptr<ContentView> view;
    bool fakeScan = false;  // the scan flag set by the test, not by a scan

    void setScanning(bool on) {
        VMTestAccess::setScanning(vm(), on);
        fakeScan = on;
    }

    ContentView& open() {
        vm().navigation().setPage(Page::simple);
        view = std::make_unique<ContentView>(AppModel::shared());
        view->resize(1240, 820);
        view->show();
        settle();
        return *view;
    }
    QWidget* page() { return view->pageArea(); }
    QWidget* bar() { return view->bottomBar(); }

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        du = std::make_unique<FakeDu>();
        platform::Defaults::shared().remove(QStringLiteral("advancedMode"));
    }
    void cleanup() {
        view.reset();
        du->release();
        if (fakeScan) setScanning(false);
        QVERIFY(idle());
        VMTestAccess::setItems(vm(), {});
        vm().navigation().setSimpleStep(SimpleStep::of(SimpleStep::overview));
        vm().status().set(QString(), false);
    }

    // Runs first: nothing scanned in this process yet. The header and the closing note
    // alone; a scan that has not found anything yet says that it only reads.
    void beforeAndDuringTheFirstScan() {
        open();
        QVERIFY(page()->findChild<SimplePage*>());
        auto* scan = named<PrimaryButton>(page(), QStringLiteral("Tìm những gì đang chiếm chỗ"));
        QVERIFY(scan && scan->isEnabled());
        QVERIFY(showing(page(), QStringLiteral("Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục "
                                               "để xem lại và xác nhận.")));
        QVERIFY(!showing(page(), QStringLiteral("Việc này chỉ đọc dung lượng, chưa xoá gì.")));
        QVERIFY(!showing(page(), QStringLiteral("Có thể tạo lại")));
        QVERIFY(!showing(page(), QStringLiteral("Chưa kiểm tra được")));
        QVERIFY(!bar()->isVisible());

        setScanning(true);
        auto* busy = named<PrimaryButton>(page(), QStringLiteral("Đang tìm…"));
        QVERIFY(busy && busy->isDisabled());
        QVERIFY(showing(page(), QStringLiteral("Việc này chỉ đọc dung lượng, chưa xoá gì.")));
        // Partial findings: the cards come, and the note tells what was found so far.
        VMTestAccess::setItems(vm(), findings({"Library/Caches/Yarn:s:1500000"}));
        QVERIFY(showing(page(), QStringLiteral("Đã thấy 1.54 GB có thể tạo lại, đang tìm tiếp…")));
        QVERIFY(showing(page(), QStringLiteral("1.54 GB · 1 mục")));
    }

    // The disk header's texts and bar follow the figures; a purgeable amount shows from
    // 100,000,000 bytes on.
    void scannedNothing() {
        VMTestAccess::setItems(vm(), {});
        vm().scan();
        QVERIFY(idle());
        open();
        QVERIFY(named<PrimaryButton>(page(), QStringLiteral("Tìm lại")));
        QVERIFY(showing(page(), QStringLiteral("Chưa kiểm tra được")));
        QVERIFY(!showing(page(), QStringLiteral("Có thể tạo lại")));
        QTRY_VERIFY(!vm().disk().reading());
        QVERIFY(showing(page(), QStringLiteral("Ổ đĩa còn %1 trống").arg(bytes(vm().disk().free()))));
    }

    // Findings to weigh only: the recreatable card is empty and has no buttons, there is
    // no trash card, and the protected section starts collapsed.
    void cautionOnly() {
        open();
        VMTestAccess::setItems(vm(), findings({"Downloads:c:700", ".codex:c:300"}));
        auto* safe = shown<LevelCard>(page()).value(0);
        QVERIFY(safe && safe->isVisible());
        QVERIFY(named<TextLabel>(safe, QStringLiteral("Không có mục nào")));
        QVERIFY(shown<PrimaryButton>(safe).isEmpty());
        QVERIFY(showing(page(), QStringLiteral("1 MB · 2 mục")));
        QVERIFY(!showing(page(), QStringLiteral("Thùng rác · 0 KB")));
        auto* section = named<QToolButton>(page(), QStringLiteral("Dữ liệu được bảo vệ"));
        QVERIFY(section);
        QVERIFY(!showing(page(), QStringLiteral("Được bảo vệ")));
        section->click();
        QVERIFY(showing(page(), QStringLiteral("Được bảo vệ")));
        int empty = 0;  // the recreatable and the protected cards
        for (TextLabel* l : shown<TextLabel>(page())) empty += l->text() == QStringLiteral("Không có mục nào");
        QCOMPARE(empty, 2);
    }

    // "Vì sao?" opens the reasons of its own card only, and closes them again.
    void reasons() {
        open();
        VMTestAccess::setItems(vm(), findings({"Library/Caches/Yarn:s:61000", "Library/Logs:s:90000", "Downloads:c:700",
                                               ".Trash:s:250000"}));
        QList<GhostButton*> why;
        for (GhostButton* b : shown<GhostButton>(page()))
            if (b->text() == QStringLiteral("Vì sao?")) why << b;
        QCOMPARE(why.size(), 2);  // the recreatable and the needs-review cards
        why[0]->click();
        QVERIFY(showing(page(), QStringLiteral("Vì sao nhóm này được xếp như vậy:")));
        QVERIFY(showing(page(), QStringLiteral("• ~/Library/Logs (92 MB) — Lý do: Library/Logs")));
        QVERIFY(showing(page(), QStringLiteral("• ~/Library/Caches/Yarn (62 MB) — Lý do: Library/Caches/Yarn")));
        QVERIFY(!showing(page(), QStringLiteral("• ~/Downloads (717 KB) — Lý do: Downloads")));
        QCOMPARE(why[0]->text(), QStringLiteral("Ẩn lý do"));
        QCOMPARE(why[1]->text(), QStringLiteral("Vì sao?"));
        why[0]->click();
        QVERIFY(!showing(page(), QStringLiteral("Vì sao nhóm này được xếp như vậy:")));
        // The trash bin is on its own card, not on the recreatable one.
        QVERIFY(showing(page(), QStringLiteral("Thùng rác · 256 MB")));
        QVERIFY(showing(page(), QStringLiteral("155 MB · 2 mục")));
    }

    // A scan publishing findings leaves the overview's widgets in place and changes
    // their texts; the review's list is the same list, its rows changed in place.
    void partialResultsKeepTheWidgets() {
        open();
        setScanning(true);
        VMTestAccess::setItems(vm(), findings({"Library/Caches/Yarn:s:61000"}));
        settle();
        QPointer<LevelCard> card = shown<LevelCard>(page()).value(0);
        QPointer<TextLabel> summary = named<TextLabel>(page(), QStringLiteral("62 MB · 1 mục"));
        QVERIFY(card && summary);
        VMTestAccess::setItems(vm(), findings({"Library/Caches/Yarn:s:61000", "Library/Logs:s:90000"}));
        QVERIFY(showing(page(), QStringLiteral("155 MB · 2 mục")));
        QVERIFY(card && summary && summary->text() == QStringLiteral("155 MB · 2 mục"));

        QVERIFY(press<PrimaryButton>(card, QStringLiteral("Xem và chọn")));
        settle();
        QPointer<FittedListView> list = page()->findChild<FittedListView*>();
        QVERIFY(list && list->isVisible());
        QSignalSpy reset(list->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(list->model(), &QAbstractItemModel::dataChanged);
        QList<Item> same = vm().results().items();
        same[0].selected = true;  // as the scan keeps a selection
        VMTestAccess::setItems(vm(), same);
        settle();
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        QVERIFY(list && list->isVisible());
    }

    // The recreatable list: ticks write the selection, the bar selects all that may be,
    // deselects, and continues with the count and size chosen.
    // The review bar's buttons stay where they are as the choice and its size change,
    // from nothing chosen to a choice of terabytes.
    void reviewBarHoldsStill() {
        open();
        VMTestAccess::setItems(vm(), findings({"Library/Caches/a:s:500", "Library/Caches/b:s:5000000000"}));
        vm().navigation().setSimpleStep(SimpleStep::reviewOf(Level::safe));
        settle();
        const QList<QAbstractButton*> buttons = shown<QAbstractButton>(bar());
        QCOMPARE(buttons.size(), 4);
        auto places = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QList<QRect> at;
            for (QAbstractButton* b : buttons) at << QRect(b->mapTo(view.get(), QPoint(0, 0)), b->size());
            return at;
        };
        auto choose = [](const QString& rel) {
            for (const Item& it : vm().results().items())
                if (it.path == home() + QLatin1Char('/') + rel) vm().results().setItemsSelected({it.id}, true);
        };
        const QList<QRect> before = places();
        choose(QStringLiteral("Library/Caches/a"));
        QTRY_VERIFY(named<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (1 mục, ~%1)").arg(fmt(500))));
        QCOMPARE(places(), before);
        choose(QStringLiteral("Library/Caches/b"));
        QTRY_VERIFY(named<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (2 mục, ~%1)").arg(fmt(5'000'000'500))));
        QCOMPARE(places(), before);
    }

    void reviewRecreatable() {
        open();
        VMTestAccess::setItems(
            vm(), findings({"Library/Caches/Yarn:s:61000", "Library/Caches/Yarn/v6:s:20000", "Library/Logs:sL:90000",
                            "Library/Caches/busy:sU:70000", ".Trash:s:250000", "Downloads:c+:700"}));
        QVERIFY(press<PrimaryButton>(page(), QStringLiteral("Xem và chọn")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::reviewOf(Level::safe));
        QVERIFY(!selected("Downloads"));  // opened with nothing selected
        QVERIFY(showing(page(), QStringLiteral("Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.")));
        // The overview card's figure, and why the rows read as more: one lies in another.
        QVERIFY(showing(page(), QStringLiteral("%1 · 4 mục").arg(fmt(41'000 + 20'000 + 70'000))));
        QVERIFY(showing(page(), QStringLiteral("Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần")
                                    .arg(fmt(61'000 + 20'000 + 70'000))));
        QVERIFY(listRow(page(), QStringLiteral("Nhật ký ứng dụng")));
        QVERIFY(!listRow(page(), QStringLiteral("Thùng rác")));
        // Kept and in-use findings have a box that cannot be ticked.
        QCOMPARE(checkableRows(page()), 2);
        const ListRow busy = listRow(page(), QStringLiteral("busy"));
        QCOMPARE(RowLead(busy.index.data(FindingsModel::LeadRole).toInt()), RowLead::lockedBox);
        QVERIFY(clickRowLead<ReviewRows>(page(), QStringLiteral("busy")));
        QVERIFY(!selected("Library/Caches/busy"));

        auto* next = named<PrimaryButton>(bar(), QStringLiteral("Chọn mục để tiếp tục"));
        QVERIFY(next && next->isDisabled());
        QVERIFY(clickRowLead<ReviewRows>(page(), QStringLiteral("Yarn")));
        QVERIFY(selected("Library/Caches/Yarn"));
        QVERIFY(named<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (1 mục, ~62 MB)")));

        QVERIFY(press<GhostButton>(bar(), QStringLiteral("Chọn tất cả được phép")));
        QVERIFY(selected("Library/Caches/Yarn/v6") && !selected(".Trash") && !selected("Library/Logs"));
        // Nested findings count each in the number, once in the size.
        next = named<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (2 mục, ~62 MB)"));
        QVERIFY(next && !next->isDisabled());
        QVERIFY(press<GhostButton>(bar(), QStringLiteral("Bỏ chọn")));
        QVERIFY(!selected("Library/Caches/Yarn") && !selected("Library/Caches/Yarn/v6"));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::reviewOf(Level::safe));

        QVERIFY(press<GhostButton>(bar(), QStringLiteral("Chọn tất cả được phép")));
        QVERIFY(press<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (2 mục, ~62 MB)")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::confirmOf(Level::safe));
        QVERIFY(!bar()->isVisible());
        QVERIFY(showing(page(), QStringLiteral("Xoá vĩnh viễn 2 mục (~62 MB)?")));
        QVERIFY(named<PrimaryButton>(page(), QStringLiteral("Xoá vĩnh viễn")));
        // Back keeps the selection; back again clears it.
        QVERIFY(press<GhostButton>(page(), QStringLiteral("Quay lại")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::reviewOf(Level::safe));
        QVERIFY(selected("Library/Caches/Yarn"));
        QVERIFY(press<GhostButton>(bar(), QStringLiteral("Quay lại")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::of(SimpleStep::overview));
        QVERIFY(!selected("Library/Caches/Yarn"));
    }

    // The protected list has no tick boxes, its bar only "Quay lại", and opening it
    // leaves the selection alone.
    void reviewProtected() {
        open();
        VMTestAccess::setItems(vm(), findings({"Documents:n:900000", "Downloads:c+:700"}));
        QVERIFY(press<QToolButton>(page(), QStringLiteral("Dữ liệu được bảo vệ")));
        QVERIFY(press<PrimaryButton>(page(), QStringLiteral("Xem danh sách")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::reviewOf(Level::never));
        QVERIFY(selected("Downloads"));
        QVERIFY(showing(page(), QStringLiteral("Chỉ để xem. Vantrel không cho xoá các mục này.")));
        const ListRow row = listRow(page(), QStringLiteral("Documents"));
        QVERIFY(row);
        QCOMPARE(RowLead(row.index.data(FindingsModel::LeadRole).toInt()), RowLead::none);
        QVERIFY(!row.index.data(Qt::CheckStateRole).isValid());
        QCOMPARE(shown<QAbstractButton>(bar()).size(), 1);
        QVERIFY(named<GhostButton>(bar(), QStringLiteral("Quay lại")));
    }

    // A row's folder button in a review list that no file manager answers says so in the
    // window's message line, as a warning naming the finding; one that is answered says
    // nothing.
    void reviewRevealThatNothingAnswers_data() {
        QTest::addColumn<bool>("answered");
        QTest::newRow("no file manager") << false;
        QTest::newRow("answered") << true;
    }
    void reviewRevealThatNothingAnswers() {
        QFETCH(bool, answered);
        QStringList revealed;
        Hooks hooks;
        hooks.answeringRevealer([&](const QString& path, const std::function<void()>& failed) {
            revealed << path;
            if (!answered) QTimer::singleShot(0, failed);  // later, as the desktop answers
        });
        open();
        VMTestAccess::setItems(vm(), findings({"Library/Logs:s:90000"}));
        QVERIFY(press<PrimaryButton>(page(), QStringLiteral("Xem và chọn")));
        QVERIFY(clickRowTrail<ReviewRows>(page(), QStringLiteral("Nhật ký ứng dụng")));
        const QString path = home() + QStringLiteral("/Library/Logs");
        QCOMPARE(revealed, QStringList{path});
        if (answered) {
            QTest::qWait(200);
            QCOMPARE(vm().status().text(), QString());
        } else {
            QTRY_COMPARE(vm().status().text(), revealFailedText(path));
            QVERIFY(vm().status().hasIssues());
            QTRY_VERIFY(named<TextLabel>(view.get(), revealFailedText(path)));
        }
    }

    // A finding to weigh kept selected from elsewhere (the clean page shares the
    // selection) makes the confirmation of the needs-review list say what will happen.
    void confirmationSaysWhatHappens() {
        VMTestAccess::setItems(vm(), findings({"Downloads:c+:700", "Library/Caches/Yarn:s+:61000"}));
        vm().navigation().setSimpleStep(SimpleStep::reviewOf(Level::caution));
        open();
        QVERIFY(press<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (2 mục, ~63 MB)")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::confirmOf(Level::caution));
        QVERIFY(showing(page(), QStringLiteral("Xoá vĩnh viễn 2 mục (~63 MB)?")));
        QVERIFY(!showing(page(), QStringLiteral("Chuyển 2 mục (~63 MB) vào Thùng rác?")));
        auto* remove = named<PrimaryButton>(page(), QStringLiteral("Xoá vĩnh viễn"));
        QVERIFY(remove && !remove->isDisabled());
        QVERIFY(!named<PrimaryButton>(page(), QStringLiteral("Chuyển vào Thùng rác")));
        // The list stays as it is: both, largest first.
        QCOMPARE(listRow(page(), QStringLiteral("Yarn")).index.row(), 0);
        QCOMPARE(listRow(page(), QStringLiteral("Downloads")).index.row(), 1);

        // Without the recreatable finding, the Trash wording.
        QVERIFY(press<GhostButton>(page(), QStringLiteral("Quay lại")));
        vm().results().setItemsSelected({vm().results().items()[1].id}, false);
        QVERIFY(press<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (1 mục, ~717 KB)")));
        QVERIFY(showing(page(), QStringLiteral("Chuyển “~/Downloads” (~717 KB) vào Thùng rác?")));
        QVERIFY(named<PrimaryButton>(page(), QStringLiteral("Chuyển vào Thùng rác")));
    }

    // A scan that starts while the confirmation is on show empties what can be removed:
    // confirming then starts nothing and the screen stays, showing the list as it is.
    void confirmationStaysWhenNothingStarts() {
        VMTestAccess::setItems(vm(), findings({"Downloads:c+:700"}));
        vm().navigation().setSimpleStep(SimpleStep::confirmOf(Level::caution));
        open();
        auto* move = named<PrimaryButton>(page(), QStringLiteral("Chuyển vào Thùng rác"));
        QVERIFY(move && !move->isDisabled());
        QSignalSpy removal(&vm().removal(), &RemovalRun::changed);
        setScanning(true);  // the click comes before the page has redrawn
        move->click();
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::confirmOf(Level::caution));
        QCOMPARE(removal.size(), 0);
        // The count is of the list; the size is of the selection, which a scan leaves.
        QVERIFY(showing(page(), QStringLiteral("Chuyển 0 mục (~717 KB) vào Thùng rác?")));
        QVERIFY(move->isDisabled());
    }

    // The result screen without a report, and with one.
    void resultScreen() {
        vm().navigation().setSimpleStep(SimpleStep::of(SimpleStep::result));
        open();
        if (!vm().removal().lastReport()) QVERIFY(showing(page(), QStringLiteral("Không có thông tin kết quả.")));
        auto* done = named<PrimaryButton>(page(), QStringLiteral("Xong"));
        QVERIFY(done && !done->isDisabled());
        done->click();
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::of(SimpleStep::overview));
    }

    // From a scan of a fixture home to files removed, as a person goes: scan, review the
    // recreatable findings, select all, continue, confirm, watch the result, done.
    void endToEnd() {
        const QString yarn = env->mkdir(QStringLiteral("Library/Caches/Yarn"));
        const QString yarnFile = env->write(QStringLiteral("Library/Caches/Yarn/pkg.tgz"), 4096);
        const QString logs = env->mkdir(QStringLiteral("Library/Logs"));
        const QString logFile = env->write(QStringLiteral("Library/Logs/app.log"), 4096);
        const QString codex = env->mkdir(QStringLiteral(".codex"));
        const QString codexFile = env->write(QStringLiteral(".codex/config.toml"), 100);
        du->set(yarn, 61000);
        du->set(logs, 90000);
        du->set(codex, 70000);

        open();
        QVERIFY(idle());
        // Nothing was removed in this process yet: the closing note says so.
        const QString nothingRemoved =
            QStringLiteral("Chưa có gì bị xoá. Trước khi xoá luôn có danh sách chính xác các mục để xem lại và xác nhận.");
        QVERIFY(showing(page(), nothingRemoved));
        // The first scan of this process, or another.
        QVERIFY(press<PrimaryButton>(page(), QStringLiteral("Tìm lại")) ||
                press<PrimaryButton>(page(), QStringLiteral("Tìm những gì đang chiếm chỗ")));
        QVERIFY(vm().results().scanning());
        QVERIFY(idle());
        QVERIFY(showing(page(), QStringLiteral("155 MB · 2 mục")));

        QVERIFY(press<PrimaryButton>(page(), QStringLiteral("Xem và chọn")));
        QVERIFY(listRow(page(), QStringLiteral("Yarn")) && listRow(page(), QStringLiteral("Nhật ký ứng dụng")));
        QVERIFY(press<GhostButton>(bar(), QStringLiteral("Chọn tất cả được phép")));
        QVERIFY(press<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (2 mục, ~155 MB)")));
        QVERIFY(showing(page(), QStringLiteral("Xoá vĩnh viễn 2 mục (~155 MB)?")));

        // Measured before emptying, then again after it: what is left. The removal waits
        // in those measurements until released, so its progress can be seen.
        du->setAfterNext(yarn, 4);
        du->setAfterNext(logs, 4);
        du->hold();
        QVERIFY(press<PrimaryButton>(page(), QStringLiteral("Xoá vĩnh viễn")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::of(SimpleStep::result));
        QTRY_VERIFY(showing(page(), QStringLiteral("Đang xoá Yarn…")) ||
                    showing(page(), QStringLiteral("Đang xoá Logs…")));
        QVERIFY(named<PrimaryButton>(page(), QStringLiteral("Xong"))->isDisabled());
        du->release();
        QTRY_VERIFY_WITH_TIMEOUT(showing(page(), QStringLiteral("Đã xoá vĩnh viễn ~155 MB (đo lại sau khi xoá).")),
                                 vantrel::test::patienceMs);
        QVERIFY(!QFile::exists(yarnFile) && !QFile::exists(logFile));
        QVERIFY(QFileInfo::exists(yarn) && QFileInfo::exists(logs));  // the folders stay
        QVERIFY(QFile::exists(codexFile));                            // not chosen
        const CleanReport report = *vm().removal().lastReport();
        QVERIFY(
            showing(page(), QStringLiteral("Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.")
                                .arg(bytes(report.freeBefore), bytes(report.freeAfter),
                                     report.freeAfter >= report.freeBefore
                                         ? QStringLiteral("+") + bytes(report.freeAfter - report.freeBefore)
                                         : QStringLiteral("\u2212") + bytes(report.freeBefore - report.freeAfter))));
        QVERIFY(idle());
        QVERIFY(press<PrimaryButton>(page(), QStringLiteral("Xong")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::of(SimpleStep::overview));
        // Something was removed: the note no longer claims otherwise.
        QTRY_VERIFY(!showing(page(), nothingRemoved));
        QVERIFY(vm().removal().removedSinceStart());
    }

    // A chosen Trash that holds nothing when its confirmation opens is not asked about:
    // the title says it is empty, as the Empty Trash question says it, and nothing starts.
    void emptyTrashIsNotAskedAbout() {
        const QString bin = env->dataHome() + QStringLiteral("/Trash");
        QVERIFY(QDir(bin).removeRecursively());
        env->mkdir(QStringLiteral(".local/share/Trash/files"));
        env->mkdir(QStringLiteral(".local/share/Trash/info"));
        VMTestAccess::setItems(vm(), findings({".local/share/Trash:s:60000"}));
        vm().navigation().setSimpleStep(SimpleStep::of(SimpleStep::reviewTrash));
        open();
        QVERIFY(press<GhostButton>(bar(), QStringLiteral("Chọn tất cả được phép")));
        QVERIFY(press<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (1 mục, ~61 MB)")));
        QTRY_VERIFY_WITH_TIMEOUT(showing(page(), QStringLiteral("Thùng rác đã trống.")), vantrel::test::patienceMs);
        PrimaryButton* go = named<PrimaryButton>(page(), QStringLiteral("Xoá vĩnh viễn"));
        QVERIFY(go && go->isDisabled());
        go->click();
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::of(SimpleStep::confirmTrash));
        QVERIFY(!vm().fileJobs().changingFiles());
    }

    // The Trash's confirmation states what the chosen bin holds as it opens, not the
    // scan's figure, and its removal takes only that: an item trashed while the screen is
    // on show stays, and the report credits what went.
    void trashConfirmationStatesWhatItHolds() {
        const QString bin = env->mkdir(QStringLiteral(".local/share/Trash"));
        const QString old = env->write(QStringLiteral(".local/share/Trash/files/old.iso"), 300'000);
        const QString oldRecord = env->write(QStringLiteral(".local/share/Trash/info/old.iso.trashinfo"), 60);
        const qint64 heldKB = measureDisk(old).kb + measureDisk(oldRecord).kb;
        VMTestAccess::setItems(vm(), findings({".local/share/Trash:s:60000"}));
        vm().navigation().setSimpleStep(SimpleStep::of(SimpleStep::reviewTrash));
        open();
        QVERIFY(press<GhostButton>(bar(), QStringLiteral("Chọn tất cả được phép")));
        QVERIFY(press<PrimaryButton>(bar(), QStringLiteral("Tiếp tục (1 mục, ~61 MB)")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::of(SimpleStep::confirmTrash));
        const QString title = QStringLiteral("Xoá vĩnh viễn 1 mục (~%1)?").arg(fmt(heldKB));
        QTRY_VERIFY_WITH_TIMEOUT(showing(page(), title), 60'000);
        QVERIFY(!showing(page(), QStringLiteral("Xoá vĩnh viễn 1 mục (~61 MB)?")));

        const QString later = env->write(QStringLiteral(".local/share/Trash/files/later.iso"), 200'000);
        const QString laterRecord = env->write(QStringLiteral(".local/share/Trash/info/later.iso.trashinfo"), 60);
        QVERIFY(press<PrimaryButton>(page(), QStringLiteral("Xoá vĩnh viễn")));
        QCOMPARE(vm().navigation().simpleStep(), SimpleStep::of(SimpleStep::result));
        QTRY_VERIFY_WITH_TIMEOUT(
            showing(page(), QStringLiteral("Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).").arg(fmt(heldKB))), 60'000);
        QVERIFY(!QFile::exists(old) && !QFile::exists(oldRecord));
        QVERIFY(QFile::exists(later) && QFile::exists(laterRecord));
        QVERIFY(vm().removal().lastReport()->result.failed.isEmpty());
        QVERIFY(QFileInfo(bin + QStringLiteral("/files")).isDir());
    }

};

QTEST_MAIN(SimplePageTest)
#include "tst_simplepage.moc"
