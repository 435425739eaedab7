#include "kit/ActivityIndicator.h"

#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>

namespace vantrel {

ActivityIndicator::ActivityIndicator(int side, QWidget* parent) : QWidget(parent) {
    setFixedSize(side, side);
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = std::max<qreal>(1.5, width() / 9.0);
    const QRectF r = QRectF(rect()).adjusted(w, w, -w, -w);
    QColor track = palette().color(QPalette::WindowText);
    track.setAlphaF(0.15);
    p.setPen(QPen(track, w));
    p.drawEllipse(r);
    QPen arc(palette().color(QPalette::WindowText), w);
    arc.setCapStyle(Qt::RoundCap);
    p.setPen(arc);
    // Qt counts sixteenths of a degree, anticlockwise; the arc turns clockwise.
    p.drawArc(r, -angle_ * 16, 100 * 16);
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
