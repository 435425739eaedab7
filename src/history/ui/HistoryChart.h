#pragma once
#include "historystore/DiskPoint.h"

#include <QList>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace vantrel {

// The free space of the home volume over time, drawn in one widget: a header line (a
// hint, or the sample under the pointer), the chart area with the line (one path, with
// gaps where samples are more than two hours apart), a dot per sample and the largest
// and smallest free space, and a row with the first and last sample's time. The sample
// under the pointer is found by halves among the dots' places.
class HistoryChart : public QWidget {
    Q_OBJECT
public:
    explicit HistoryChart(QWidget* parent = nullptr);

    // The samples, oldest first. The sample under the pointer stays as it is.
    void setPoints(const QList<DiskPoint>& points);
    const QList<DiskPoint>& points() const { return points_; }

    // The sample under the pointer, if any.
    std::optional<DiskPoint> inspected() const { return inspected_; }
    // The chart area inside the widget.
    QRectF chartArea() const;
    // Where the samples are placed: the chart area inset by a dot's radius on every side,
    // so that a dot on its edge is drawn whole.
    QRectF plotArea() const;
    // The header line as shown.
    QString headerText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeDots();
    void inspect(std::optional<qsizetype> index);

    QList<DiskPoint> points_;
    QList<QPointF> places_;  // the dots in the chart area's coordinates
    std::optional<DiskPoint> inspected_;
};

}  // namespace vantrel
