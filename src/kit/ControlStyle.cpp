#include "kit/ControlStyle.h"

#include "kit/Theme.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace vantrel {

ControlStyle::ControlStyle() = default;

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool box = element == PE_IndicatorCheckBox;
    const bool radio = element == PE_IndicatorRadioButton;
    // Other styles draw their own outlines, in their own shapes.
    if ((!box && !radio) || baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;

    const bool enabled = option->state & State_Enabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Theme::tickBorder.opacity(enabled ? 1.0 : 0.5).resolve(option->palette), 1.0));
    painter->setBrush(Qt::NoBrush);
    const QRectF r = QRectF(option->rect);
    if (box) {
        // On the edge of the box the plain style draws.
        const qreal side = std::min(r.width(), r.height());
        const QRectF square(r.center() - QPointF(side, side) / 2, QSizeF(side, side));
        painter->drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    } else {
        // The plain style's circle: centred one pixel down and right of the rectangle's
        // centre, with a radius of half the (odd) width less one.
        const int w = option->rect.width();
        const qreal radius = (w + (w + 1) % 2) / 2.0 - 1;
        painter->drawEllipse(QPointF(option->rect.center()) + QPointF(1, 1), radius, radius);
    }
    painter->restore();
}

}  // namespace vantrel
