#pragma once
#include <QCheckBox>
#include <functional>

namespace vantrel {

// A three-state tick box that keeps no state of its own: it shows what its owner sets
// and, when clicked, reports the value the owner should set next (a mixed box turns on,
// an on box off, an off box on). The owner decides and sets the new values.
class SelectionCheckbox : public QCheckBox {
    Q_OBJECT
public:
    SelectionCheckbox(const QString& label, bool isOn, bool mixed, bool enabled, std::function<void(bool)> changed,
                      QWidget* parent = nullptr);

    // Shows new values; called by the owner every time they change.
    void setValue(const QString& label, bool isOn, bool mixed, bool enabled);
    void setChanged(std::function<void(bool)> changed) { changed_ = std::move(changed); }

    bool isOn() const { return isOn_; }
    bool isMixed() const { return mixed_; }

protected:
    void nextCheckState() override;

private:
    bool isOn_ = false;
    bool mixed_ = false;
    std::function<void(bool)> changed_;
};

}  // namespace vantrel
