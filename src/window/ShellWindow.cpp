#include "window/ShellWindow.h"

#include "core/Questions.h"
#include "core/Tr.h"
#include "kit/ButtonKeys.h"
#include "kit/DialogQuestions.h"
#include "shell/AppDelegate.h"
#include "shell/AppModel.h"
#include "shell/UpdateManager.h"
#include "shell/ui/AlertSettingsView.h"
#include "shell/ui/SettingsWindow.h"
#include "menubar/ui/TrayIcon.h"
#include "menubar/ui/TrayPanel.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QSystemTrayIcon>

namespace vantrel {

ShellWindow::ShellWindow(QObject* parent) : QObject(parent), tray_(new TrayIcon(this)) {
    // Every question the models ask is answered through the kit's dialogs.
    Questions::install(std::make_shared<DialogQuestions>());
    // Enter presses the focused button in every window of the program.
    pressButtonsWithEnter();
}

ShellWindow::~ShellWindow() {
    delete mainWindow_.data();
    delete settingsWindow_.data();
}

MainWindow* ShellWindow::mainWindow() const { return mainWindow_; }
SettingsWindow* ShellWindow::settingsWindow() const { return settingsWindow_; }
bool ShellWindow::hasMainWindow() const { return !mainWindow_.isNull(); }

void ShellWindow::createStatusItem() { tray_->create(); }

void ShellWindow::updateStatusIcon() { tray_->updateIcon(); }

bool ShellWindow::showsStatusItem() const {
    return tray_->trayIcon() && tray_->trayIcon()->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

QAction* ShellWindow::actionFor(MenuItem item) {
    auto* action = new QAction(this);
    switch (item) {
    case MenuItem::openMain:
        action->setText(Vantrel::tr("Mở Vantrel"));
        connect(action, &QAction::triggered, this, [this] {
            if (delegate_) delegate_->openMain();
        });
        break;
    case MenuItem::checkForUpdates:
        action->setText(Vantrel::tr("Kiểm tra cập nhật…"));
        connect(action, &QAction::triggered, this, [this] {
            if (delegate_) delegate_->checkForUpdates();
        });
        // Offered only while the updater can check, as the settings' button is.
        action->setEnabled(UpdateManager::shared().configured());
        connect(&UpdateManager::shared(), &UpdateManager::changed, action,
                [action] { action->setEnabled(UpdateManager::shared().configured()); });
        break;
    case MenuItem::settings:
        action->setText(Vantrel::tr("Cài đặt…"));
        // The desktop's own settings key where it has one; Ctrl+, everywhere (the
        // standard key is empty on most Linux desktops).
        {
            QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Preferences);
            const QKeySequence ctrlComma(Qt::CTRL | Qt::Key_Comma);
            if (!keys.contains(ctrlComma)) keys.prepend(ctrlComma);
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        connect(action, &QAction::triggered, this, &ShellWindow::openSettings);
        settingsAction_ = action;
        break;
    case MenuItem::separator: action->setSeparator(true); break;
    case MenuItem::quit:
        action->setText(Vantrel::tr("Thoát hẳn"));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
        connect(action, &QAction::triggered, this, [this] {
            if (delegate_) delegate_->quitAll();
        });
        quitAction_ = action;
        break;
    }
    return action;
}

void ShellWindow::addMenuItem(MenuItem item) { tray_->menu()->addAction(actionFor(item)); }

void ShellWindow::preparePopover() {
    // The panel is a popup: the desktop closes it when the user clicks elsewhere. It is
    // built anew at each opening from the models as they stand.
    tray_->setPopoverFactory([this]() -> QWidget* {
        AppModel& models = AppModel::shared();
        const QPointer<AppDelegate> delegate = delegate_;
        PanelExits exits{
            [delegate](std::optional<Page> page) {
                if (delegate) delegate->show(page);
            },
            [delegate] {
                if (delegate) delegate->terminate();
            },
            [delegate]() -> PanelActions* { return delegate ? &delegate->panelActions() : nullptr; },
            [delegate] {
                if (delegate) delegate->showAlertSettings();
            },
        };
        return new TrayPanel(models.sys, models.vm, std::move(exits));
    });
}

void ShellWindow::closePopover() { tray_->closePopover(); }

void ShellWindow::showMainWindow() {
    if (!mainWindow_) {
        mainWindow_ = new MainWindow();
        mainWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // The tray menu's shortcuts work while the window has the focus.
        if (quitAction_) mainWindow_->addAction(quitAction_);
        if (settingsAction_) mainWindow_->addAction(settingsAction_);
        connect(mainWindow_, &MainWindow::settingsRequested, this, &ShellWindow::openSettings);
        connect(mainWindow_, &MainWindow::panelRequested, this,
                [this](const QRect& anchor) { tray_->togglePopover(anchor); });
        // Without a tray, closing the window quits, once the quit guard lets it.
        mainWindow_->setCloseGuard([this] { return !delegate_ || delegate_->mainWindowShouldClose(); });
        connect(mainWindow_, &MainWindow::closing, this, [this] {
            if (delegate_) delegate_->mainWindowDidClose();
        });
    }
    // Brought back from the task bar as it was: a maximised window stays maximised.
    if (mainWindow_->isMinimized()) mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowMinimized);
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

bool ShellWindow::hasVisibleWindows() const {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isMinimized() && w->isWindow() && !(w->windowFlags() & Qt::Popup) &&
            w->windowType() != Qt::ToolTip)
            return true;
    return false;
}

void ShellWindow::openSettings() {
    if (!settingsWindow_) {
        settingsWindow_ = new SettingsWindow(AppModel::shared().access, AppModel::shared().login);
        settingsWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // A new settings window opens centred on the main window when that is on show;
        // one already open stays where the user put it.
        if (mainWindow_ && mainWindow_->isVisible() && !mainWindow_->isMinimized()) {
            // As large as it will be once shown: its layout may ask for more than its size.
            QRect placed(QPoint(0, 0), settingsWindow_->size().expandedTo(settingsWindow_->minimumSizeHint()));
            placed.moveCenter(mainWindow_->geometry().center());
            settingsWindow_->setGeometry(placed);  // the inside of the window, as geometry() is
        }
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

void ShellWindow::revealAlertSettings() {
    // Once the page just shown is laid out: scrolled to the alert settings, whose first
    // control takes the focus.
    QTimer::singleShot(0, this, [window = mainWindow_] {
        AlertSettingsView* alerts = window ? window->findChild<AlertSettingsView*>() : nullptr;
        if (!alerts) return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* w = alerts->parentWidget(); w; w = w->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
                // Their top at the top of the view, as far as the page goes.
                scroll->verticalScrollBar()->setValue(alerts->mapTo(scroll->widget(), QPoint(0, 0)).y() - 24);
                break;
            }
        for (QWidget* w : alerts->findChildren<QWidget*>())
            if (w->isVisibleTo(alerts) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
        alerts->setFocus(Qt::OtherFocusReason);
    });
}

void ShellWindow::quit() {
    tray_->closePopover();
    if (settingsWindow_) settingsWindow_->close();
    if (mainWindow_) mainWindow_->close();  // keeps its frame
    QCoreApplication::quit();
}

}  // namespace vantrel
