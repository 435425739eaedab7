/*
 * Checks the space map from its arithmetic up to the finished page. The first tests call plain
 * functions on made-up sizes and paths. The next two drive the list model with successive
 * listings. The rest build a MapPage on a VM, hand it a listing through show(), then click, hover
 * or change a setting and read the result back from the VM, the page's widgets or their geometry.
 * The page tests set up their EnvScope first, because the home path and the listing come from it,
 * and those that choose a chart do so through the shared "mapTreemap" setting.
 */
#include "cleanup/RelocationVM.h"
#include "cleanup/TreemapTiles.h"
#include "cleanup/ui/TreemapView.h"
#include "core/Format.h"
#include "engine/BasketEdits.h"
#include "engine/FileRowRoles.h"
#include "engine/MapEntriesModel.h"
#include "engine/MapListing.h"
#include "engine/RelocationRules.h"
#include "engine/Rule.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/ListChanges.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/WidgetQuery.h"
#include "kit/Card.h"
#include "kit/LevelColor.h"
#include "kit/FittedListView.h"
#include "kit/GhostButton.h"
#include "kit/Pill.h"
#include "kit/SegmentedPicker.h"
#include "kit/TextLabel.h"
#include "platform/files/Defaults.h"
#include "platform/desktop/Reveal.h"
#include "cleanup/ui/MapFigures.h"
#include "cleanup/ui/MapPage.h"
#include "cleanup/ui/MapRowDelegate.h"
#include "cleanup/ui/RingChart.h"

#include <QAbstractItemModelTester>
#include <QMenu>
#include <QtTest>

using namespace vantrel;

// The columns of ring_data() hold lists of these types, and QtTest carries column values through
// Qt's meta-type system, which has to know them.
Q_DECLARE_METATYPE(RingSlice)
Q_DECLARE_METATYPE(SliceKind)
Q_DECLARE_METATYPE(RingArc)

namespace {

// An entry as the space map's listing makes it, which examines whether it may be relocated
// and collected into the basket.
Entry entry(const QString& path, qint64 kb, bool isDir = true) {
    Entry e;
    e.name = QFileInfo(path).fileName();
    e.path = path;
    e.kb = kb;
    e.isDir = isDir;
    // A file is not relocatable whatever canRelocate() would say. Both flags are fixed when the
    // entry is made, so a test that depends on them creates its folders and refreshes the
    // protected ones before it calls this.
    e.relocatable = isDir && canRelocate(path, isDir);
    e.basketable = canBasket(path);
    return e;
}

// Makes folders with distinct paths in the order given: {5, 4} becomes /d/e0 of 5 KB and /d/e1 of
// 4 KB. The distinct paths matter to ring(), which finds an entry's level by its path.
QList<Entry> sized(const QList<qint64>& kbs) {
    QList<Entry> out;
    for (qsizetype i = 0; i < kbs.size(); ++i) out << entry(QStringLiteral("/d/e%1").arg(i), kbs[i]);
    return out;
}

// Plays both ends of a listing by hand, so the result does not depend on what is on the disk.
// Calling begin() without finish() leaves the map in its listing state, which chartState() uses at
// its end.
void show(VM& vm, const QString& folder, const QList<Entry>& list, bool readIssue = false) {
    vm.map().begin(folder);
    vm.map().finish(MapListing{list, readIssue});
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // The counter filters the widget's events from here on, so paints before its construction are
    // not counted. Being a QObject, it drops out as a filter when it is destroyed.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        // The event goes on to the widget, which paints as usual; returning true would swallow it.
        return false;
    }
};

// The texts of the path bar's buttons that are on show, told from the page's other buttons by
// their object name. Callers compare the list with pathComponents(), so its order counts too.
QStringList pathButtons(MapPage& page) {
    QStringList out;
    for (QAbstractButton* b : shown<QAbstractButton>(&page))
        if (b->objectName() == QLatin1String("pathComponent")) out << b->text();
    return out;
}

}  // namespace

// QtTest runs each private slot as a test, and a slot named with _data fills the table for the one
// without it. The recorder is a member and outlives the single tests, so a handler that refers to
// a test's locals has to be taken off before that test ends.
class MapPageTest : public QObject {
    Q_OBJECT
    QuestionRecorder questions;  // answers every question the models ask
private Q_SLOTS:
    void total_data() {
        QTest::addColumn<QList<qint64>>("kbs");
        QTest::addColumn<qint64>("total");
        // A total of 1 instead of 0 keeps the shares computable, since sizes are divided by the
        // total.
        QTest::newRow("empty folder: 1 KB") << QList<qint64>{} << qint64(1);
        QTest::newRow("sum") << QList<qint64>{5, 3, 1} << qint64(9);
        // The largest qint64 plus 5 does not fit in a qint64, and signed overflow is undefined in
        // C++. The sum has to stop at the limit instead of wrapping to a negative total.
        QTest::newRow("held at the largest size")
            << QList<qint64>{std::numeric_limits<qint64>::max(), 5} << std::numeric_limits<qint64>::max();
    }
    void total() {
        QFETCH(QList<qint64>, kbs);
        QFETCH(qint64, total);
        QCOMPARE(mapTotal(sized(kbs)), total);
    }

