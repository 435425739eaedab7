#include "fixtures/FileWorkTestAccess.h"
#include "core/Format.h"
#include "core/Home.h"
#include "engine/BasketModel.h"
#include "engine/RecordFiles.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Patience.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/WidgetQuery.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/ScrollingListView.h"
#include "kit/TextLabel.h"
#include "platform/files/Defaults.h"
#include "platform/desktop/Reveal.h"
#include "shell/AppModel.h"
#include "engine/ui/BasketButton.h"
#include "engine/ui/BasketPage.h"
#include "engine/ui/BasketTexts.h"
#include "window/ContentView.h"
#include "engine/ui/FileRowDelegate.h"

#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

Q_DECLARE_METATYPE(BasketMark)

namespace {

QByteArray stored() { return platform::Defaults::shared().data(QStringLiteral("basket")); }

QStringList rowNames(QAbstractItemView* list) {
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r) out << list->model()->index(r, 0).data().toString();
    return out;
}

const QString kBack = QStringLiteral("\nVẫn lấy lại được cho tới khi bạn dọn Thùng rác.");

}  // namespace

// The basket page and the basket button: their wording as tables, the page's controls
// on a fixture home (every change stored at once), the button in each of its states, and
// moving the basket to the Trash from the window after the question, with an entry that
// vanished beforehand.
class BasketPageTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    QuestionRecorder questions;  // answers every question the models ask
    std::unique_ptr<EnvScope> env;
    QStringList revealed;
    QList<AskedQuestion> asked;
    bool answer = false;

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        env->revealer([this](const QString& path) { revealed << path; });
        questions.onConfirm = [this](const AskedQuestion& r) {
            asked << r;
            return answer;
        };
    }
    void init() {
        revealed.clear();
        asked.clear();
        answer = false;
    }

    void summary_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << 0 << qint64(0) << QStringLiteral("0 mục · ") + fmt(0);
        QTest::newRow("one") << 1 << qint64(900) << QStringLiteral("1 mục · ") + fmt(900);
        QTest::newRow("many, gigabytes") << 24 << qint64(31'543'210) << QStringLiteral("24 mục · ") + fmt(31'543'210);
    }
    void summary() {
        QFETCH(int, count);
        QFETCH(qint64, kb);
        QFETCH(QString, text);
        QCOMPARE(basketSummary(count, kb), text);
    }

    void buttonLook_data() {
        QTest::addColumn<BasketMark>("mark");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("free") << BasketMark::add << "tray.and.arrow.down"
                              << "Thêm vào giỏ chờ xoá" << true;
        QTest::newRow("an entry") << BasketMark::remove << "tray.full.fill"
                                  << "Bỏ khỏi giỏ chờ xoá" << true;
        QTest::newRow("held by a folder entry") << BasketMark::covered << "tray.full.fill"
                                                << "Đã có trong giỏ chờ xoá qua ~/Phim" << false;
    }
    void buttonLook() {
        QFETCH(BasketMark, mark);
        QFETCH(QString, symbol);
        QFETCH(QString, tip);
        QFETCH(bool, enabled);
        const BasketButtonLook look = basketButtonLook(mark, home() + QStringLiteral("/Phim"));
        QCOMPARE(look.symbol, symbol);
        QCOMPARE(look.tip, tip);
        QCOMPARE(look.enabled, enabled);
        QCOMPARE(basketButtonName(look, home() + QStringLiteral("/Phim/a.mov")), tip + QStringLiteral(" · a.mov"));
    }

    // An empty basket: the summary counts nothing, neither the trash button nor "Bỏ hết"
    // can be used, and the list card shows the empty text.
    void emptyPage() {
        VM vm(testPool());
        BasketPage page(vm);
        page.resize(1000, 600);
        page.show();
        QVERIFY(named<TextLabel>(&page, basketSummary(0, 0)));
        QVERIFY(named<TextLabel>(&page, basketEmptyText()));
        QVERIFY(!page.list()->isVisibleTo(&page));
        QVERIFY(!named<PrimaryButton>(&page, QStringLiteral("Chuyển vào Thùng rác"))->isEnabled());
        QVERIFY(!named<GhostButton>(&page, QStringLiteral("Bỏ hết"))->isEnabled());
    }

    // The rows follow size, largest first; a row's buttons reveal its path and take its
    // entry out (stored at once); "Bỏ hết" empties the basket without asking.
    void pageControls() {
        const QString folder = env->mkdir(QStringLiteral("Phim/Chuyến đi"));
        const QString small = env->write(QStringLiteral("Tải về/ghi chú.txt"), 10);
        const QString big = env->write(QStringLiteral("Tải về/máy ảo.qcow2"), 10);
        VM vm(testPool());
        vm.records().setBasket({{folder, 500}, {small, 20}, {big, 900}});
        BasketPage page(vm);
        page.resize(1000, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(named<TextLabel>(&page, basketSummary(3, 1420)));
        QVERIFY(!named<TextLabel>(&page, basketEmptyText()));
        QCOMPARE(rowNames(page.list()), (QStringList{"máy ảo.qcow2", "Chuyến đi", "ghi chú.txt"}));
        QVERIFY(page.list()->model()->index(1, 0).data(FileRow::FolderRole).toBool());

        QCOMPARE(tipOverRowTrail<BasketDelegate>(&page, QStringLiteral("ghi chú.txt")),
                 QStringLiteral("Bỏ khỏi giỏ chờ xoá · ghi chú.txt"));
        const ListRow row = listRow(&page, QStringLiteral("Chuyến đi"));
        clickRow(row, BasketDelegate::hitRects(row.rect()).reveal.center());
        QCOMPARE(revealed, QStringList{folder});

        QSignalSpy reset(page.list()->model(), &QAbstractItemModel::modelReset);
        QVERIFY(clickRowTrail<BasketDelegate>(&page, QStringLiteral("Chuyến đi")));
        QCOMPARE(vm.records().basket(), (QList<BasketItem>{{small, 20}, {big, 900}}));
        QCOMPARE(decodeBasket(stored()), std::optional(vm.records().basket()));
        QTRY_COMPARE(rowNames(page.list()), (QStringList{"máy ảo.qcow2", "ghi chú.txt"}));
        QVERIFY(named<TextLabel>(&page, basketSummary(2, 920)));
        QCOMPARE(reset.size(), 0);  // the row went; the others stayed where they were

        auto* trash = named<PrimaryButton>(&page, QStringLiteral("Chuyển vào Thùng rác"));
        QVERIFY(trash->isEnabled());
        trash->click();
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(vm.records().basket().size(), 2);  // declined: nothing moved

        auto* removeAll = named<GhostButton>(&page, QStringLiteral("Bỏ hết"));
        QVERIFY(removeAll->isEnabled());
        removeAll->click();
        QVERIFY(vm.records().basket().isEmpty());
        QCOMPARE(stored(), QByteArray("[]"));
        QTRY_VERIFY(named<TextLabel>(&page, basketEmptyText()));
        QVERIFY(!named<PrimaryButton>(&page, QStringLiteral("Chuyển vào Thùng rác"))->isEnabled());
        QVERIFY(!removeAll->isEnabled());
        QCOMPARE(asked.size(), 1);  // only the move to the Trash asked
    }

    // A long basket scrolls inside its card; every row is as wide as the list shows it
    // once the scroll bar is there, so its buttons act where they are painted.
    void longBasketScrolls() {
        QList<BasketItem> basket;
        for (int i = 0; i < 40; ++i) basket << BasketItem{env->write(QStringLiteral("dài/%1.bin").arg(i), 1), 1000 - i};
        VM vm(testPool());
        vm.records().setBasket(basket);
        BasketPage page(vm);
        page.resize(1000, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        settle();
        ScrollingListView* list = page.list();
        QVERIFY(list->verticalScrollBar()->isVisible());
        QVERIFY(list->height() < list->model()->rowCount() * list->rowHeight());
        const QModelIndex first = list->model()->index(0, 0);
        QCOMPARE(list->visualRect(first).width(), list->viewport()->width());

        // The take-out button where it is painted: at the right of the visible row.
        const QRect painted(QPoint(0, list->visualRect(first).y()),
                            QSize(list->viewport()->width(), list->visualRect(first).height()));
        clickRow(ListRow{list, first}, BasketDelegate::hitRects(painted).trail.center());
        QCOMPARE(vm.records().basket().size(), 39);
        QCOMPARE(vm.records().basket().first(), basket[1]);
    }

    // The button of another page's row: none for a path the basket refuses; it adds, then
    // takes out; a path held inside a folder entry cannot be used and names the folder;
    // adding the folder takes in the entries inside it.
    void button() {
        const QString folder = env->mkdir(QStringLiteral("Phim/Hè"));
        const QString a = env->write(QStringLiteral("Phim/Hè/a.mov"), 10);
        const QString b = env->write(QStringLiteral("Phim/Hè/b.mov"), 10);
        const QString other = env->write(QStringLiteral("Tải về/c.zip"), 10);
        VM vm(testPool());
        vm.records().setBasket({});
        QWidget host;
        QVERIFY(!basketButton(vm, env->write(QStringLiteral("Documents/x.pdf"), 1), 1, &host));
        QVERIFY(!basketButton(vm, env->root() + QStringLiteral("/outside.bin"), 1, &host));
        QVERIFY(!basketButton(vm, env->home(), 1, &host));

        BasketButton* ba = basketButton(vm, a, 3, &host);
        BasketButton* bb = basketButton(vm, b, 4, &host);
        BasketButton* bo = basketButton(vm, other, 5, &host);
        BasketButton* bf = basketButton(vm, folder, 30, &host);
        QVERIFY(ba && bb && bo && bf);
        QCOMPARE(ba->mark(), BasketMark::add);
        QCOMPARE(ba->toolTip(), QStringLiteral("Thêm vào giỏ chờ xoá"));
        QCOMPARE(ba->accessibleName(), QStringLiteral("Thêm vào giỏ chờ xoá · a.mov"));

        ba->click();
        bo->click();
        bb->click();
        // Added in the order clicked, each once examined on the pool.
        QTRY_COMPARE(vm.records().basket(), (QList<BasketItem>{{a, 3}, {other, 5}, {b, 4}}));
        QCOMPARE(decodeBasket(stored()), std::optional(vm.records().basket()));
        QCOMPARE(ba->mark(), BasketMark::remove);
        QCOMPARE(ba->toolTip(), QStringLiteral("Bỏ khỏi giỏ chờ xoá"));

        // The folder after two of its files: they give way to it, at the end.
        bf->click();
        QTRY_COMPARE(vm.records().basket(), (QList<BasketItem>{{other, 5}, {folder, 30}}));
        QCOMPARE(ba->mark(), BasketMark::covered);
        QVERIFY(!ba->isEnabled());
        QCOMPARE(ba->toolTip(), QStringLiteral("Đã có trong giỏ chờ xoá qua ~/Phim/Hè"));

        // A click on a held file, even through the drawn "add" state, changes nothing.
        const QByteArray before = stored();
        ba->click();
        basketButtonAct(vm, BasketMark::add, a, 3);
        basketButtonAct(vm, BasketMark::remove, a, 3);
        QVERIFY(QTest::qWaitFor([&vm] { return !vm.records().basketBusy(); }, vantrel::test::patienceMs));
        QCOMPARE(vm.records().basket(), (QList<BasketItem>{{other, 5}, {folder, 30}}));
        QCOMPARE(stored(), before);

        bo->click();
        QCOMPARE(vm.records().basket(), (QList<BasketItem>{{folder, 30}}));
        QCOMPARE(bo->mark(), BasketMark::add);
    }

    // From the window: the question names every entry, and only a confirmed question
    // moves them; an entry whose file vanished beforehand stays in the basket while the
    // others go.
    void moveAllFromTheWindow() {
        const QString folder = env->mkdir(QStringLiteral("Dự án/cũ"));
        env->write(QStringLiteral("Dự án/cũ/a.txt"), 10);
        const QString file = env->write(QStringLiteral("Tải về/bộ cài.deb"), 10);
        const QString vanished = env->write(QStringLiteral("Tải về/đã xoá.iso"), 10);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        VM& vm = AppModel::shared().vm;
        vm.records().setBasket({{folder, 300}, {vanished, 200}, {file, 100}});
        vm.navigation().setPage(Page::basket);
        ContentView view(AppModel::shared());
        view.resize(1240, 820);
        view.show();
        QVERIFY(QTest::qWaitFor([&] { return !vm.results().scanning() && !vm.map().loading() && !vm.big().loading(); }, 60000));
        auto* page = view.findChild<BasketPage*>();
        QVERIFY(page);

        auto* trash = named<PrimaryButton>(page, QStringLiteral("Chuyển vào Thùng rác"));
        trash->click();
        QVERIFY(asked.isEmpty());  // asked from a later turn, not inside the click
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Chuyển 3 mục (%1) vào Thùng rác?").arg(fmt(600)));
        QCOMPARE(asked[0].message, QStringLiteral("~/Dự án/cũ\n~/Tải về/đã xoá.iso\n~/Tải về/bộ cài.deb") + kBack);
        QVERIFY(asked[0].destructive);
        QVERIFY(!vm.fileJobs().changingFiles());
        QCOMPARE(vm.records().basket().size(), 3);

        QVERIFY(QFile::remove(vanished));
        answer = true;
        trash->click();
        QTRY_COMPARE(asked.size(), 2);
        QVERIFY(QTest::qWaitFor([&] { return !vm.fileJobs().changingFiles(); }, vantrel::test::patienceMs));
        QCOMPARE(vm.records().basket(), (QList<BasketItem>{{vanished, 200}}));
        QCOMPARE(decodeBasket(stored()), std::optional(vm.records().basket()));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(vm.status().hasIssues());
        QTRY_COMPARE(rowNames(page->list()), QStringList{"đã xoá.iso"});
        QVERIFY(named<TextLabel>(page, basketSummary(1, 200)));

        // Nothing is asked while files change, nor with an empty basket.
        FileWork::Lease other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::duplicates);
        vm.confirmMoveBasket();
        other.finish();
        vm.records().setBasket({});
        vm.confirmMoveBasket();
        QCOMPARE(asked.size(), 2);
    }
};

QTEST_MAIN(BasketPageTest)
#include "tst_basketpage.moc"
