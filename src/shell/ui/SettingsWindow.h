#pragma once
#include <QWidget>

class QTabWidget;

namespace vantrel {

// The settings window, 620 × 480 at the least: general settings, notifications (the alert
// settings), the access check and the privacy statement, as four tabs. Each tab scrolls
// up and down and wraps its texts to the window's width, never sideways.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent = nullptr);
    QTabWidget* tabs() const { return tabs_; }

private:
    QTabWidget* tabs_;
};

}  // namespace vantrel
