#include "kit/Pill.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {
QFont pillFont() {
    QFont f;
    f.setPixelSize(10);
    f.setWeight(QFont::DemiBold);
    return f;
}
constexpr int kPadX = 7;
constexpr int kPadY = 3;
}  // namespace

Pill::Pill(const QString& text, Theme::Color color, QWidget* parent)
    : QWidget(parent), text_(text), color_(color) {
    setFont(pillFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void Pill::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void Pill::setColor(Theme::Color color) {
    color_ = color;
    update();
}

QSize Pill::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text_) + 2 * kPadX, fm.height() + 2 * kPadY};
}

void Pill::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 5, 5);
    p.fillPath(shape, color_.opacity(0.16).resolve(this));
    p.setPen(color_.resolve(this));
    p.setFont(font());
    p.drawText(rect().adjusted(kPadX, kPadY, -kPadX, -kPadY), Qt::AlignCenter, text_);
}

}  // namespace vantrel
