/*
 * Paints the scroll bar itself instead of letting the style do it. The style is still asked where
 * the slider lies, so the painted handle stays on the area that answers the mouse; only its
 * thickness, rounding and opacity are decided here.
 */
#include "kit/ThinScrollBar.h"

#include "kit/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

namespace vantrel {

namespace {
constexpr int kThickness = 10;
constexpr int kHandle = 6;
}  // namespace

ThinScrollBar::ThinScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    // QScrollBar declares that it paints its whole area. Only the handle is painted here, so
    // without this reset stale pixels could stay on the track.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QSize ThinScrollBar::sizeHint() const {
    const QSize base = QScrollBar::sizeHint();
    return orientation() == Qt::Vertical ? QSize(kThickness, base.height()) : QSize(base.width(), kThickness);
}

void ThinScrollBar::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The handle where the style places it (clicks and drags follow the same geometry),
    // narrowed and rounded.
    QRectF handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (handle.isEmpty()) return;
    if (orientation() == Qt::Vertical)
        handle = QRectF((width() - kHandle) / 2.0, handle.top() + 1, kHandle, handle.height() - 2);
    else
        handle = QRectF(handle.left() + 1, (height() - kHandle) / 2.0, handle.width() - 2, kHandle);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(handle, kHandle / 2.0, kHandle / 2.0);
    const double opacity = isSliderDown() ? 0.45 : underMouse() ? 0.35 : 0.22;
    p.fillPath(shape, Theme::ink.opacity(isEnabled() ? opacity : 0.1).resolve(this));
}

}  // namespace vantrel
