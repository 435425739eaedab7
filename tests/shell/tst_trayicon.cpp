#include "fixtures/EnvScope.h"
#include "fixtures/FileWorkTestAccess.h"
#include "fixtures/QuestionRecorder.h"
#include "menubar/ui/TrayIcon.h"
#include "menubar/ui/TrayPanel.h"
#include "shell/AppDelegate.h"
#include "shell/AppModel.h"
#include "shell/UpdateManager.h"
#include "shell/ui/AlertSettingsView.h"
#include "shell/ui/SettingsWindow.h"
#include "window/MainWindow.h"
#include "window/ShellWindow.h"
#include "window/SidebarView.h"
#include "window/TopBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace vantrel;

namespace {
// A left click on the tray icon, as the desktop's tray reports it.
void click(TrayIcon* bar) { Q_EMIT bar->trayIcon()->activated(QSystemTrayIcon::Trigger); }
}  // namespace

class TrayIconTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;

private Q_SLOTS:
    // The launch makes the status item with its menu and opens the main window; the icon
    // is shown even where the desktop has no tray yet (as here), so a tray that comes
    // later picks it up.
    // Left clicks open and close the panel, each opening a new one; closing the window
    // keeps the status item, and reopening builds a new window.
    void menuPanelAndWindow() {
        EnvScope env;
        ShellWindow ui;
        AppDelegate delegate(ui);
        ui.setDelegate(&delegate);
        delegate.applicationDidFinishLaunching();

        TrayIcon* bar = ui.tray();
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(bar->trayIcon()->isVisible());
        QStringList texts;
        for (const QAction* a : bar->trayIcon()->contextMenu()->actions())
            texts << (a->isSeparator() ? "—" : a->text());
        QCOMPARE(texts, (QStringList{"Mở Vantrel", "Kiểm tra cập nhật…", "Cài đặt…", "—", "Thoát hẳn"}));
        // The updater is not configured in this build: its item is disabled, as the button
        // in the settings is.
        const QAction* updates = bar->trayIcon()->contextMenu()->actions().at(1);
        QVERIFY(!UpdateManager::shared().configured());
        QVERIFY(!updates->isEnabled());
        QCOMPARE(bar->currentIconName(), QStringLiteral("MenuBarBlack"));

        MainWindow* window = ui.mainWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Vantrel"));
        // As large as the screen's available area leaves room for, frame included.
        const QSize room =
            window->screen()->availableGeometry().size().shrunkBy(window->windowHandle()->frameMargins());
        QCOMPARE(window->size(), QSize(1240, 820).boundedTo(room));

        click(bar);
        QVERIFY(bar->popover() && bar->popover()->isVisible());
        QPointer<QWidget> first = bar->popover();
        click(bar);
        QVERIFY(!bar->popover());
        QTRY_VERIFY(first.isNull());  // released once closed
        click(bar);
        QVERIFY(bar->popover());
        // Opening the main window from anywhere closes the panel first.
        delegate.show(Page::clean);
        QTRY_VERIFY(!bar->popover());
        QCOMPARE(AppModel::shared().vm.navigation().page(), Page::clean);

        QPointer<MainWindow> closed = window;
        const QSize saved = QSize(1300, 900).boundedTo(room) - QSize(0, 20);
        window->resize(saved);
        window->close();
        QTRY_VERIFY(closed.isNull());
        QVERIFY(!ui.hasMainWindow());
        QVERIFY(bar->trayIcon());
        delegate.handleArguments({});
        QVERIFY(ui.mainWindow() && ui.mainWindow()->isVisible());
        QCOMPARE(ui.mainWindow()->size(), saved);  // the saved frame
    }

    // A window the user maximised and then minimised comes back maximised, whichever way
    // it is asked for: a second start, a link, the widget's link.
    void minimisedWindowComesBackAsItWas_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("second start") << QStringList{};
        QTest::newRow("link") << QStringList{"vantrel://clean"};
        QTest::newRow("widget") << QStringList{"vantrel://overview"};
    }
    void minimisedWindowComesBackAsItWas() {
        QFETCH(QStringList, arguments);
        EnvScope env;
        ShellWindow ui;
        AppDelegate delegate(ui);
        ui.setDelegate(&delegate);
        delegate.applicationDidFinishLaunching();
        QPointer<MainWindow> window = ui.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(window->windowHandle()->windowStates() == Qt::WindowMaximized, 60000);
        window->showMinimized();
        QTRY_VERIFY_WITH_TIMEOUT(window->windowHandle()->windowStates() & Qt::WindowMinimized, 60000);
        delegate.handleArguments(arguments);
        QTRY_VERIFY_WITH_TIMEOUT(window->windowHandle()->windowStates() == Qt::WindowMaximized, 60000);
        QCOMPARE(ui.mainWindow(), window.data());
        QVERIFY(window->isVisible() && window->isMaximized() && !window->isMinimized());
    }

    // Without a tray the settings are still reachable: Ctrl+, in the main window, and the
    // sidebar's settings button.
    void settingsFromTheWindow_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+,") << true;
        QTest::newRow("sidebar button") << false;
    }
    void settingsFromTheWindow() {
        QFETCH(bool, byKey);
        EnvScope env;
        ShellWindow ui;
        AppDelegate delegate(ui);
        ui.setDelegate(&delegate);
        delegate.applicationDidFinishLaunching();
        MainWindow* window = ui.mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(!ui.settingsWindow());
        if (byKey) {
            QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
        } else {
            auto* sidebar = window->findChild<SidebarView*>();
            QVERIFY(sidebar && sidebar->settingsButton()->isVisible());
            QTest::mouseClick(sidebar->settingsButton(), Qt::LeftButton);
        }
        QTRY_VERIFY(ui.settingsWindow() && ui.settingsWindow()->isVisible());
        // Centred on the main window.
        QVERIFY2((ui.settingsWindow()->geometry().center() - window->geometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("settings at %1,%2, window at %3,%4")
                                .arg(ui.settingsWindow()->geometry().center().x())
                                .arg(ui.settingsWindow()->geometry().center().y())
                                .arg(window->geometry().center().x())
                                .arg(window->geometry().center().y())));
    }

    // Without a tray (as here) closing the window is quitting: while files are changing
    // the quit guard keeps the window open and says why; once they are not, the window
    // closes and the program ends.
    void closingWithoutTrayQuits() {
        EnvScope env;
        ShellWindow ui;
        AppDelegate delegate(ui);
        ui.setDelegate(&delegate);
        delegate.applicationDidFinishLaunching();
        QVERIFY(!ui.showsStatusItem());
        // In place of the kit's dialogs the window installed.
        QuestionRecorder questions;
        const auto told = [&questions] {
            QStringList titles;
            for (const AskedQuestion& a : questions.alerts()) titles << a.title;
            return titles;
        };
        QPointer<MainWindow> window = ui.mainWindow();
        QVERIFY(window && window->isVisible());

        FileWork::Lease lease = FileWorkTestAccess::hold(AppModel::shared().files, FileWorker::removal);
        QVERIFY(lease);
        window->close();
        QVERIFY(window && window->isVisible());
        QTRY_COMPARE(told(), QStringList{"Đang xử lý dữ liệu"});
        lease.finish();

        // The program's loop runs until something ends it: the close, or the time limit.
        QTimer::singleShot(0, window, [window] { window->close(); });
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        limit.start(20000);
        const int status = QCoreApplication::exec();
        limit.stop();
        QCOMPARE(status, 0);
        QVERIFY(window.isNull() || !window->isVisible());
        QCOMPARE(told().size(), 1);
    }

    // The panel's quit goes through the quit guard: while files are changing the user is
    // told to wait and the program keeps running (its window stays); once they are not,
    // the program ends.
    void panelQuitKeepsRunningWhileFilesChange() {
        EnvScope env;
        ShellWindow ui;
        AppDelegate delegate(ui);
        ui.setDelegate(&delegate);
        delegate.applicationDidFinishLaunching();
        QuestionRecorder questions;
        QPointer<MainWindow> window = ui.mainWindow();
        QVERIFY(window && window->isVisible());
        // The settings window closes only when the program ends (it has no guard of its own).
        ui.openSettings();
        QPointer<SettingsWindow> settings = ui.settingsWindow();
        QVERIFY(settings && settings->isVisible());
        const auto clickQuit = [&ui] {
            click(ui.tray());
            QWidget* panel = ui.tray()->popover();
            QVERIFY(panel && panel->isVisible());
            QAbstractButton* quit = nullptr;
            for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
                if (b->accessibleName() == QStringLiteral("Thoát hẳn")) quit = b;
            QVERIFY(quit);
            QTest::mouseClick(quit, Qt::LeftButton);
        };

        FileWork::Lease lease = FileWorkTestAccess::hold(AppModel::shared().files, FileWorker::removal);
        QVERIFY(lease);
        clickQuit();
        QTRY_COMPARE(questions.alerts().size(), 1);
        QCOMPARE(questions.alerts()[0].title, QStringLiteral("Đang xử lý dữ liệu"));
        QVERIFY(window && window->isVisible());
        QVERIFY(settings && settings->isVisible());
        lease.finish();

        // The program's loop runs until something ends it: the quit, or the time limit. The
        // panel opens again once the icon's guard against a closing click has passed.
        QTimer::singleShot(300, &ui, [&clickQuit] { clickQuit(); });
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        limit.start(20000);
        const int status = QCoreApplication::exec();
        limit.stop();
        QCOMPARE(status, 0);
        QVERIFY(window.isNull() || !window->isVisible());
        QCOMPARE(questions.alerts().size(), 1);
    }

    // The panel's "alert settings" opens the system page scrolled to the alert settings,
    // which take the focus.
    void panelAlertSettingsInView() {
        EnvScope env;
        ShellWindow ui;
        AppDelegate delegate(ui);
        ui.setDelegate(&delegate);
        delegate.applicationDidFinishLaunching();
        MainWindow* window = ui.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        click(ui.tray());
        QWidget* panel = ui.tray()->popover();
        QVERIFY(panel);
        QAbstractButton* alertsButton = nullptr;
        for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
            if (b->accessibleName() == QStringLiteral("Cài đặt cảnh báo")) alertsButton = b;
        QVERIFY(alertsButton);
        QTest::mouseClick(alertsButton, Qt::LeftButton);
        QTRY_VERIFY(!ui.tray()->popover());
        QCOMPARE(AppModel::shared().vm.navigation().page(), Page::system);
        QTRY_VERIFY(window->findChild<AlertSettingsView*>());
        auto* alerts = window->findChild<AlertSettingsView*>();
        QTRY_VERIFY(QApplication::focusWidget() && alerts->isAncestorOf(QApplication::focusWidget()));
        QScrollArea* scroll = nullptr;
        for (QWidget* w = alerts->parentWidget(); w && !scroll; w = w->parentWidget())
            scroll = qobject_cast<QScrollArea*>(w);
        QVERIFY(scroll);
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        const QRect shown(alerts->mapTo(scroll->viewport(), QPoint(0, 0)), alerts->size());
        QVERIFY(shown.top() >= 0 && shown.top() < scroll->viewport()->height() / 2);
    }

    // Without a tray (as here) the panel is reachable from the window: the top bar's button
    // opens the status item's panel under the button; a second click closes it, and a
    // third opens a new one. Opening the main window from the panel closes it.
    void panelFromTheWindow() {
        EnvScope env;
        ShellWindow ui;
        AppDelegate delegate(ui);
        ui.setDelegate(&delegate);
        delegate.applicationDidFinishLaunching();
        QVERIFY(!ui.showsStatusItem());
        MainWindow* window = ui.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* top = window->findChild<TopBar*>();
        QVERIFY(top);
        QAbstractButton* button = top->panelButton();
        QVERIFY(button->isVisible());
        QCOMPARE(button->accessibleName(), QStringLiteral("Tổng quan nhanh"));
        TrayIcon* bar = ui.tray();
        QVERIFY(!bar->popover());

        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(bar->popover() && bar->popover()->isVisible());
        QPointer<QWidget> first = bar->popover();
        QVERIFY(qobject_cast<TrayPanel*>(first.data()));
        // Under the button, centred on it as far as the screen lets it.
        const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QRect placed = first->frameGeometry();
        const QRect area = button->screen()->availableGeometry();
        QVERIFY2(placed.left() <= anchor.center().x() && anchor.center().x() <= placed.right(),
                 qPrintable(QStringLiteral("panel x %1–%2, button centre %3")
                                .arg(placed.left())
                                .arg(placed.right())
                                .arg(anchor.center().x())));
        if (anchor.bottom() + 4 + placed.height() <= area.bottom()) QCOMPARE(placed.top(), anchor.bottom() + 4);

        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(!bar->popover());
        QTRY_VERIFY(first.isNull());
        QTest::qWait(300);  // past the moment a click that closed the panel is ignored in
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(bar->popover() && bar->popover()->isVisible());
        delegate.show(Page::clean);
        QTRY_VERIFY(!bar->popover());
    }

    // A dark appearance swaps the picture without a restart.
    void iconFollowsAppearance() {
        const QPalette light = QApplication::palette();
        TrayIcon bar;
        bar.create();
        QPalette dark = light;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        QCOMPARE(bar.currentIconName(), QStringLiteral("MenuBarWhite"));
        QApplication::setPalette(light);
        QCOMPARE(bar.currentIconName(), QStringLiteral("MenuBarBlack"));
    }
};

QTEST_MAIN(TrayIconTest)
#include "tst_trayicon.moc"
