#pragma once
#include <QWidget>

class QTabWidget;

namespace vantrel {

// The settings window, 620 × 480: general settings, notifications (the alert
// settings), the access check and the privacy statement, as four tabs.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(QWidget* parent = nullptr);
    QTabWidget* tabs() const { return tabs_; }

private:
    QTabWidget* tabs_;
};

}  // namespace vantrel
