#pragma once
#include "monitor/CpuChartShape.h"
#include "monitor/ProcessorLoad.h"

#include <QList>
#include <QWidget>

namespace vantrel {

// The tray panel's small processor chart: user plus system time and system time alone,
// newest on the right, without a grid. A single sample shows as a level line over the
// last step, so the chart is not empty from the first reading on.
class PanelCpuChart : public QWidget {
    Q_OBJECT
public:
    PanelCpuChart(QList<CpuShare> points, int capacity, QWidget* parent = nullptr);

    void setPoints(QList<CpuShare> points);
    // What is drawn at the chart's present size.
    CpuChartShape shape() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CpuShare> points_;
    int capacity_;
};

}  // namespace vantrel
