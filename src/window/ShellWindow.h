#pragma once
#include "shell/ShellUi.h"

#include <QObject>
#include <QPointer>

#include "shell/AppDelegate.h"
class QAction;

namespace vantrel {

class MainWindow;

class SettingsWindow;
class TrayIcon;

// The desktop side of the frame, drawn with widgets: the status item, the main window,
// the settings window and the modal message. Closing the main window releases it; it
// quits the program only where no tray shows the status item (after the quit guard). The
// quit and settings actions also work from the window.
class ShellWindow : public QObject, public ShellUi {
    Q_OBJECT
public:
    explicit ShellWindow(QObject* parent = nullptr);
    ~ShellWindow() override;

    // The delegate the menu's actions go to; set before the launch.
    void setDelegate(AppDelegate* delegate) { delegate_ = delegate; }

    void createStatusItem() override;
    void updateStatusIcon() override;
    bool showsStatusItem() const override;
    void addMenuItem(MenuItem item) override;
    void preparePopover() override;
    void closePopover() override;
    void showMainWindow() override;
    bool hasMainWindow() const override;
    bool hasVisibleWindows() const override;
    void openSettings() override;
    void revealAlertSettings() override;
    void quit() override;

    TrayIcon* tray() const { return tray_; }
    MainWindow* mainWindow() const;
    SettingsWindow* settingsWindow() const;

private:
    QAction* actionFor(MenuItem item);

    QPointer<AppDelegate> delegate_;
    TrayIcon* tray_;
    QPointer<MainWindow> mainWindow_;
    QPointer<SettingsWindow> settingsWindow_;
    QAction* quitAction_ = nullptr;
    QAction* settingsAction_ = nullptr;
};

}  // namespace vantrel
