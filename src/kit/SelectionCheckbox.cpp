#include "kit/SelectionCheckbox.h"

namespace vantrel {

SelectionCheckbox::SelectionCheckbox(const QString& label, bool isOn, bool mixed, bool enabled,
                                     std::function<void(bool)> changed, QWidget* parent)
    : QCheckBox(parent), changed_(std::move(changed)) {
    setTristate(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setValue(label, isOn, mixed, enabled);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (changed_) changed_(mixed_ ? true : !isOn_);
    });
}

void SelectionCheckbox::setValue(const QString& label, bool isOn, bool mixed, bool enabled) {
    isOn_ = isOn;
    mixed_ = mixed;
    setCheckState(mixed ? Qt::PartiallyChecked : (isOn ? Qt::Checked : Qt::Unchecked));
    setEnabled(enabled);
    setAccessibleName(label);
}

// A click does not move the box by itself; the owner's next values do.
void SelectionCheckbox::nextCheckState() {}

}  // namespace vantrel
