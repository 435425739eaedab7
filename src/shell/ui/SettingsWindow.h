#pragma once
#include <QWidget>

class QTabWidget;

namespace vantrel {

class AccessChecker;
class OpenAtLogin;

// The settings window, 620 × 480 at the least: general settings, notifications (the alert
// settings), the access check and the privacy statement, as four tabs. Each tab scrolls
// up and down and wraps its texts to the window's width, never sideways. The window, its
// tab bar and its tabs all show the theme's background, in the appearance of its palette.
// The access tab shows `access` and the notifications tab `login`'s opening at login; both
// outlive the window.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    SettingsWindow(AccessChecker& access, OpenAtLogin& login, QWidget* parent = nullptr);
    QTabWidget* tabs() const { return tabs_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyBackground();

    QTabWidget* tabs_;
};

}  // namespace vantrel
