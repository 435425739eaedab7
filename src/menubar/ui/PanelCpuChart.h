#pragma once
#include "monitor/ProcessorLoad.h"

#include <QList>
#include <QWidget>

namespace vantrel {

// The tray panel's small processor chart: user plus system time and system time alone,
// newest on the right, without a grid.
class PanelCpuChart : public QWidget {
    Q_OBJECT
public:
    PanelCpuChart(QList<CpuShare> points, int capacity, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CpuShare> points_;
    int capacity_;
};

}  // namespace vantrel
