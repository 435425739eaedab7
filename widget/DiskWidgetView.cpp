/*
 * Paints one disk entry as a card, with the volume's name at the top and the figure, caption, bar
 * and optional reclaim line stacked up from the bottom edge. setEntry() and setFamily() store
 * their argument and schedule a repaint; paintEvent() then derives texts, colours and sizes from
 * that stored pair. The sample entry shows until setEntry() is called.
 */
#include "DiskWidgetView.h"

#include "BarPalette.h"
#include "DiskFigures.h"
#include "kit/Symbols.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace vantrel::widget {

namespace {
constexpr int padding = 16;
constexpr int spacing = 6;
constexpr int barHeight = 6;
constexpr int symbolSize = 14;
constexpr double smallestValueScale = 0.6;

// The radius is half the shorter side, so a nearly empty bar stays rounded within its own width: a
// fill 3 px wide and 6 px high gets radius 1.5.
void fillCapsule(QPainter& p, const QRectF& r, const QColor& c) {
    if (r.width() <= 0) return;
    QPainterPath path;
    const double radius = std::min(r.height(), r.width()) / 2.0;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, c);
}

void drawLine(QPainter& p, const QRect& r, const QFont& font, const QColor& colour, const QString& text) {
    p.setFont(font);
    p.setPen(colour);
    const QFontMetrics fm(font);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideRight, r.width()));
}
}  // namespace

DiskWidgetView::DiskWidgetView(Family family, QWidget* parent)
    : QWidget(parent), family_(family), entry_(sampleDiskEntry()) {
    setCursor(Qt::PointingHandCursor);
    // Qt doesn't erase the background of such a widget, so paintEvent() has to cover the whole
    // rectangle before drawing anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DiskWidgetView::setEntry(const DiskEntry& entry) {
    entry_ = entry;
    update();
}

void DiskWidgetView::setFamily(Family family) {
    family_ = family;
    // The size hint depends on the family, so a layout must be told to ask for it again.
    updateGeometry();
    update();
}

QSize DiskWidgetView::sizeHint() const { return familySize(family_); }

QRect DiskWidgetView::contentRect() const { return rect().adjusted(padding, padding, -padding, -padding); }

QFont DiskWidgetView::valueFont(int pixelSize) const {
    QFont f = textFont(TextStyle::title, FontDesign::serif);
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// Shrinks the figure to the content width, but not below 60 % of its full size. Text 200 px wide
// at size 30 in a 160 px area gives scale 0.8 and size 24; text still too wide at the limit is
// elided by drawLine().
int DiskWidgetView::valuePixelSize() const {
    const int full = valuePointSize(family_);
    const int width = contentRect().width();
    const int textWidth = QFontMetrics(valueFont(full)).horizontalAdvance(valueText(entry_));
    if (textWidth <= width || textWidth <= 0) return full;
    const double scale = std::max(smallestValueScale, double(width) / double(textWidth));
    return std::max(1, int(std::floor(full * scale)));
}

void DiskWidgetView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Theme::card.resolve(this));
    const QColor secondary = Theme::secondary.resolve(this);
    const QRect content = contentRect();

    // The volume's name beside the drive symbol, at the top.
    const QFont caption = textFont(TextStyle::caption);
    const int captionHeight = QFontMetrics(caption).height();
    const int headerHeight = std::max(symbolSize, captionHeight);
    paintSymbol(p, QRectF(content.left(), content.top() + (headerHeight - symbolSize) / 2.0, symbolSize, symbolSize),
                QStringLiteral("internaldrive"), secondary);
    drawLine(p, QRect(content.left() + symbolSize + 4, content.top(), content.width() - symbolSize - 4, headerHeight),
             caption, secondary, entry_.volumeName);

    // The rest stands on the bottom edge, laid out upwards.
    int bottom = content.bottom() + 1;
    // Without this line `bottom` stays on the edge, and the bar and the texts above it sit lower.
    if (const auto reclaim = reclaimText(entry_, family_)) {
        const QFont small = textFont(TextStyle::caption2);
        const int h = QFontMetrics(small).height();
        drawLine(p, QRect(content.left(), bottom - h, content.width(), h), small, secondary, *reclaim);
        bottom -= h + spacing;
    }
    const QRectF bar(content.left(), bottom - barHeight, content.width(), barHeight);
    fillCapsule(p, bar, Theme::ink.opacity(0.1).resolve(this));
    // Drawn after the faint track and over it, from the same left edge: half used on a 200 px
    // track fills 100 px.
    fillCapsule(p, QRectF(bar.left(), bar.top(), bar.width() * usedFraction(entry_), bar.height()),
                barThemeColour(barColour(entry_)).resolve(this));
    bottom -= barHeight + spacing;
    drawLine(p, QRect(content.left(), bottom - captionHeight, content.width(), captionHeight), caption, secondary,
             captionText(entry_));
    bottom -= captionHeight + spacing;
    const QFont value = valueFont(valuePixelSize());
    const int valueHeight = QFontMetrics(value).height();
    drawLine(p, QRect(content.left(), bottom - valueHeight, content.width(), valueHeight), value,
             Theme::ink.resolve(this), valueText(entry_));
}

void DiskWidgetView::mouseReleaseEvent(QMouseEvent* event) {
    // The position is tested because Qt also delivers the release here when the pointer was
    // dragged outside after the press; that doesn't count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT activated();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace vantrel::widget
