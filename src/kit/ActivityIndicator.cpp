/*
 * Draws a turning arc and drives it with a timer tied to the widget's visibility. showEvent()
 * starts the timer, each tick in timerEvent() advances angle_ and asks for a repaint, and
 * paintEvent() hands the angle to paintActivity(), which keeps no state between calls.
 */
#include "kit/ActivityIndicator.h"

#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace vantrel {

void paintActivity(QPainter& painter, const QRectF& rect, const QColor& color, int angle) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = std::max<qreal>(1.5, rect.width() / 9.0);
    // A pen is centred on the outline it draws, so an inset of w keeps the whole stroke inside
    // rect with half a pen width to spare. For a side of 16, w is about 1.8.
    const QRectF r = rect.adjusted(w, w, -w, -w);
    QColor track = color;
    track.setAlphaF(0.15f * color.alphaF());
    painter.setPen(QPen(track, w));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(r);
    QPen arc(color, w);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts sixteenths of a degree, anticlockwise; the arc turns clockwise.
    painter.drawArc(r, -angle * 16, 100 * 16);
    painter.restore();
}

ActivityIndicator::ActivityIndicator(int side, QWidget* parent) : QWidget(parent) { setFixedSize(side, side); }

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintActivity(p, QRectF(rect()), palette().color(QPalette::WindowText), angle_);
}

void ActivityIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_.start(50, this);
}

void ActivityIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    timer_.stop();
}

void ActivityIndicator::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) return QWidget::timerEvent(event);
    // Steps of 30 degrees every 50 ms make a full turn in 12 ticks, about 0.6 seconds.
    angle_ = (angle_ + 30) % 360;
    update();
}

QWidget* labelledActivity(const QString& text, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new ActivityIndicator(16, row));
    layout->addWidget(new TextLabel(text, textFont(TextStyle::callout), std::nullopt, std::nullopt, row));
    layout->addStretch(1);
    row->setAccessibleName(text);
    return row;
}

}  // namespace vantrel
