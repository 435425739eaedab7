/*
 * Paints processor use as two curves, the total in blue and the system share in red. setPoints()
 * keeps the samples and asks for a repaint; paintEvent() then has cpuChartShape() work out the
 * geometry for the current size and draws it from back to front.
 */
#include "monitor/ui/CpuChart.h"

#include "kit/ChartPath.h"
#include "kit/Theme.h"
#include "monitor/CpuChartShape.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

CpuChart::CpuChart(int capacity, bool grid, QWidget* parent) : QWidget(parent), capacity_(capacity), grid_(grid) {}

void CpuChart::setPoints(const QList<CpuShare>& points) {
    points_ = points;
    update();
}

void CpuChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = Theme::isDark(this);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 8, 8);
    // Everything painted after this is cut to the rounded corners, curves included.
    p.setClipPath(clip);
    p.fillPath(clip, Theme::ink.opacity(0.03).resolve(dark));

    const CpuChartShape shape = cpuChartShape(points_, capacity_, grid_, QSizeF(size()));
    p.setPen(QPen(Theme::line.resolve(dark), 1));
    for (double y : shape.gridY) p.drawLine(QPointF(0, y), QPointF(width(), y));

    // The fade spans the widget's height, so a low curve gets only its paler part.
    QLinearGradient fade(0, 0, 0, height());
    fade.setColorAt(0, Theme::blue.opacity(0.55).resolve(dark));
    fade.setColorAt(1, Theme::blue.opacity(0.05).resolve(dark));
    p.fillPath(chartPath(shape.totalArea, true), fade);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Theme::lightBlue.resolve(dark), 1.5));
    p.drawPath(chartPath(shape.total, false));
    // The system area comes after the total, which would otherwise cover it.
    p.fillPath(chartPath(shape.systemArea, true), Theme::red.opacity(0.25).resolve(dark));
    p.setPen(QPen(Theme::red.resolve(dark), 1.5));
    p.drawPath(chartPath(shape.system, false));
}

}  // namespace vantrel
