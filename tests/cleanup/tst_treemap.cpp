#include "cleanup/TreemapTiles.h"
#include "cleanup/ui/TreemapView.h"
#include "core/Format.h"
#include "engine/Rule.h"
#include "engine/MapListing.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/TestPool.h"
#include "kit/RevealItem.h"
#include "platform/desktop/Reveal.h"

#include <QMenu>
#include <QtTest>

using namespace vantrel;

namespace {

Entry entry(const QString& path, qint64 kb, bool isDir = true) {
    Entry e;
    e.name = QFileInfo(path).fileName();
    e.path = path;
    e.kb = kb;
    e.isDir = isDir;
    e.basketable = canBasket(path);  // as the listing examines it
    return e;
}

QList<Entry> entries(int n, const QString& folder = QStringLiteral("/data")) {
    QList<Entry> out;
    for (int i = 0; i < n; ++i) out << entry(folder + QStringLiteral("/e%1").arg(i), 1000 - i);
    return out;
}

// Puts a listing on show as the model would publish it.
void show(VM& vm, const QString& folder, const QList<Entry>& list) {
    vm.map().begin(folder);
    vm.map().finish(MapListing{list, false});
}

QPointF centreOf(const TreemapView& view, qsizetype entryIndex) {
    for (const TreemapTile& t : view.tiles().tiles)
        if (t.entry == entryIndex) return tileFrame(t.rect).center();
    return {-1, -1};
}

}  // namespace

class TreemapTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The label's lines are judged on the laid-out rectangle, strictly.
    void fit_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("sizeText");
        QTest::newRow("60 wide: too narrow for the name") << QSizeF(60, 100) << false << true;
        QTest::newRow("61 by 27: the name only") << QSizeF(61, 27) << true << false;
        QTest::newRow("61 by 26: nothing") << QSizeF(61, 26) << false << false;
        QTest::newRow("61 by 42: the name only") << QSizeF(61, 42) << true << false;
        QTest::newRow("61 by 43: both") << QSizeF(61, 43) << true << true;
        QTest::newRow("51 by 43: the size only") << QSizeF(51, 43) << false << true;
        QTest::newRow("50 by 100: nothing") << QSizeF(50, 100) << false << false;
    }
    void fit() {
        QFETCH(QSizeF, size);
        QFETCH(bool, name);
        QFETCH(bool, sizeText);
        QCOMPARE(tileLabel(QRectF(QPointF(7, 9), size)), (TileLabel{name, sizeText}));
    }

    // Each tile is its rectangle less 1 point on every side, never of negative size.
    void frame_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("wide") << QRectF(10, 20, 100, 50) << QRectF(11, 21, 98, 48);
        QTest::newRow("narrower than 2 points") << QRectF(10, 20, 1.5, 50) << QRectF(11, 21, 0, 48);
        QTest::newRow("nothing") << QRectF() << QRectF(1, 1, 0, 0);
    }
    void frame() {
        QFETCH(QRectF, rect);
        QFETCH(QRectF, frame);
        QCOMPARE(tileFrame(rect), frame);
    }

    // The 40 largest have tiles of their own; the others share one.
    void others_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("entryTiles");
        QTest::addColumn<bool>("othersTile");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("one") << 1 << 1 << false;
        QTest::newRow("exactly 40") << 40 << 40 << false;
        QTest::newRow("41") << 41 << 40 << true;
        QTest::newRow("300") << 300 << 40 << true;
    }
    void others() {
        QFETCH(int, count);
        QFETCH(int, entryTiles);
        QFETCH(bool, othersTile);
        const QList<Entry> list = entries(count);
        const QRectF rect(0, 0, 800, 420);
        const TreemapLayout layout = treemapLayout(list, rect);
        QCOMPARE(layout.tiles.size(), entryTiles + (othersTile ? 1 : 0));
        double area = 0;
        for (qsizetype i = 0; i < layout.tiles.size(); ++i) {
            const TreemapTile& t = layout.tiles[i];
            QCOMPARE(t.others(), othersTile && i == layout.tiles.size() - 1);
            if (!t.others()) QCOMPARE(t.entry, i);
            area += t.rect.width() * t.rect.height();
        }
        if (count) QVERIFY(std::abs(area - rect.width() * rect.height()) < 1e-6);
        qint64 rest = 0;
        for (qsizetype i = 40; i < list.size(); ++i) rest += list[i].kb;
        QCOMPARE(layout.othersKB, rest);
        QCOMPARE(layout.othersCount, othersTile ? count - 40 : 0);
        if (othersTile) {
            // Its share of the area is the rest's share of the sizes.
            qint64 all = 0;
            for (const Entry& e : list) all += e.kb;
            const QRectF r = layout.tiles.last().rect;
            QVERIFY(std::abs(r.width() * r.height() / (800.0 * 420.0) - double(rest) / double(all)) < 1e-9);
        }
    }
    void othersTitle() {
        // 41 entries: one in the others tile, of the 41st entry's size.
        const QList<Entry> list = entries(41);
        const TreemapLayout layout = treemapLayout(list, QRectF(0, 0, 800, 420));
        QCOMPARE(::othersTitle(layout.othersCount), QStringLiteral("Khác (1)"));
        QCOMPARE(layout.othersKB, list.last().kb);
    }

    // The tile under a point: the margins between tiles and the others tile are no entry's.
    void hitTest() {
        const QList<Entry> list{entry("/d/a", 1), entry("/d/b", 1)};
        const TreemapLayout layout = treemapLayout(list, QRectF(0, 0, 200, 100));
        QCOMPARE(tileAt(layout, QPointF(50, 50)), 0);
        QCOMPARE(tileAt(layout, QPointF(150, 50)), 1);
        QCOMPARE(tileAt(layout, QPointF(100, 50)), -1);  // between the two
        QCOMPARE(tileAt(layout, QPointF(0.5, 50)), -1);  // the outer margin
    }

    // The colours of the level table, by the rule covering the path.
    void colors_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("b");
        QTest::newRow("safe") << "Library/Caches/GeoServices" << 0.08 << 0.40 << 0.20;
        QTest::newRow("caution") << "Downloads" << 0.48 << 0.32 << 0.02;
        QTest::newRow("never") << "Documents" << 0.62 << 0.15 << 0.15;
        QTest::newRow("no rule") << "Projects" << 0.16 << 0.33 << 0.58;
    }
    void colors() {
        QFETCH(QString, rel);
        QFETCH(double, r);
        QFETCH(double, g);
        QFETCH(double, b);
        EnvScope env;
        QCOMPARE(tileColor(env.home() + QLatin1Char('/') + rel), (TileColor{r, g, b}));
    }

    void texts() {
        EnvScope env;
        const Entry plain = entry(env.home() + QStringLiteral("/Projects"), 2048);
        QCOMPARE(tileToolTip(plain), QStringLiteral("Projects — ") + fmt(2048));
        const QString tip = tileToolTip(entry(env.home() + QStringLiteral("/Documents"), 10));
        QVERIFY2(tip.startsWith(QStringLiteral("Documents — ") + fmt(10) + QStringLiteral("\nKHÔNG XOÁ: ")),
                 qPrintable(tip));
        QCOMPARE(tileAccessibleName(plain, false), QStringLiteral("Projects · ") + fmt(2048));
        QCOMPARE(tileAccessibleName(plain, true),
                 QStringLiteral("Projects · ") + fmt(2048) + QStringLiteral(" · Đã trong giỏ"));
    }

    // Leaving a tile after the pointer entered another keeps the other's highlight; a
    // highlight set elsewhere (a row of the list) stands when the pointer leaves a tile.
    void hover() {
        EnvScope env;
        VM vm(testPool());
        const QString h = env.home();
        show(vm, h, {entry(h + "/a", 3), entry(h + "/b", 1)});
        TreemapView view(vm);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseMove(&view, centreOf(view, 0).toPoint());
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/a"));
        QTest::mouseMove(&view, centreOf(view, 1).toPoint());
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/b"));
        // The pointer leaves b; meanwhile a row set another path: it stands.
        vm.map().setHighlightedPath(h + "/row");
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&view, &leave);
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/row"));
        // Entering a and leaving the view clears a's own highlight.
        QTest::mouseMove(&view, centreOf(view, 0).toPoint());
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/a"));
        QCoreApplication::sendEvent(&view, &leave);
        QCOMPARE(vm.map().highlightedPath(), std::nullopt);
    }

    // A click on a folder's tile lists it; on a file's, shows it; the others tile does
    // nothing.
    void click() {
        EnvScope env;
        VM vm(testPool());
        const QString h = env.home();
        QDir().mkpath(h + "/folder");
        QList<Entry> list{entry(h + "/folder", 500), entry(h + "/file.bin", 400, false)};
        for (int i = 0; i < 40; ++i) list << entry(h + QStringLiteral("/x%1").arg(i), 10);
        show(vm, h, list);
        QStringList revealed;
        env.revealer([&](const QString& p) { revealed << p; });
        TreemapView view(vm);
        view.resize(800, 420);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(view, 1).toPoint());
        QCOMPARE(revealed, QStringList{h + "/file.bin"});
        QCOMPARE(vm.map().path(), h);

        const TreemapLayout layout = view.tiles();
        QVERIFY(layout.tiles.last().others());
        QTest::mouseClick(&view, Qt::LeftButton, {}, tileFrame(layout.tiles.last().rect).center().toPoint());
        QCOMPARE(vm.map().path(), h);
        QCOMPARE(revealed.size(), 1);

        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(view, 0).toPoint());
        QCOMPARE(vm.map().path(), h + "/folder");
        QVERIFY(vm.map().loading());
        QVERIFY(QTest::qWaitFor([&] { return !vm.map().loading(); }, vantrel::test::patienceMs));
    }

    // The menu: reveal, then the basket item where the basket takes the path — disabled
    // for a path it already holds, itself or through a folder.
    void menu_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<QStringList>("basket");  // relative paths in the basket
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QList<bool>>("enabled");
        const QString reveal = QStringLiteral("Hiện trong Finder");
        QTest::newRow("a folder") << "Projects" << QStringList{} << QStringList{reveal, "Thêm vào giỏ chờ xoá"}
                                  << QList<bool>{true, true};
        QTest::newRow("a file") << "notes.txt" << QStringList{} << QStringList{reveal, "Thêm vào giỏ chờ xoá"}
                                << QList<bool>{true, true};
        QTest::newRow("held") << "Projects" << QStringList{"Projects"} << QStringList{reveal, "Đã có trong giỏ"}
                              << QList<bool>{true, false};
        QTest::newRow("inside a held folder") << "Projects/app" << QStringList{"Projects"}
                                              << QStringList{reveal, "Đã có trong giỏ"} << QList<bool>{true, false};
        QTest::newRow("refused by the basket")
            << "Documents" << QStringList{} << QStringList{reveal} << QList<bool>{true};
    }
    void menu() {
        QFETCH(QString, rel);
        QFETCH(QStringList, basket);
        QFETCH(QStringList, items);
        QFETCH(QList<bool>, enabled);
        EnvScope env;
        VM vm(testPool());
        const QString h = env.home();
        QList<BasketItem> held;
        for (const QString& b : basket) held << BasketItem{h + QLatin1Char('/') + b, 1};
        vm.records().setBasket(held);
        show(vm, h, {entry(h + QLatin1Char('/') + rel, 5)});
        TreemapView view(vm);
        std::unique_ptr<QMenu> menu(view.menuFor(0, nullptr));
        QStringList texts;
        QList<bool> on;
        for (QAction* a : menu->actions()) {
            texts << a->text();
            on << a->isEnabled();
        }
        QCOMPARE(texts, items);
        QCOMPARE(on, enabled);
    }

    // Adding a folder takes the entries inside it out of the basket and keeps the others.
    void addToBasket() {
        EnvScope env;
        VM vm(testPool());
        const QString h = env.home();
        vm.records().setBasket({{h + "/A/x", 1}, {h + "/AB", 2}, {h + "/A/y", 3}});
        show(vm, h, {entry(h + "/A", 50)});
        TreemapView view(vm);
        std::unique_ptr<QMenu> menu(view.menuFor(0, nullptr));
        menu->actions().at(1)->trigger();
        const auto paths = [&vm] {
            QList<QString> out;
            for (const BasketItem& b : vm.records().basket()) out << b.path;
            return out;
        };
        // Added once the path is examined on the pool.
        QTRY_COMPARE(paths(), (QList<QString>{h + "/AB", h + "/A"}));
        QCOMPARE(vm.records().basket().last().kb, 50);
    }

    // A later part adds its items after the view's own.
    void menuExtension() {
        EnvScope env;
        VM vm(testPool());
        show(vm, env.home(), {entry(env.home() + "/Projects", 5)});
        TreemapView view(vm);
        view.setMenuExtension([](QMenu& m, const Entry& e) { m.addAction(QStringLiteral("more ") + e.name); });
        std::unique_ptr<QMenu> menu(view.menuFor(0, nullptr));
        QCOMPARE(menu->actions().last()->text(), QStringLiteral("more Projects"));
    }

    // Showing a file from its tile or from the menu when no file manager answers says so
    // in the message line, as an issue.
    void revealThatNothingAnswers_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("tile") << false;
        QTest::newRow("menu") << true;
    }
    void revealThatNothingAnswers() {
        QFETCH(bool, fromMenu);
        EnvScope env;
        VM vm(testPool());
        const QString file = env.home() + "/a.bin";
        show(vm, env.home(), {entry(file, 30, false)});
        QStringList revealed;
        env.answeringRevealer([&](const QString& p, const std::function<void()>& failed) {
            revealed << p;
            QTimer::singleShot(0, failed);  // later, as the desktop answers
        });
        TreemapView view(vm);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (fromMenu) {
            std::unique_ptr<QMenu> menu(view.menuFor(0, nullptr));
            menu->actions().at(0)->trigger();
        } else {
            QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(view, 0).toPoint());
        }
        QCOMPARE(revealed, QStringList{file});
        QTRY_COMPARE(vm.status().text(), revealFailedText(file));
        QVERIFY(vm.status().hasIssues());
    }

    // From the keyboard: the view takes the focus on the first entry, the arrows go from
    // entry to entry in size order lighting each, Return acts as a click; leaving the
    // view takes its highlight along, and its name is the entry in focus.
    void keyboard() {
        EnvScope env;
        VM vm(testPool());
        const QString h = env.home();
        QDir().mkpath(h + "/b");
        show(vm, h, {entry(h + "/a.bin", 30, false), entry(h + "/b", 20), entry(h + "/c", 10)});
        QStringList revealed;
        env.revealer([&](const QString& p) { revealed << p; });
        QWidget window;
        auto* view = new TreemapView(vm, &window);
        view->resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view->setFocus(Qt::TabFocusReason);
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/a.bin"));
        QCOMPARE(view->accessibleName(), tileAccessibleName(vm.map().entries()[0], false));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(revealed, QStringList{h + "/a.bin"});
        QTest::keyClick(view, Qt::Key_Left);  // already the first
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/a.bin"));
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/c"));
        QTest::keyClick(view, Qt::Key_Right);  // already the last
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/b"));
        view->clearFocus();
        QCOMPARE(vm.map().highlightedPath(), std::nullopt);
        view->setFocus(Qt::TabFocusReason);  // back where it was
        QCOMPARE(vm.map().highlightedPath(), std::optional(h + "/b"));
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(vm.map().path(), h + "/b");
        QVERIFY(QTest::qWaitFor([&] { return !vm.map().loading(); }, vantrel::test::patienceMs));
    }
};

QTEST_MAIN(TreemapTest)
#include "tst_treemap.moc"
