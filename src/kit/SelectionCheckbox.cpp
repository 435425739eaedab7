#include "kit/SelectionCheckbox.h"

#include "kit/Theme.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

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

void SelectionCheckbox::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    paintTickBox(painter, option, this);
}

void paintTickBox(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget) {
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_CheckBox, &option, &painter, widget);
    if (!(option.state & QStyle::State_Off)) return;

    // The border goes over the platform's own outline, on the indicator's edge; a box that
    // cannot be ticked shows it faded like the rest of a disabled control.
    QRectF box = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget);
    const qreal side = std::min(box.width(), box.height());
    box = QRectF(box.center() - QPointF(side, side) / 2, QSizeF(side, side)).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = option.state & QStyle::State_Enabled;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::tickBorder.opacity(enabled ? 1.0 : 0.5).resolve(option.palette), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 2, 2);
    painter.restore();
}

}  // namespace vantrel
