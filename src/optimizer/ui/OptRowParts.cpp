/*
 * Draws one small ringed circle and leaves the painter as it was.
 */
#include "optimizer/ui/OptRowParts.h"

#include <QPainter>

namespace vantrel {

void paintStatusDot(QPainter& painter, const QRectF& rect, std::optional<Theme::Color> fill, bool dark) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill ? QBrush(fill->resolve(dark)) : QBrush(Qt::NoBrush));
    painter.setPen(QPen(Theme::gray.resolve(dark), 1));
    // The pen is centred on its path, so insetting by half its width keeps the ring inside rect.
    painter.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

}  // namespace vantrel
