#include "window/WindowPlacement.h"

#include <QtTest>

using namespace vantrel;

// Where the main window first opens: with its frame, inside the area the screen leaves
// beside its panels, and centred there.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstPlacement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("inside");
        // Openbox's frame: a 22 px title bar, 1 px sides and a 5 px bottom edge.
        const QMargins openbox(1, 22, 1, 5);
        QTest::newRow("1366x768, task bar below") << QRect(0, 0, 1366, 744) << openbox << QRect(63, 22, 1240, 717);
        QTest::newRow("1366x768, panel above, 37 px title") << QRect(0, 32, 1366, 736) << QMargins(0, 37, 0, 0)
                                                            << QRect(63, 69, 1240, 699);
        QTest::newRow("1280x720, 40 px task bar") << QRect(0, 0, 1280, 680) << openbox << QRect(20, 22, 1240, 653);
        QTest::newRow("1920x1080, room to spare") << QRect(0, 0, 1920, 1040) << openbox << QRect(340, 118, 1240, 820);
        QTest::newRow("1024x600, narrower too") << QRect(0, 0, 1024, 576) << openbox << QRect(1, 22, 1022, 549);
        QTest::newRow("second screen on the right") << QRect(1920, 0, 1366, 744) << openbox
                                                    << QRect(1983, 22, 1240, 717);
        QTest::newRow("frame not known yet") << QRect(0, 0, 1366, 744) << assumedWindowFrame
                                             << QRect(63, 48, 1240, 688);
        QTest::newRow("no frame") << QRect(0, 0, 1366, 744) << QMargins() << QRect(63, 0, 1240, 744);
        QTest::newRow("area smaller than the frame") << QRect(10, 10, 100, 20) << openbox << QRect(11, 32, 98, 0);
    }
    void firstPlacement() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, inside);
        const QRect placed = firstWindowPlacement(available, frame);
        QCOMPARE(placed, inside);
        if (available.height() >= frame.top() + frame.bottom()) {
            // The frame in full inside the available area, whatever the screen.
            QVERIFY(available.contains(placed.marginsAdded(frame)));
        }
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
