#include "core/Home.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "engine/ui/CleanPage.h"
#include "engine/ui/GroupCard.h"

#include <QPointer>
#include <QtTest>

using namespace vantrel;

namespace {

// Counts the layout requests a widget receives.
class LayoutRequests : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

// Lets every event already posted be delivered, twice over for those they post.
void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
}

}  // namespace

class CleanPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The scan's partial results and the removal's progress arrive as many changes in a
    // row; the page lays itself out again only when its cards come, go or change places.
    void laidOutOnlyWhenCardsChange() {
        EnvScope env;
        VM vm(testPool());
        const QList<Item> items = {Finding(QStringLiteral("Library/Caches/Yarn")).kb(90'000),
                                   Finding(QStringLiteral("Downloads")).caution().kb(70'000)};
        VMTestAccess::setItems(vm, items);
        CleanPage page(vm);
        page.resize(900, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        settle();
        const int cards = int(page.findChildren<GroupCard*>().size());
        QVERIFY(cards >= 2);

        LayoutRequests layouts;
        page.installEventFilter(&layouts);
        for (int i = 0; i < 5; ++i) Q_EMIT vm.results().changed();  // nothing that shows has changed
        settle();
        QCOMPARE(layouts.count, 0);

        // A new finding in a new card: the page is laid out again.
        QList<Item> more = items;
        more << Finding(QStringLiteral("Library/Logs")).kb(50'000);
        VMTestAccess::setItems(vm, more);
        settle();
        QCOMPARE(page.findChildren<GroupCard*>().size(), cards + 1);
        QVERIFY(layouts.count > 0);
    }

    // A scan's partial results may drop a finding and bring it back within one turn of
    // the event loop: the page shows only where the turn ended, so the finding's card
    // (and the focus in it) stays.
    void findingGoneAndBackInOneTurnKeepsItsCard() {
        EnvScope env;
        VM vm(testPool());
        const QList<Item> items = {Finding(QStringLiteral("Library/Caches/Yarn")).kb(90'000),
                                   Finding(QStringLiteral("Library/Logs")).kb(50'000)};
        VMTestAccess::setItems(vm, items);
        CleanPage page(vm);
        page.resize(900, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        settle();
        auto cardHolding = [&](const QString& rel) -> GroupCard* {
            for (GroupCard* card : page.findChildren<GroupCard*>())
                for (const Item& it : card->items())
                    if (it.path == home() + QLatin1Char('/') + rel && card->isVisible()) return card;
            return nullptr;
        };
        QPointer<GroupCard> logs = cardHolding(QStringLiteral("Library/Logs"));
        QVERIFY(logs);

        VMTestAccess::setItems(vm, {items[0]});
        VMTestAccess::setItems(vm, items);
        settle();
        QVERIFY(logs);
        QCOMPARE(cardHolding(QStringLiteral("Library/Logs")), logs.data());

        // Gone at the end of a turn, the card goes.
        VMTestAccess::setItems(vm, {items[0]});
        settle();
        QVERIFY(!logs);
        QVERIFY(!cardHolding(QStringLiteral("Library/Logs")));
    }
};

QTEST_MAIN(CleanPageTest)
#include "tst_cleanpage.moc"
