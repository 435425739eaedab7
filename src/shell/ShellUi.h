#pragma once
#include <QString>

namespace vantrel {

// The desktop side of the application's frame, as the delegate drives it: the status
// item with its menu and panel, the main window, the settings window and quitting (its
// messages go through the question port). The desktop build draws it with widgets; tests record it.
class ShellUi {
public:
    enum class MenuItem { openMain, checkForUpdates, settings, separator, quit };

    virtual ~ShellUi() = default;

    // The tray icon, with its picture for the current appearance, always shown: a tray
    // that appears later picks it up. Everything its menu does is also in the window.
    virtual void createStatusItem() = 0;
    virtual void updateStatusIcon() = 0;
    // Whether a tray shows the status item now: without one, nothing is left on screen
    // once the main window closes.
    virtual bool showsStatusItem() const = 0;
    // Appends an item to the status item's menu.
    virtual void addMenuItem(MenuItem item) = 0;
    // The panel under the status item closes when the user works elsewhere.
    virtual void preparePopover() = 0;
    virtual void closePopover() = 0;

    // Builds the main window when there is none, then raises and activates it.
    virtual void showMainWindow() = 0;
    virtual bool hasMainWindow() const = 0;
    virtual bool hasVisibleWindows() const = 0;

    virtual void openSettings() = 0;
    // Brings the alert settings on the shown page into view and gives them the focus;
    // nothing where there are none.
    virtual void revealAlertSettings() {}

    // Ends the program (after the quit guard let it).
    virtual void quit() = 0;
};

}  // namespace vantrel