    // The slices: the first eight entries, each of its level's kind (no rule: unruled), then
    // one of the rest; the arcs with their gap of 0.003 turn; the legend's kinds.
    void ring_data() {
        QTest::addColumn<QList<qint64>>("kbs");
        QTest::addColumn<QList<int>>("levels");  // of the entries in order, -1 for no rule
        QTest::addColumn<QList<RingSlice>>("slices");
        QTest::addColumn<QList<RingArc>>("arcs");
        QTest::addColumn<QList<SliceKind>>("legend");
        using K = SliceKind;
        // The single slice has the size of the total, 1 of 1, so it would fill the whole turn;
        // less the gap it ends at 1 - 0.003 = 0.997.
        QTest::newRow("empty folder: one slice of the rest, 1 KB")
            << QList<qint64>{} << QList<int>{} << QList<RingSlice>{{1, K::rest}} << QList<RingArc>{{0, 0.997}}
            << QList<SliceKind>{K::rest};
        // Of 4 KB in all, the first slice takes 3/4: it runs from 0 to 0.75 - 0.003 = 0.747. The
        // second starts at 0.75, not at the shortened end, so the gaps do not add up and shift
        // later slices.
        QTest::newRow("two entries without a rule, no rest")
            << QList<qint64>{3, 1} << QList<int>{-1, -1} << QList<RingSlice>{{3, K::unruled}, {1, K::unruled}}
            << QList<RingArc>{{0, 0.747}, {0.75, 0.997}} << QList<SliceKind>{K::unruled};
        // The slices keep the order of the entries, here never, unruled, safe, caution. The legend
        // has an order of its own, safe, caution, never, unruled, whatever the sizes are.
        QTest::newRow("each level its own kind, the legend in level order")
            << QList<qint64>{4, 3, 2, 1} << QList<int>{int(Level::never), -1, int(Level::safe), int(Level::caution)}
            << QList<RingSlice>{{4, K::never}, {3, K::unruled}, {2, K::safe}, {1, K::caution}}
            << QList<RingArc>{{0, 0.397}, {0.4, 0.697}, {0.7, 0.897}, {0.9, 0.997}}
            << QList<SliceKind>{K::safe, K::caution, K::never, K::unruled};
        // The second slice is 2 of 1000, or 0.002 turn, less than the gap. Taking off 0.003 would
        // put its end at 0.997, before its start at 0.998, so the end is held at the start and the
        // arc is empty. The legend names its kind all the same.
        QTest::newRow("a slice under 0.3 % draws nothing")
            << QList<qint64>{998, 2} << QList<int>{-1, int(Level::safe)}
            << QList<RingSlice>{{998, K::unruled}, {2, K::safe}} << QList<RingArc>{{0, 0.995}, {0.998, 0.998}}
            << QList<SliceKind>{K::safe, K::unruled};
        QList<qint64> twenty;
        QList<int> levels;
        for (int i = 0; i < 20; ++i) {
            twenty << 20 - i;  // 20 … 1: 210 in all
            levels << (i % 2 ? int(Level::caution) : -1);
        }
        // The expected values are built as the chart should build them: `before` is the sum of the
        // sizes already placed, so a slice starts at before / 210. The first runs from 0 to 20/210
        // - 0.003, about 0.0922, and the second starts at 20/210.
        QList<RingSlice> slices;
        QList<RingArc> arcs;
        double before = 0;
        for (int i = 0; i < 8; ++i) {
            slices << RingSlice{20 - i, i % 2 ? K::caution : K::unruled};
            arcs << RingArc{before / 210, (before + 20 - i) / 210 - 0.003};
            before += 20 - i;
        }
        // Entries 9 to 20: 12 + 11 + … + 1 = 78.
        slices << RingSlice{78, K::rest};
        // The first eight sizes, 20 down to 13, add up to 132, so the rest starts at 132/210,
        // about 0.629, and its 78 KB reach the end of the turn.
        arcs << RingArc{before / 210, 1 - 0.003};
        QTest::newRow("twenty entries: eight slices and the rest")
            << twenty << levels << slices << arcs << QList<SliceKind>{K::caution, K::unruled, K::rest};
    }
    void ring() {
        QFETCH(QList<qint64>, kbs);
        QFETCH(QList<int>, levels);
        QFETCH(QList<RingSlice>, slices);
        QFETCH(QList<RingArc>, arcs);
        QFETCH(QList<SliceKind>, legend);
        const QList<Entry> list = sized(kbs);
        const qint64 total = mapTotal(list);
        // Stands in for the rules: the level at the same index as the entry with this path. A -1
        // in the table and an unknown path both give no level, which ringSlices() has to turn into
        // the unruled kind.
        const auto levelOf = [&](const QString& path) -> std::optional<Level> {
            for (qsizetype i = 0; i < list.size(); ++i)
                if (list[i].path == path && levels[i] >= 0) return Level(levels[i]);
            return std::nullopt;
        };
        QCOMPARE(ringSlices(list, total, levelOf), slices);
        QCOMPARE(ringLegend(slices), legend);
        // The kinds of a level take the list's colour of that level.
        for (const auto& [kind, level] : {std::pair{SliceKind::safe, Level::safe},
                                          std::pair{SliceKind::caution, Level::caution},
                                          std::pair{SliceKind::never, Level::never}})
            QCOMPARE(sliceColor(kind).resolve(false), levelColor(level).resolve(false));
        const QList<RingArc> got = ringArcs(slices, total);
        QCOMPARE(got.size(), arcs.size());
        // The table's decimals and the computed quotients may round differently in their last
        // bits, so they are compared within 1e-12 instead of exactly.
        for (qsizetype i = 0; i < got.size(); ++i) {
            QVERIFY2(std::abs(got[i].start - arcs[i].start) < 1e-12 && std::abs(got[i].end - arcs[i].end) < 1e-12,
                     qPrintable(QStringLiteral("%1: %2 … %3").arg(i).arg(got[i].start).arg(got[i].end)));
        }
    }

