/*
 * Checks the window's routing decisions by calling free functions with plain values and comparing
 * what they return, without building a widget. Each slot ending in _data fills a table, and Qt
 * Test runs the slot of the same name once for each of its rows. A column's name and type must
 * match the QFETCH that reads it, or the run stops there. The slots keep no state between them, so
 * a row can be run alone.
 */
#include "window/ModeRules.h"
#include "window/PageRouting.h"

#include <QtTest>

using namespace vantrel;

// These must stand outside any namespace and ahead of the class, since addColumn and QFETCH find a
// column's type through its metatype.
Q_DECLARE_METATYPE(SimpleStep)
Q_DECLARE_METATYPE(BottomBarContent)
Q_DECLARE_METATYPE(PageArea)
Q_DECLARE_METATYPE(FirstResults)

// Where each page goes, what the bar under it holds, and how the two modes move the page.
class RoutingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageArea_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<PageArea>("area");
        // Going through allPages() gives a page added there its own row at once. Unless it is
        // named in the condition below, that row expects PageArea::scrolling, as Page::clean does
        // now.
        for (Page p : allPages()) {
            // The large files, the duplicates and the basket scroll their own lists, which may be very long.
            const PageArea area = p == Page::optimize || p == Page::large || p == Page::dupes || p == Page::basket
                                      ? PageArea::fill
                                  : p == Page::apps ? PageArea::measured
                                                    : PageArea::scrolling;
            QTest::newRow(qPrintable(pageCaseName(p))) << p << area;
        }
    }
    void pageArea() {
        QFETCH(Page, page);
        QFETCH(PageArea, area);
        QCOMPARE(pageAreaFor(page), area);
    }

    void bottomBar_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<SimpleStep>("step");
        QTest::addColumn<BottomBarContent>("bar");
        // The step for rows where no review is open. It does not empty the bar by itself:
        // Page::clean still gets cleanActions with it, while Page::simple gets nothing.
        const SimpleStep overview = SimpleStep::of(SimpleStep::overview);
        QTest::newRow("clean") << Page::clean << overview << BottomBarContent{BottomBarContent::cleanActions};
        QTest::newRow("large") << Page::large << overview << BottomBarContent{BottomBarContent::largeActions};
        // A default-made BottomBarContent is the expected value wherever the bar holds nothing.
        QTest::newRow("overview page") << Page::overview << overview << BottomBarContent{};
        QTest::newRow("basket") << Page::basket << overview << BottomBarContent{};
        QTest::newRow("system") << Page::system << overview << BottomBarContent{};
        QTest::newRow("dupes") << Page::dupes << overview << BottomBarContent{};
        // A review step left behind on the cleanup page shows nothing on another page.
        QTest::newRow("map during a review") << Page::map << SimpleStep::reviewOf(Level::safe) << BottomBarContent{};
        // On the simple page the step decides the bar. A review passes its own level on, and the
        // last value stays false for the three level reviews.
        QTest::newRow("simple: review safe") << Page::simple << SimpleStep::reviewOf(Level::safe)
                                             << BottomBarContent{BottomBarContent::reviewActions, Level::safe, false};
        QTest::newRow("simple: review caution")
            << Page::simple << SimpleStep::reviewOf(Level::caution)
            << BottomBarContent{BottomBarContent::reviewActions, Level::caution, false};
        QTest::newRow("simple: review never") << Page::simple << SimpleStep::reviewOf(Level::never)
                                              << BottomBarContent{BottomBarContent::reviewActions, Level::never, false};
        // The trash review has no level of its own, yet the expected bar carries Level::safe. The
        // final true is what tells it from the "review safe" row.
        QTest::newRow("simple: review trash") << Page::simple << SimpleStep::of(SimpleStep::reviewTrash)
                                              << BottomBarContent{BottomBarContent::reviewActions, Level::safe, true};
        QTest::newRow("simple: overview") << Page::simple << overview << BottomBarContent{};
        // Confirmations and the result leave the bar empty, so on the simple page only the review
        // steps fill it.
        QTest::newRow("simple: confirm") << Page::simple << SimpleStep::confirmOf(Level::caution) << BottomBarContent{};
        QTest::newRow("simple: confirm trash")
            << Page::simple << SimpleStep::of(SimpleStep::confirmTrash) << BottomBarContent{};
        QTest::newRow("simple: result") << Page::simple << SimpleStep::of(SimpleStep::result) << BottomBarContent{};
    }
    void bottomBar() {
        QFETCH(Page, page);
        QFETCH(SimpleStep, step);
        QFETCH(BottomBarContent, bar);
        QCOMPARE(bottomBarFor(page, step), bar);
    }

    // advanced, page before, page on opening, page after switching to that mode,
    // whether showing that page turns in-depth mode on.
    void modes_data() {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<Page>("page");
        QTest::addColumn<Page>("onOpen");
        QTest::addColumn<Page>("afterSwitch");
        QTest::addColumn<bool>("turnsOn");
        // In simple mode the overview opens as the simple page, while a page asked for by name,
        // such as clean in the next row, is kept on opening.
        QTest::newRow("simple, overview") << false << Page::overview << Page::simple << Page::simple << true;
        QTest::newRow("simple, clean asked by a notification")
            << false << Page::clean << Page::clean << Page::simple << true;
        QTest::newRow("simple, dupes asked by a link") << false << Page::dupes << Page::dupes << Page::simple << true;
        QTest::newRow("simple, simple") << false << Page::simple << Page::simple << Page::simple << false;
        // Opening leaves the simple page alone even in in-depth mode; only the switch moves it, to
        // the overview. Pages such as the basket stay through both.
        QTest::newRow("in-depth, simple") << true << Page::simple << Page::simple << Page::overview << false;
        QTest::newRow("in-depth, overview") << true << Page::overview << Page::overview << Page::overview << false;
        QTest::newRow("in-depth, basket") << true << Page::basket << Page::basket << Page::basket << false;
    }
    void modes() {
        QFETCH(bool, advanced);
        QFETCH(Page, page);
        QFETCH(Page, onOpen);
        QFETCH(Page, afterSwitch);
        QFETCH(bool, turnsOn);
        QCOMPARE(pageOnOpen(advanced, page), onOpen);
        // Here the flag means the mode just switched to, while for pageOnOpen it is the mode in
        // force. So false with clean keeps clean on opening but gives simple after a switch.
        QCOMPARE(pageAfterModeSwitch(advanced, page), afterSwitch);
        QCOMPARE(pageTurnsOnInDepth(advanced, page), turnsOn);
    }

    void firstResults_data() {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("scanned");
        QTest::addColumn<bool>("mapListed");
        QTest::addColumn<bool>("bigListed");
        QTest::addColumn<FirstResults>("start");
        // All three results are missing here and still nothing starts, which shows that the mode
        // outweighs them.
        QTest::newRow("simple mode starts nothing") << false << false << false << false << FirstResults{};
        QTest::newRow("in-depth, nothing yet") << true << false << false << false << FirstResults{true, true, true};
        // The expected flags stand in the order scan, map, large files, each the opposite of the
        // matching input: false, true, true gives true, false, false.
        QTest::newRow("in-depth, only the scan missing")
            << true << false << true << true << FirstResults{true, false, false};
        QTest::newRow("in-depth, only the map missing")
            << true << true << false << true << FirstResults{false, true, false};
        QTest::newRow("in-depth, only large files missing")
            << true << true << true << false << FirstResults{false, false, true};
        QTest::newRow("in-depth, all there") << true << true << true << true << FirstResults{};
    }
    void firstResults() {
        QFETCH(bool, advanced);
        QFETCH(bool, scanned);
        QFETCH(bool, mapListed);
        QFETCH(bool, bigListed);
        QFETCH(FirstResults, start);
        QCOMPARE(firstResultsToStart(advanced, scanned, mapListed, bigListed), start);
    }
};

// Runs on a QCoreApplication, so no display is needed, but no widget may be created in these
// tests.
QTEST_GUILESS_MAIN(RoutingTest)
#include "tst_routing.moc"
