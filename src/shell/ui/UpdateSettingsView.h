#pragma once
#include <QWidget>

class QCheckBox;

namespace vantrel {

class GhostButton;
class TextLabel;

class UpdateManager;

// The update controls: the automatic-check switch, what it means for the network, and
// a check-now button. Without a configured updater the switch and the button are
// disabled and a line says that this build never checks.
class UpdateSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit UpdateSettingsView(UpdateManager& updates, QWidget* parent = nullptr);

    QCheckBox* autoCheckToggle() const { return toggle_; }
    GhostButton* checkButton() const { return check_; }
    // What the switch means for the network; the line saying that nothing is checked.
    TextLabel* networkNote() const { return note_; }
    TextLabel* unavailableNote() const { return unavailable_; }

private:
    void reload();

    UpdateManager& updates_;
    QCheckBox* toggle_;
    TextLabel* note_;
    TextLabel* unavailable_;
    GhostButton* check_;
};

}  // namespace vantrel
