#pragma once
#include <QCheckBox>
#include <functional>

class QPainter;
class QStyleOptionButton;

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
    void paintEvent(QPaintEvent* event) override;

private:
    bool isOn_ = false;
    bool mixed_ = false;
    std::function<void(bool)> changed_;
};

// Draws a tick box (and its label, if `option` has one) as the platform draws it, and
// outlines an unticked box with Theme::tickBorder so that it shows in dark and light
// appearances alike. SelectionCheckbox and the list rows that show a box all draw it here.
void paintTickBox(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget);

}  // namespace vantrel
