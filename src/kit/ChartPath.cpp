/*
 * Joins points with straight lines in their given order, closing the outline on request; no points
 * give an empty path.
 */
#include "kit/ChartPath.h"

namespace vantrel {

QPainterPath chartPath(const QList<QPointF>& points, bool closed) {
    QPainterPath path;
    if (points.isEmpty()) return path;
    path.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    if (closed) path.closeSubpath();
    return path;
}

}  // namespace vantrel