    void components_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<QString>("parent");
        // The root is its own parent. The up button at the root therefore has nowhere to go, which
        // pathBar() checks on the page.
        QTest::newRow("root") << "/" << QStringList{"/"} << "/";
        QTest::newRow("at the root") << "/Users" << QStringList{"/", "Users"} << "/";
        QTest::newRow("home") << "/Users/me" << QStringList{"/", "Users", "me"} << "/Users";
        QTest::newRow("trailing slash") << "/Users/me/" << QStringList{"/", "Users", "me"} << "/Users";
        // Empty pieces between slashes are dropped, so "//a//b" has the same components as "/a/b".
        QTest::newRow("doubled slashes") << "//a//b" << QStringList{"/", "a", "b"} << "/a";
        QTest::newRow("names with spaces and marks")
            << "/home/Tài liệu/x y" << QStringList{"/", "home", "Tài liệu", "x y"} << "/home/Tài liệu";
    }
    void components() {
        QFETCH(QString, path);
        QFETCH(QStringList, components);
        QFETCH(QString, parent);
        QCOMPARE(pathComponents(path), components);
        QCOMPARE(parentPath(path), parent);
        // Each component leads to the path up to it.
        QCOMPARE(joinComponents(components, 1), QStringLiteral("/"));
        // The count includes the root, so joining all of them gives the path back in its tidy
        // form: "//a//b" has three components and comes back as "/a/b".
        QCOMPARE(joinComponents(components, components.size()),
                 components.size() == 1 ? QStringLiteral("/")
                                        : QStringLiteral("/") + components.mid(1).join(QLatin1Char('/')));
    }

    // The list's model: the first 14 entries with their shares; the basket's changes
    // reach only the rows they touch.
    void model() {
        EnvScope env;
        const QString h = env.home();
        MapEntriesModel rows(kMapRows);
        // The tester listens to the model's signals and checks its structure as it changes; a
        // breach counts as a failure of this test, even where no line below looks for it.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<Entry> list;
        for (int i = 0; i < 20; ++i) list << entry(h + QStringLiteral("/e%1").arg(i), 100 - i);
        // Two of the rows are made special: a folder that has a rule and may not be collected, and
        // a plain file. The others, such as e0, have no rule.
        list[1] = entry(h + "/Documents", 99);
        list[2] = entry(h + "/notes.txt", 98, false);
        rows.setEntries(list, 1000);
        QCOMPARE(rows.rowCount(), 14);
        QCOMPARE(rows.index(0).data(MapEntriesModel::ShareRole).toDouble(), 0.1);
        QCOMPARE(rows.index(1).data(FileRow::LevelRole).toInt(), int(Level::never));
        QVERIFY(!rows.index(1).data(FileRow::AdviceRole).toString().isEmpty());
        // Without a rule the role holds an invalid variant. Reading it with toInt() would give 0,
        // which could pass for a level, so validity is what tells the two apart.
        QVERIFY(!rows.index(0).data(FileRow::LevelRole).isValid());
        QCOMPARE(rows.index(2).data(FileRow::FolderRole).toBool(), false);
        QCOMPARE(BasketMark(rows.index(1).data(FileRow::BasketRole).toInt()), BasketMark::unavailable);
        QCOMPARE(BasketMark(rows.index(0).data(FileRow::BasketRole).toInt()), BasketMark::add);

        QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        rows.setBasket({{h + "/e3", 1}});
        QCOMPARE(changed.size(), 1);
        // The basket is given by path, and only the row of that path is announced; e3 stands in
        // row 3 because the model keeps the order of the list.
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 3);
        QCOMPARE(BasketMark(rows.index(3).data(FileRow::BasketRole).toInt()), BasketMark::remove);
        // The same listing again: nothing is reset.
        rows.setEntries(list, 1000);
        QCOMPARE(reset.size(), 0);
        // The same entries measured further: the grown row's size, and every share.
        changed.clear();
        list[4].kb = 500;
        // The total doubles, so every share changes although only one size does: row 0 falls from
        // 100/1000 to 100/2000 = 0.05, and row 4 becomes 500/2000 = 0.25. Row 4 is now the largest
        // but stays where it is, as the model does not sort.
        rows.setEntries(list, 2000);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 3);  // the shares of rows 0-3 and 5-13, row 4's size with its share
        QCOMPARE(changed[1].at(0).toModelIndex().row(), 4);
        QCOMPARE(changed[1].at(1).toModelIndex().row(), 4);
        QCOMPARE(changed[2].at(1).toModelIndex().row(), 13);
        QCOMPARE(rows.index(4).data(FileRow::SizeTextRole).toString(), fmt(500));
        QCOMPARE(rows.index(4).data(MapEntriesModel::ShareRole).toDouble(), 0.25);
        QCOMPARE(rows.index(0).data(MapEntriesModel::ShareRole).toDouble(), 0.05);
        // Entries gone and come are removed and inserted.
        QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
        // Rows 0 to 2 survive. The eleven rows from 3 to 13 leave as one block and one row comes
        // in, so 14 - 11 + 1 = 4 rows remain, with a single signal for each step.
        rows.setEntries(list.mid(0, 3) << entry(h + "/new", 1), 1000);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(rows.rowCount(), 4);
        QCOMPARE(rows.index(3).data(FileRow::PathRole).toString(), h + "/new");
        // Another listing, whose entries are all new, replaces the rows.
        rows.setEntries(sized({5, 4}), 1000);
        // With no entry in common there is no row to keep, so one reset takes the place of
        // removals and insertions.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(rows.rowCount(), 2);
    }

    // Refreshes of a listing keep the rows a view knows on their entries, and tell every
    // change.
    void modelFollowsEveryChange() {
        EnvScope env;
        const QString h = env.home();
        ListChanges<Entry> lists;
        lists.rows = {entry(h + "/a", 40), entry(h + "/b", 30), entry(h + "/c.txt", 20, false), entry(h + "/d", 10)};
        // The edited list holds the same four entries with b grown from 30 to 35 and d from 10 to
        // 15, while `others` shares no path with them. Together they cover changes in place and a
        // change of content.
        lists.edited = lists.rows;
        lists.edited[1].kb = 35;
        lists.edited[3].kb = 15;
        lists.others = {entry(h + "/e", 5), entry(h + "/Documents", 1)};
        // The total stays at 200 for all the lists, so a share changes only with its own entry's
        // size: b goes from 30/200 to 35/200, while a and c keep theirs.
        runListChanges<MapEntriesModel>([] { return std::make_unique<MapEntriesModel>(kMapRows); },
                                        [](MapEntriesModel& m, const QList<Entry>& l) { m.setEntries(l, 200); }, lists,
                                        ListWatch::byRoles({FileRow::IdRole}));
    }

    // A change of the highlight repaints the chart and the list; nothing is rebuilt.
    void hoverOnlyRepaints() {
        // The order of the locals matters in the page tests: they are destroyed in reverse, so the
        // page goes before the two models it was given, and those go before the environment.
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString h = env.home();
        show(vm, h, {entry(h + "/a", 30), entry(h + "/b", 20)});
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        settle();
        // The spy, the list of buttons and the counters are set up only after the window is
        // exposed and settled, so that the page's first build and paint are not taken for effects
        // of the highlight.
        QSignalSpy reset(page.list()->model(), &QAbstractItemModel::modelReset);
        const QList<QAbstractButton*> before = page.findChildren<QAbstractButton*>();
        // A list view paints its rows on its viewport, so the filter sits there and not on the
        // view. The treemap has to be the chart on show, since a hidden widget receives no paint
        // events.
        PaintCounter treemapPaints(page.treemap()), listPaints(page.list()->viewport());
        vm.map().setHighlightedPath(h + "/b");
        QTRY_VERIFY(treemapPaints.count > 0 && listPaints.count > 0);
        settle();
        QCOMPARE(reset.size(), 0);
        // The lists hold pointers, so this compares the very widgets and not just their number or
        // texts.
        QCOMPARE(page.findChildren<QAbstractButton*>(), before);
    }

    // Rows light the shared highlight; a row's exit leaves a highlight set since alone.
    void rowHover() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString h = env.home();
        show(vm, h, {entry(h + "/a", 30), entry(h + "/b", 20)});
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const ListRow a = listRow(&page, "a"), b = listRow(&page, "b");
        QVERIFY(a && b);
        QTest::mouseMove(a.view->viewport(), a.rect().center());
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/a"));
        QTest::mouseMove(b.view->viewport(), b.rect().center());
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/b"));
        // A tile entered before the row's exit arrives keeps its highlight.
        vm.map().setHighlightedPath(h + "/a");
        // The pointer was last on b while the highlight has moved to a. The exit may clear the
        // highlight only if it is still that of the row being left. sendEvent() delivers at once,
        // so the result can be checked right after it.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(b.view->viewport(), &leave);
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/a"));
    }

    // A page that goes while the pointer rests on a row or a tile leaves no highlight
    // behind; one set by something else stands.
    void highlightOutlivesNoPage_data() {
        QTest::addColumn<bool>("tile");
        QTest::addColumn<bool>("other");
        QTest::newRow("row") << false << false;
        QTest::newRow("tile") << true << false;
        QTest::newRow("set by something else") << false << true;
    }
    void highlightOutlivesNoPage() {
        QFETCH(bool, tile);
        QFETCH(bool, other);
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString h = env.home();
        show(vm, h, {entry(h + "/a", 30), entry(h + "/b", 20)});
        // The choice lives in the shared settings and not in the page, so it is made before the
        // page is built and removed again at the end of the test.
        platform::Defaults::shared().setValue(QStringLiteral("mapTreemap"), true);
        // Held by pointer so that the page can be destroyed while the VM, whose highlight is
        // checked afterwards, lives on.
        auto page = std::make_unique<MapPage>(vm, reloc);
        page->resize(1200, 900);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        if (tile) {
            // The tile is aimed at through the layout the treemap itself reports. The first tile
            // belongs to the first entry, a, so both ways of hovering lead to the same highlight.
            const TreemapLayout layout = page->treemap()->tiles();
            QTest::mouseMove(page->treemap(), tileFrame(layout.tiles[0].rect).center().toPoint());
        } else {
            const ListRow a = listRow(page.get(), "a");
            QTest::mouseMove(a.view->viewport(), a.rect().center());
        }
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/a"));
        if (other) vm.map().setHighlightedPath(h + "/b");
        // The page lit a. If that is still the highlight it goes with the page; if b has been set
        // since, it stays.
        page.reset();
        QCOMPARE(vm.map().highlightedPath(), other ? std::optional(h + "/b") : std::nullopt);
        platform::Defaults::shared().remove(QStringLiteral("mapTreemap"));
    }

    // The backups' card takes no room while no backup is kept, and shows above the path
    // bar once one is.
    void backupsCard() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        show(vm, env.home(), {});
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!page.backupsCard()->isVisible());
        const QString source = env.home() + "/Projects";
        vm.records().setRelocationBackups({{source, "/media/u/Drive/Projects", source + ".vantrel-backup-AB12", 2000}});
        QTRY_VERIFY(page.backupsCard()->isVisible());
        // A widget without a parent becomes a window of its own when shown. Having the page's
        // window proves that the card appears inside the page.
        QCOMPARE(page.backupsCard()->window(), page.window());
        const auto buttons = pathButtons(page);
        QVERIFY(!buttons.isEmpty());
        vm.records().setRelocationBackups({});
        QTRY_VERIFY(!page.backupsCard()->isVisible());
    }

    // Only a real folder of the home volume that is not a protected one gets the relocate
    // button; the button asks before anything moves, from a queued call, and a refusal
    // leaves the folder as it was.
    void relocateButton() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString h = env.home();
        // The folders and the file are really made, and the protected folders are refreshed,
        // before entry() runs, because it decides there and then whether each may be relocated.
        env.mkdir("Projects");
        env.mkdir("Documents");
        env.write("notes.txt", 10);
        refreshProtectedHomeFolders();  // as the space map's listing does
        show(vm, h, {entry(h + "/Projects", 30), entry(h + "/Documents", 25), entry(h + "/notes.txt", 20, false)});
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QMap<QString, bool> relocatable;
        for (const QString& name :
             {QStringLiteral("Projects"), QStringLiteral("Documents"), QStringLiteral("notes.txt")})
            relocatable[name] = listRow(&page, name).index.data(MapEntriesModel::RelocatableRole).toBool();
        QCOMPARE(relocatable, (QMap<QString, bool>{{"Projects", true}, {"Documents", false}, {"notes.txt", false}}));

        QList<AskedQuestion> asked;
        // Answers each confirmation with no and keeps the question, so the test can both count the
        // questions and follow the refusal.
        questions.onConfirm = [&](const AskedQuestion& r) {
            asked << r;
            return false;
        };
        const ListRow row = listRow(&page, "Projects");
        QCOMPARE(rowToolTip(row, MapRowDelegate::hitRects(row.rect()).relocate.center()),
                 QStringLiteral("Chuyển sang ổ ngoài…"));
        clickRow(row, MapRowDelegate::hitRects(row.rect()).relocate.center());
        QVERIFY(asked.isEmpty());  // asked from a queued call, not inside the click
        QTRY_COMPARE(asked.size(), 1);
        // isDir() follows links, so a link to a moved folder would pass it as well. The second
        // check makes sure the folder itself is still in place.
        QVERIFY(QFileInfo(h + "/Projects").isDir() && !QFileInfo(h + "/Projects").isSymLink());
        QVERIFY(vm.records().relocationBackups().isEmpty());
        QCOMPARE(vm.map().path(), h);  // the button is not a click on the row

        // A file's row has no button there: a click opens nothing and asks nothing.
        QStringList revealed;
        // Replaces the opening of the file manager with a record of the paths it would have shown.
        env.revealer([&](const QString& p) { revealed << p; });
        const ListRow file = listRow(&page, "notes.txt");
        clickRow(file, MapRowDelegate::hitRects(file.rect()).relocate.center());
        // The point is where a folder's button would be. With no button there the click belongs to
        // the row, and a click on a file's row reveals the file.
        QCOMPARE(revealed, QStringList{h + "/notes.txt"});
        // The question comes from a queued call, so its absence means something only once the
        // pending events have had time to run.
        settle();
        QCOMPARE(asked.size(), 1);
        // The handler refers to the local `asked`, while the recorder lives on into the next
        // tests.
        questions.onConfirm = {};
    }

    // The treemap's menu offers the move for a relocatable folder only, as its last item.
    void relocateMenuItem() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString h = env.home();
        env.mkdir("Projects");
        env.write("notes.txt", 10);
        refreshProtectedHomeFolders();  // as the space map's listing does
        show(vm, h, {entry(h + "/Projects", 30), entry(h + "/notes.txt", 20, false)});
        MapPage page(vm, reloc);
        // The caller owns the menu that menuFor() returns, so it is deleted here, and only the
        // text, which is a copy, leaves the lambda. A menu without items gives an empty text. The
        // index is that of the entry: 0 is the folder, 1 the file.
        auto lastItem = [&](qsizetype i) {
            std::unique_ptr<QMenu> menu(page.treemap()->menuFor(i, &page));
            const auto actions = menu->actions();
            return actions.isEmpty() ? QString() : actions.last()->text();
        };
        QCOMPARE(lastItem(0), QStringLiteral("Chuyển sang ổ ngoài…"));
        QVERIFY(lastItem(1) != QStringLiteral("Chuyển sang ổ ngoài…"));
    }

    // The path bar's pieces: the root is its own "/", never followed by a second one.
    void crumbs_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reads");  // the pieces as the bar shows them
        QTest::addColumn<QStringList>("targets");
        QTest::newRow("root") << "/" << "/" << QStringList{"/"};
        QTest::newRow("at the root") << "/tmp" << "/ tmp" << QStringList{"/", "/tmp"};
        QTest::newRow("deeper") << "/home/me/Tài liệu" << "/ home / me / Tài liệu"
                                << QStringList{"/", "/home", "/home/me", "/home/me/Tài liệu"};
        QTest::newRow("doubled and trailing slashes") << "//a//b/" << "/ a / b" << QStringList{"/", "/a", "/a/b"};
        // A path that does not begin with a slash gets no root piece, and its targets stay
        // relative.
        QTest::newRow("relative") << "a/b" << "a / b" << QStringList{"a", "a/b"};
    }
    void crumbs() {
        QFETCH(QString, path);
        QFETCH(QString, reads);
        QFETCH(QStringList, targets);
        QStringList pieces;
        QStringList to;
        // Lays the pieces out as the bar does. For "/home/me" the root has no slash after it,
        // "home" has one and "me", the last, has none, which reads "/ home / me". A slash after
        // the root would read "/ / home".
        for (const PathCrumb& c : pathCrumbs(path)) {
            pieces << c.name;
            if (c.slashAfter) pieces << QStringLiteral("/");
            to << c.target;
        }
        QCOMPARE(pieces.join(QLatin1Char(' ')), reads);
        QCOMPARE(to, targets);
    }

    // What the page's path bar shows, left to right: "/tmp" is "/" then "tmp".
    void pathBarReadsTheRootOnce() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        show(vm, "/tmp", {});
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QAbstractButton* root = nullptr;
        for (QAbstractButton* b : shown<QAbstractButton>(&page))
            if (b->objectName() == QLatin1String("pathComponent") && b->text() == QLatin1String("/")) root = b;
        QVERIFY(root);
        // The root button's parent holds the separators too, as labels with the text "/". Buttons
        // and labels are both gathered, since a doubled slash could come from either.
        QWidget* bar = root->parentWidget();
        QList<QWidget*> pieces;
        for (QWidget* w : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool piece = w->objectName() == QLatin1String("pathComponent") ||
                               (qobject_cast<TextLabel*>(w) && static_cast<TextLabel*>(w)->text() == QLatin1String("/"));
            // Only pieces on the root's own line count: their centres may differ by less than 8
            // pixels in height, which allows for buttons and labels of different heights.
            if (piece && w->isVisible() && std::abs(w->geometry().center().y() - root->geometry().center().y()) < 8)
                pieces << w;
        }
        // The children come in the order they were added to the parent, which need not be their
        // order on screen.
        std::sort(pieces.begin(), pieces.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        QStringList reads;
        for (QWidget* w : pieces)
            reads << (qobject_cast<TextLabel*>(w) ? static_cast<TextLabel*>(w)->text() : w->property("text").toString());
        QCOMPARE(reads, (QStringList{"/", "tmp"}));
    }

    // The path bar: a button per component, the last first … each opening its path; the
    // up button at the root does nothing.
    void pathBar() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        show(vm, "/", {});
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(pathButtons(page), QStringList{"/"});
        // The button carries an icon and no text, so it is looked up by the accessible label made
        // from the icon's name.
        GhostButton* up =
            named<GhostButton>(&page, GhostButton::accessibleLabel(QString(), QStringLiteral("arrow.up")));
        QVERIFY(up);
        up->click();
        QCOMPARE(vm.map().path(), QStringLiteral("/"));
        // The root's parent is the root, so an unchanged path alone would not show that nothing
        // happened; a new listing of "/" would show here as loading.
        QVERIFY(!vm.map().loading());

        const QString h = env.home();
        show(vm, h, {});
        QTRY_COMPARE(pathButtons(page), pathComponents(h));
        // A component opens the path up to it.
        for (QAbstractButton* b : shown<QAbstractButton>(&page))
            if (b->text() == pathComponents(h).at(1)) {
                // The click changes the path, and the bar may then replace its buttons, so the
                // loop stops instead of going on through the old pointers.
                b->click();
                break;
            }
        QCOMPARE(vm.map().path(), joinComponents(pathComponents(h), 2));
        // Puts the map back on the home folder after the click has led it away, so that the up
        // button starts from there.
        show(vm, h, {});
        up->click();
        QCOMPARE(vm.map().path(), parentPath(h));
        // The path changes at once, but the listing it starts runs on. The test waits for its end,
        // so that it does not outlive the VM and the environment.
        QVERIFY(QTest::qWaitFor([&] { return !vm.map().loading(); }, vantrel::test::patienceMs));
    }

    // A folder's row lists the folder, a file's shows it; the basket button sets the entry
    // aside without opening anything.
    void rowClicks() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString h = env.home();
        env.mkdir("Projects");
        env.write("notes.txt", 10);
        show(vm, h, {entry(h + "/Projects", 30), entry(h + "/notes.txt", 20, false)});
        QStringList revealed;
        env.revealer([&](const QString& p) { revealed << p; });
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QVERIFY(clickRowTrail<MapRowDelegate>(&page, "notes.txt"));
        QTRY_COMPARE(vm.records().basket().size(), 1);  // once examined on the pool
        QCOMPARE(vm.records().basket().first().path, h + "/notes.txt");
        QVERIFY(revealed.isEmpty());
        const ListRow file = listRow(&page, "notes.txt");
        // A point near the row's top left corner, clear of its buttons, so the click counts as one
        // on the row.
        clickRow(file, file.rect().topLeft() + QPoint(30, 12));
        QCOMPARE(revealed, QStringList{h + "/notes.txt"});
        QCOMPARE(vm.map().path(), h);
        const ListRow folder = listRow(&page, "Projects");
        clickRow(folder, folder.rect().topLeft() + QPoint(30, 12));
        QCOMPARE(vm.map().path(), h + "/Projects");
        QVERIFY(QTest::qWaitFor([&] { return !vm.map().loading(); }, vantrel::test::patienceMs));
    }

    // The warning about a folder not read in full comes and goes under the path bar without
    // moving it; while it is hidden no room is kept for it: the chart card follows the bar
    // at the page's spacing, with no empty band between them.
    void readWarningKeepsNoEmptyBand() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString h = env.home();
        const QList<Entry> list{entry(h + "/a", 30), entry(h + "/b", 20)};
        show(vm, h, list);
        // The treemap is chosen because its place is measured below, and only the chart on show is
        // laid out.
        platform::Defaults::shared().setValue(QStringLiteral("mapTreemap"), true);
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        GhostButton* up =
            named<GhostButton>(&page, GhostButton::accessibleLabel(QString(), QStringLiteral("arrow.up")));
        QVERIFY(up);
        // The widgets have different parents, so their places are compared in the page's
        // coordinates.
        const auto placeOf = [&](const QWidget* w) { return QRect(w->mapTo(&page, QPoint(0, 0)), w->size()); };
        const QRect upBefore = placeOf(up);
        const QRect chartBefore = placeOf(page.treemap());
        Card* bar = nullptr;
        // Climbs from the button to the nearest card around it, which is the path bar's; the
        // chart's card is found in the same way from the treemap.
        for (QWidget* w = up; w && !bar; w = w->parentWidget()) bar = qobject_cast<Card*>(w);
        QVERIFY(bar);
        Card* chartCard = nullptr;
        for (QWidget* w = page.treemap(); w && !chartCard; w = w->parentWidget()) chartCard = qobject_cast<Card*>(w);
        QVERIFY(chartCard);
        const int spacing = page.layout()->spacing();
        // QRect::bottom() is the last row inside the rectangle, hence the 1. A bar with its top at
        // 20 and a height of 40 has its bottom at 59, so with a spacing of 16 the next card starts
        // at 59 + 1 + 16 = 76.
        QCOMPARE(placeOf(chartCard).top(), placeOf(bar).bottom() + 1 + spacing);
        auto warning = [&] {
            for (TextLabel* l : shown<TextLabel>(&page))
                if (l->text().startsWith(QStringLiteral("Bản đồ chưa đọc đầy đủ"))) return true;
            return false;
        };
        QVERIFY(!warning());
        show(vm, h, list, true);
        QTRY_VERIFY(warning());
        QCOMPARE(placeOf(up), upBefore);
        // Shown, it stands between the bar and the chart card, overlapping neither.
        TextLabel* shownWarning = nullptr;
        for (TextLabel* l : shown<TextLabel>(&page))
            if (l->text().startsWith(QStringLiteral("Bản đồ chưa đọc đầy đủ"))) shownWarning = l;
        QVERIFY(shownWarning);
        QTRY_VERIFY(placeOf(shownWarning).top() > placeOf(bar).bottom() &&
                    placeOf(chartCard).top() > placeOf(shownWarning).bottom());
        show(vm, h, list);
        QTRY_VERIFY(!warning());
        QCOMPARE(placeOf(up), upBefore);
        // Compares the size along with the position, so the chart also has to get back the height
        // it gave up to the warning. The layout may settle a little later, hence the retries.
        QTRY_COMPARE(placeOf(page.treemap()), chartBefore);
        QCOMPARE(placeOf(chartCard).top(), placeOf(bar).bottom() + 1 + spacing);
        platform::Defaults::shared().remove(QStringLiteral("mapTreemap"));
    }

    // What the chart card shows: the spinner while listing, else the chosen chart; the
    // read warning with the flag; the total of an empty folder.
    void chartState() {
        EnvScope env;
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString h = env.home();
        // An empty listing with the read flag set covers two states at once: the warning, and the
        // total of 1 KB shown for a folder without entries.
        show(vm, h, {}, true);
        platform::Defaults::shared().setValue(QStringLiteral("mapTreemap"), false);
        MapPage page(vm, reloc);
        page.resize(1200, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.ring()->isVisible());
        QVERIFY(!page.treemap()->isVisible());
        QStringList pills;
        for (Pill* p : shown<Pill>(&page)) pills << p->text();
        // The whole list is compared, so this also proves that no other pill is on show.
        QCOMPARE(pills, QStringList{fmt(1)});
        auto warning = [&] {
            for (TextLabel* l : shown<TextLabel>(&page))
                if (l->text().startsWith(QStringLiteral("Bản đồ chưa đọc đầy đủ"))) return true;
            return false;
        };
        QVERIFY(warning());

        // The page is already open, so this checks that it follows the setting without being
        // rebuilt.
        platform::Defaults::shared().setValue(QStringLiteral("mapTreemap"), true);
        QTRY_VERIFY(page.treemap()->isVisible());
        QVERIFY(!page.ring()->isVisible());
        show(vm, h, {});
        QTRY_VERIFY(!warning());
        // Only the start of a listing, with no finish: the map stays in its loading state and both
        // charts have to be hidden. No work was started on the pool, so there is nothing to wait
        // for.
        vm.map().begin(h);
        QTRY_VERIFY(!page.treemap()->isVisible());
        QVERIFY(!page.ring()->isVisible());
        platform::Defaults::shared().remove(QStringLiteral("mapTreemap"));
    }
};

// Supplies main() with the application object that widgets need. The include below brings in the
// meta-object code, required here because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(MapPageTest)
#include "tst_mappage.moc"
