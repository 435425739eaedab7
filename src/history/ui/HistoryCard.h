#pragma once
#include "historystore/DiskPoint.h"
#include "kit/Card.h"

#include <QList>
#include <functional>

namespace vantrel {

class HistoryChart;
class SegmentedPicker;
class TextLabel;

// The free-space history card: the window picker (7, 30 or 180 days) and the report's
// export button, the chart of the chosen window, and three tiles with the change of free
// space over 24 hours, 7 days and 30 days (from all samples, whatever the window), with
// the number of samples shown. It is handed the samples; it reads no file.
class HistoryCard : public Card {
    Q_OBJECT
public:
    HistoryCard(int days, std::function<void()> exportReport, QWidget* parent = nullptr);

    void setPoints(const QList<DiskPoint>& points);
    int days() const { return days_; }
    void setDays(int days);
    // Draws again with the clock as it is now (the window and the tiles count from now).
    void refresh();

    HistoryChart* chart() const { return chart_; }

private:
    int days_;
    QList<DiskPoint> points_;
    SegmentedPicker* picker_;
    HistoryChart* chart_;
    QList<TextLabel*> tileLabels_;
    QList<TextLabel*> tileValues_;
    TextLabel* count_;
};

}  // namespace vantrel
