#pragma once
#include <QWidget>

class QCheckBox;

namespace vantrel {

class GhostButton;

class UpdateManager;

// The update controls: the automatic-check switch, what it means for the network, and
// a check-now button that works only when the updater is configured.
class UpdateSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit UpdateSettingsView(UpdateManager& updates, QWidget* parent = nullptr);

    QCheckBox* autoCheckToggle() const { return toggle_; }
    GhostButton* checkButton() const { return check_; }

private:
    void reload();

    UpdateManager& updates_;
    QCheckBox* toggle_;
    GhostButton* check_;
};

}  // namespace vantrel
