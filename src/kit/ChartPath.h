#pragma once
#include <QList>
#include <QPainterPath>
#include <QPointF>

namespace vantrel {

// The line of a chart through `points` in order, closed back to the first point when it
// outlines an area; empty without points.
QPainterPath chartPath(const QList<QPointF>& points, bool closed);

}  // namespace vantrel
