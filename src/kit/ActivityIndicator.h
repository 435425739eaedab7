#pragma once
#include <QBasicTimer>
#include <QWidget>

class QPainter;

namespace vantrel {

// One frame of the indicator: a short arc at `angle` degrees (clockwise) over a faint
// circle, inside `rect`, in `color`.
void paintActivity(QPainter& painter, const QRectF& rect, const QColor& color, int angle);

// An indeterminate progress indicator: a short arc turning in a circle `side` points
// across, in the foreground colour of its surroundings. It turns only while shown.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(int side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer_;
    int angle_ = 0;
};

// The indicator followed by a text in the callout style, as one row.
QWidget* labelledActivity(const QString& text, QWidget* parent = nullptr);

}  // namespace vantrel
