#include "kit/EmptyLayout.h"
#include "kit/RefreshLater.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

using namespace vantrel;

// The kit's view plumbing: a refresh coalesced to one per turn of the event loop, and
// emptying a layout.
class ViewPlumbingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Requests in one turn make one refresh, in the next turn and not before; a request
    // after that refresh makes another; a cancelled request makes none, and a request after
    // the cancel in the same turn makes one again.
    void refreshLaterCoalesces() {
        QObject owner;
        int calls = 0;
        auto* later = new RefreshLater([&calls] { ++calls; }, &owner);
        later->request();
        later->request();
        later->request();
        QCOMPARE(calls, 0);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);

        later->request();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 2);

        later->request();
        later->cancel();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 2);

        later->request();
        later->cancel();
        later->request();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 3);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 3);
    }

    // A request made while refreshing is answered in the next turn.
    void refreshLaterAgainWhileRefreshing() {
        QObject owner;
        int calls = 0;
        RefreshLater* later = nullptr;
        later = new RefreshLater(
            [&] {
                if (++calls == 1) later->request();
            },
            &owner);
        later->request();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
        QCoreApplication::processEvents();
        QCOMPARE(calls, 2);
    }

    // The items go from the front, the last `keep` stay; the widgets taken out hide at once
    // and are gone after the event loop's turn, those of a layout inside too.
    void emptyLayoutTakesAllButTheKept_data() {
        QTest::addColumn<int>("keep");
        QTest::newRow("all") << 0;
        QTest::newRow("all but the last") << 1;
    }
    void emptyLayoutTakesAllButTheKept() {
        QFETCH(int, keep);
        QWidget box;
        auto* column = new QVBoxLayout(&box);
        QPointer<QLabel> first = new QLabel(QStringLiteral("first"), &box);
        column->addWidget(first);
        auto* inner = new QHBoxLayout();
        QPointer<QLabel> nested = new QLabel(QStringLiteral("nested"), &box);
        inner->addWidget(nested);
        column->addLayout(inner);
        column->addStretch(1);
        QPointer<QLabel> last = new QLabel(QStringLiteral("last"), &box);
        column->addWidget(last);
        box.show();

        emptyLayout(column, keep);
        QCOMPARE(column->count(), keep);
        QVERIFY(first && first->isHidden());
        QVERIFY(nested && nested->isHidden());
        QCOMPARE(last->isHidden(), keep == 0);
        if (keep == 1) QCOMPARE(column->itemAt(0)->widget(), last.data());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!nested);
        QCOMPARE(last.isNull(), keep == 0);
    }
};

QTEST_MAIN(ViewPlumbingTest)
#include "tst_viewplumbing.moc"
