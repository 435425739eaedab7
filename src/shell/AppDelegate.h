#pragma once
#include "engine/Page.h"
#include "shell/ShellUi.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace vantrel {

// The frame of the running program: the launch, the one way of opening the main window,
// links, notification responses, reopening, activation and the guard against quitting
// while files are being changed. It drives the desktop through a ShellUi.
class AlertMonitor;
class PanelActions;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(ShellUi& ui, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The program's delegate while one exists (the panel and the shortcuts call it).
    static AppDelegate* shared();

    // The launch, in order: language state, alert defaults, status item, its menu with
    // the updater started, the panel, the notification category, the notification
    // permission, the alert monitor, and the main window.
    void applicationDidFinishLaunching();

    // Opens or raises the main window, first switching to `page` when one is given.
    void show(std::optional<Page> page = std::nullopt);

    // Menu actions.
    void openMain() { show(); }
    // The main window on the system page, scrolled to its alert settings, which take the focus.
    void showAlertSettings();
    void checkForUpdates();
    void quitAll() { terminate(); }
    // Closing the main window. With a tray it only closes the window; without one it is
    // the last way back to the program, so it quits, and may close only when quitting
    // may (the same guard as the quit command).
    bool mainWindowShouldClose();
    void mainWindowDidClose();

    // A start of the program while it runs, with its arguments: links are followed, a
    // start without one reopens.
    void handleArguments(const QStringList& arguments);
    // The arguments that are not options, in order.
    static QStringList linksIn(const QStringList& arguments);
    void openLinks(const QStringList& links);
    void handleReopen();
    // The scan shortcut (`--scan`): the main window on the overview, and a full scan
    // unless one runs already.
    void runScanShortcut();
    static bool asksScan(const QStringList& arguments);

    // The background alert monitor, from the launch on.
    AlertMonitor* monitor() const { return monitor_.get(); }
    // The tray panel's confirmed actions, bound to the program's models.
    PanelActions& panelActions();

    void applicationDidBecomeActive();

    // The quit guard: false (after telling the user) while files are being changed.
    bool applicationShouldTerminate();
    // Quits through the quit guard; true when the program is ending.
    bool terminate();

    // A response to one of the program's notices. Opening a page happens on the next turn
    // of the event loop.
    void didReceiveResponse(const QString& actionIdentifier, const QVariantMap& userInfo);

private:
    // The background alert monitor is its own component; these are where the launch
    // starts it and where it forgets what it has told once notifications are allowed.
    void startAlertMonitor();
    void resetAlertMonitor();
    void registerNotificationCategory();

    ShellUi& ui_;
    std::unique_ptr<AlertMonitor> monitor_;
    std::unique_ptr<PanelActions> panelActions_;
};

}  // namespace vantrel
