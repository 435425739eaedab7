/*
 * Paints two translucent areas with a curve over each, total and system time, from the samples
 * last given. shape() works the geometry out anew from the widget's present size at each paint, so
 * neither a resize nor setPoints has to keep a cached path in step.
 */
#include "menubar/ui/PanelCpuChart.h"

#include "kit/ChartPath.h"
#include "kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

PanelCpuChart::PanelCpuChart(QList<CpuShare> points, int capacity, QWidget* parent)
    : QWidget(parent), points_(std::move(points)), capacity_(capacity) {
    setFixedHeight(34);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PanelCpuChart::setPoints(QList<CpuShare> points) {
    points_ = std::move(points);
    update();
}

CpuChartShape PanelCpuChart::shape() const {
    // One sample has no curve of its own: drawn as the same value one step earlier.
    QList<CpuShare> drawn = points_;
    // Only the copy gets the extra point; points_ keeps the samples as given.
    if (drawn.size() == 1) drawn.prepend(drawn.first());
    return cpuChartShape(drawn, capacity_, false, QSizeF(size()));
}

void PanelCpuChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(rect());
    const CpuChartShape shape = this->shape();
    p.fillPath(chartPath(shape.totalArea, true), Theme::blue.opacity(0.25).resolve(this));
    p.fillPath(chartPath(shape.systemArea, true), Theme::red.opacity(0.25).resolve(this));
    p.setBrush(Qt::NoBrush);
    // The curves come after both fills, so neither area tints them.
    p.setPen(QPen(Theme::blue.resolve(this), 1.5));
    p.drawPath(chartPath(shape.total, false));
    p.setPen(QPen(Theme::red.resolve(this), 1.2));
    p.drawPath(chartPath(shape.system, false));
}

}  // namespace vantrel
