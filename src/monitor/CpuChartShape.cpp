/*
 * Maps processor shares to the points of a chart whose y grows downwards. The grid is set before
 * the early return, so it shows even without a curve, and each area is built from its finished
 * curve.
 */
#include "monitor/CpuChartShape.h"

#include <algorithm>

namespace vantrel {

namespace {
QList<QPointF> underneath(const QList<QPointF>& curve, QSizeF size) {
    if (curve.isEmpty()) return {};
    QList<QPointF> area = curve;
    area << QPointF(size.width(), size.height()) << QPointF(curve.first().x(), size.height());
    return area;
}
}  // namespace

CpuChartShape cpuChartShape(const QList<CpuShare>& points, int capacity, bool grid, QSizeF size) {
    CpuChartShape shape;
    const double w = size.width(), h = size.height();
    if (grid) shape.gridY = {h * 0.25, h * 0.5, h * 0.75};
    const qsizetype n = points.size();
    if (n < 2) return shape;
    const double step = capacity >= 2 ? w / double(capacity - 1) : 0.0;
    // The newest point sits at w, each older one a step further left: with w = 100, capacity 5 and
    // n = 3 the step is 25, giving 50, 75 and 100.
    auto x = [&](qsizetype i) { return w - double(n - 1 - i) * step; };
    auto y = [&](double v) { return h * (1.0 - std::min(v, 100.0) / 100.0); };
    for (qsizetype i = 0; i < n; ++i) {
        shape.total << QPointF(x(i), y(points[i].user + points[i].system));
        shape.system << QPointF(x(i), y(points[i].system));
    }
    shape.totalArea = underneath(shape.total, size);
    shape.systemArea = underneath(shape.system, size);
    return shape;
}

}  // namespace vantrel
