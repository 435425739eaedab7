/*
 * Draws the samples as a line with dots and tells which one the pointer is on. setPoints(), a
 * resize and a font or style change recompute places_, which holds one dot position per sample at
 * the same index as points_. A mouse move looks up a dot in places_ and passes its index to
 * inspect(), which keeps a copy of the sample and repaints when it differs. paintEvent() and the
 * hit test both measure from the corner of plotArea(), so the dots drawn are the dots found.
 */
#include "history/ui/HistoryChart.h"

#include "core/Format.h"
#include "core/Tr.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "history/ui/HistoryTexts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace vantrel {

namespace {

constexpr int kHeight = 180;
constexpr int kGap = 6;
constexpr qreal kRadius = 8;
constexpr qreal kDot = 4;

int lineHeight(TextStyle style) { return QFontMetrics(textFont(style)).height() + 2; }
// The hint is drawn in caption2 and a sample in caption. Taking the taller of the two keeps the
// chart from shifting when the pointer enters or leaves a dot.
int headerHeight() { return std::max(lineHeight(TextStyle::caption2), lineHeight(TextStyle::caption)); }
int dateRowHeight() { return lineHeight(TextStyle::caption2); }

QString hint() {
    return Vantrel::tr("Di chuột lên điểm để xem thời gian và dung lượng. Khoảng trống là lúc không có dữ liệu.");
}

}  // namespace

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setAccessibleName(hint());
}

QSize HistoryChart::sizeHint() const { return {400, kHeight}; }
QSize HistoryChart::minimumSizeHint() const { return {120, kHeight}; }

void HistoryChart::setPoints(const QList<DiskPoint>& points) {
    points_ = points;
    // The dots are placed before the repaint is asked for, because paintEvent() draws places_ as
    // it finds it.
    placeDots();
    update();
}

QRectF HistoryChart::chartArea() const {
    const qreal top = headerHeight() + kGap;
    // Room for the date row is kept only when there are samples to date. With text rows of 16 and
    // a height of 180, the area runs from 22 to 158 with samples and from 22 to 180 without.
    const qreal bottom = points_.isEmpty() ? height() : height() - dateRowHeight() - kGap;
    return QRectF(0, top, width(), std::max<qreal>(bottom - top, 0));
}

QRectF HistoryChart::plotArea() const {
    constexpr qreal r = kDot / 2;
    const QRectF area = chartArea();
    // An area smaller than one dot cannot be inset without a negative size, so it becomes an empty
    // rectangle at its centre.
    if (area.width() < 2 * r || area.height() < 2 * r) return QRectF(area.center(), QSizeF(0, 0));
    return area.adjusted(r, r, -r, -r);
}

QString HistoryChart::headerText() const { return inspected_ ? chartPointText(*inspected_) : hint(); }

void HistoryChart::placeDots() {
    // The order of points_ is kept, since inspect() uses an index found in places_ to read
    // points_.
    places_.clear();
    const QRectF area = plotArea();
    places_.reserve(points_.size());
    for (const DiskPoint& p : points_) places_ << chartPosition(points_, p, area.size());
}

void HistoryChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeDots();
}

void HistoryChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The heights of the header and date rows come from font metrics, so a new font or style moves
    // the plot area even when the widget keeps its size.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) placeDots();
}

void HistoryChart::inspect(std::optional<qsizetype> index) {
    // The index must be valid in points_. The sample is copied, so inspected_ stays usable after
    // setPoints() replaces the list.
    const std::optional<DiskPoint> now = index ? std::optional(points_[*index]) : std::nullopt;
    // Samples are compared by time. Moving within one dot's square, or across empty space, ends
    // here without a repaint.
    const bool same = now.has_value() == inspected_.has_value() && (!now || now->t == inspected_->t);
    if (same) return;
    inspected_ = now;
    setToolTip(now ? chartPointText(*now) : QString());
    // headerText() reads inspected_, so this must come after the assignment above.
    setAccessibleName(headerText());
    update();
}

void HistoryChart::mouseMoveEvent(QMouseEvent* event) {
    const QRectF area = plotArea();
    // places_ counts from the plot area's corner and the event from the widget's, hence the
    // subtraction.
    inspect(dotAt(places_, event->position() - area.topLeft()));
    // The tooltip is shown on each move over a dot, at the pointer, without waiting for the usual
    // hover delay.
    if (inspected_) QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
}

void HistoryChart::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    inspect(std::nullopt);
}

void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = Theme::secondary.resolve(this);

    // Header line.
    const QRectF header(0, 0, width(), headerHeight());
    // The font is set before the text is cut, because elidedText() measures with the painter's
    // current font.
    p.setFont(textFont(inspected_ ? TextStyle::caption : TextStyle::caption2));
    p.setPen(inspected_ ? Theme::lightBlue.resolve(this) : secondary);
    p.drawText(header, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(headerText(), Qt::ElideRight, width()));

    // Chart area.
    const QRectF area = chartArea();
    QPainterPath frame;
    frame.addRoundedRect(area, kRadius, kRadius);
    p.fillPath(frame, Theme::ink.opacity(0.03).resolve(this));
    // The code after this block calls first() and last() on points_, which need at least one
    // sample, so the empty chart returns here.
    if (points_.isEmpty()) {
        p.setFont(textFont(TextStyle::caption));
        p.setPen(secondary);
        p.drawText(area.adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap,
                   Vantrel::tr("Chưa có dữ liệu trong khoảng này. App ghi tối đa một điểm mỗi giờ khi đang chạy."));
        return;
    }
    // The line and dots are placed inside the area inset by a dot's radius, so the first
    // and last dots, on the edges, show whole.
    const QRectF plot = plotArea();
    p.save();
    // From here to restore() the origin is the plot area's corner, the one that places_ and
    // chartStretches() count from.
    p.translate(plot.topLeft());
    const QColor green = Theme::green.resolve(this);
    QPainterPath line;
    // Each stretch opens with moveTo(), which leaves the gap before it undrawn while the whole
    // line remains one path. A stretch of one place adds no segment and shows only as its dot.
    for (const QList<QPointF>& stretch : chartStretches(points_, plot.size())) {
        line.moveTo(stretch.first());
        for (qsizetype i = 1; i < stretch.size(); ++i) line.lineTo(stretch[i]);
    }
    p.strokePath(line, QPen(green, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath dots;
    for (const QPointF& c : std::as_const(places_)) dots.addEllipse(c, kDot / 2, kDot / 2);
    p.fillPath(dots, green);
    p.restore();

    // The largest and smallest free space.
    p.setFont(textFont(TextStyle::caption2));
    p.setPen(secondary);
    const int labelHeight = p.fontMetrics().height();
    p.drawText(QRectF(area.left() + 4, area.top() + 2, area.width() - 8, labelHeight), Qt::AlignLeft | Qt::AlignTop,
               bytes(qint64(chartHi(points_))));
    p.drawText(
        QRectF(area.left() + 4, area.top() + std::max<qreal>(area.height() - 14, 0) - 2, area.width() - 8, labelHeight),
        Qt::AlignLeft | Qt::AlignTop, bytes(qint64(chartLo(points_))));

    // Date row.
    const QRectF dates(0, height() - dateRowHeight(), width(), dateRowHeight());
    p.drawText(dates, Qt::AlignLeft | Qt::AlignVCenter, chartTimeText(points_.first().t));
    // With one sample, or with all of them at one moment, the same time would stand at both ends,
    // so the right one is left out.
    if (points_.last().t != points_.first().t)
        p.drawText(dates, Qt::AlignRight | Qt::AlignVCenter, chartTimeText(points_.last().t));
}

}  // namespace vantrel
