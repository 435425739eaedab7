#pragma once
#include "monitor/ProcessorLoad.h"

#include <QList>
#include <QPointF>
#include <QSizeF>

namespace vantrel {

// The geometry of the processor chart, for a chart of `size` laid out as if it held
// `capacity` points, the newest on the right edge (older points than fit fall left of
// it, to be clipped; with fewer, the left part stays empty). Values are percent; above
// 100 they are drawn at the top edge.
struct CpuChartShape {
    // The guide lines' heights (25 %, 50 % and 75 % of the height down from the top),
    // when the chart has a grid.
    QList<double> gridY;
    // The curves, oldest point first: user plus system time, and system time alone. Both
    // empty with fewer than 2 points (no curve is drawn).
    QList<QPointF> total;
    QList<QPointF> system;
    // The areas under them: the curve, then the bottom right corner and the bottom below
    // the first point (a closed outline).
    QList<QPointF> totalArea;
    QList<QPointF> systemArea;
};

// `capacity` below 2 places every point on the right edge.
CpuChartShape cpuChartShape(const QList<CpuShare>& points, int capacity, bool grid, QSizeF size);

}  // namespace vantrel
