#pragma once
#include "monitor/ProcessorLoad.h"

#include <QList>
#include <QWidget>

namespace vantrel {

// The processor's recent use as an area chart: user plus system time in blue, system
// time alone in red over it, laid out for `capacity` points with the newest at the right
// edge, with three guide lines when asked.
class CpuChart : public QWidget {
    Q_OBJECT
public:
    CpuChart(int capacity, bool grid, QWidget* parent = nullptr);
    void setPoints(const QList<CpuShare>& points);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CpuShare> points_;
    int capacity_;
    bool grid_;
};

}  // namespace vantrel
