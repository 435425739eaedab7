/*
 * Paints a flat, rounded button. Size and label use the same ButtonLabel values, so the padding in
 * sizeHint and paintEvent must change together. A click only runs the action; the selected look
 * changes when the owner calls setCurrent.
 */
#include "optimizer/ui/OptTabButton.h"

#include "kit/ButtonLabel.h"
#include "kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

OptTabButton::OptTabButton(const QString& title, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent) {
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
    setText(title);
    setAccessibleName(title);
    // Focus comes by the Tab key and not by a click, so clicking does not bring up the ring.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

void OptTabButton::setCurrent(bool current) {
    if (current_ == current) return;
    current_ = current;
    update();
}

QSize OptTabButton::sizeHint() const { return ButtonLabel{text(), std::nullopt, font(), 12, 6}.size(); }

void OptTabButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.setOpacity(0.75);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(shape, current_ ? Theme::blue.resolve(this) : Theme::ink.opacity(0.07).resolve(this));
    ButtonLabel{text(), std::nullopt, font(), 12, 6}.paint(
        p, rect(), current_ ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    if (hasFocus()) {
        // Undoes the pressed dimming, so the ring keeps its strength.
        p.setOpacity(1);
        p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
        // Inset by half the pen's width, so the ring is not clipped; the radius shrinks with it.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
    }
}

}  // namespace vantrel
