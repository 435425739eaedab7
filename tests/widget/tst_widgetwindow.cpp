#include "WidgetFamily.h"
#include "WidgetWindow.h"
#include "fixtures/EnvScope.h"
#include "platform/files/Defaults.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::widget;

namespace {
QAction* actionNamed(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}
}  // namespace

// The widget's window has no frame: it is moved by dragging it, remembers where it was
// put and the size chosen (in its own settings), and is closed from its menu or with Esc.
class WidgetWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    QTemporaryDir folder;
    platform::Defaults* settings = &platform::Defaults::shared();
    int opened = 0;

    std::unique_ptr<WidgetWindow> open(Family family = Family::small) {
        auto w = std::make_unique<WidgetWindow>(
            family, DiskProvider(),
            LinkOpener{[this](const QUrl&) { return ++opened, true; },
                       [this](const QString&, const QStringList&) { return ++opened, true; }},
            settings);
        w->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(w.get())); }();
        return w;
    }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<EnvScope>(); }
    void init() {
        opened = 0;
        QFile::remove(folder.filePath(QStringLiteral("widget.conf")));
        settings->reopenForTesting(folder.filePath(QStringLiteral("widget.conf")));
    }

    // A drag moves the window by as far as the pointer went and opens nothing; the next
    // start puts it back there. A plain click still opens the application.
    void dragMovesAndIsRemembered() {
        auto w = open();
        w->move(100, 100);
        QTRY_COMPARE(w->pos(), QPoint(100, 100));
        QSignalSpy activated(w.get(), &DiskWidgetView::activated);
        // The pointer's steps on the screen, given to the window where it is at each step.
        const QPoint pressed = w->mapToGlobal(QPoint(20, 20));
        QTest::mousePress(w.get(), Qt::LeftButton, {}, QPoint(20, 20));
        for (QPoint step : {QPoint(25, 10), QPoint(40, 30)}) {
            QTest::mouseMove(w.get(), w->mapFromGlobal(pressed + step));
            QTRY_COMPARE(w->pos(), QPoint(100, 100) + step);
        }
        QTest::mouseRelease(w.get(), Qt::LeftButton, {}, w->mapFromGlobal(pressed + QPoint(40, 30)));
        QCOMPARE(activated.count(), 0);
        w.reset();
        auto again = open();
        QCOMPARE(again->pos(), QPoint(140, 130));
        QTest::mouseClick(again.get(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(opened, 1);
    }

    // A stored place that is on no screen (a screen taken away, a damaged entry) is not used.
    void placeOffEveryScreenIsIgnored_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("off screen") << QVariant(QPoint(-50000, 90000));
        QTest::newRow("not a point") << QVariant(QStringLiteral("nowhere"));
    }
    void placeOffEveryScreenIsIgnored() {
        QFETCH(QVariant, stored);
        settings->setValue(QStringLiteral("place"), stored);
        auto w = open();
        QVERIFY(QGuiApplication::screenAt(w->geometry().center()));
    }

    // The menu offers both sizes, the one shown checked; choosing the other resizes the
    // window and is kept. "Mở Vantrel" opens the application.
    void menuSizesAndOpens() {
        auto w = open(Family::small);
        QMenu* menu = w->menu();
        QAction* small = actionNamed(menu, QStringLiteral("Cỡ nhỏ"));
        QAction* medium = actionNamed(menu, QStringLiteral("Cỡ vừa"));
        QVERIFY(small && medium);
        QVERIFY(small->isChecked() && !medium->isChecked());
        medium->trigger();
        QCOMPARE(w->family(), Family::medium);
        QCOMPARE(w->size(), familySize(Family::medium));
        QCOMPARE(settings->value(QStringLiteral("family")).toString(), QStringLiteral("medium"));
        QVERIFY(actionNamed(w->menu(), QStringLiteral("Cỡ vừa"))->isChecked());
        QAction* openApp = actionNamed(w->menu(), QStringLiteral("Mở Vantrel"));
        QVERIFY(openApp);
        openApp->trigger();
        QCOMPARE(opened, 1);
    }

    // Its own interface closes it: the menu's "Đóng", and Esc.
    void closes_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("menu") << false;
        QTest::newRow("Esc") << true;
    }
    void closes() {
        QFETCH(bool, escape);
        auto w = open();
        if (escape) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            QTest::keyClick(w.get(), Qt::Key_Escape);
        } else {
            QAction* close = actionNamed(w->menu(), QStringLiteral("Đóng"));
            QVERIFY(close);
            close->trigger();
        }
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(WidgetWindowTest)
#include "tst_widgetwindow.moc"
