/*
 * Paints the chart afresh from the VM at each paint event. The map's entries become slices, the
 * slices become arcs measured in fractions of a full turn, and the same slices then give the
 * legend its kinds, so arcs and keys take their colours from one source. The widget keeps no
 * figures of its own and connects to no signal, so a changed map shows at the next repaint.
 */
#include "cleanup/ui/RingChart.h"

#include "core/Format.h"
#include "core/Tr.h"
#include "engine/Rule.h"
#include "engine/VM.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "cleanup/ui/MapFigures.h"

#include <QPainter>

namespace vantrel {

namespace {
// Width of the text boxes in the hole. At full size the circle is 400 - 2 * 50 = 300 across and
// half of the 70 stroke lies inside it on each side, which leaves a hole of 230.
constexpr int kCentreWidth = 160;
}

RingChart::RingChart(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    setFixedHeight(ringHeight + legendHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RingChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = Theme::isDark(this);
    const QList<Entry>& entries = vm_.map().entries();
    // One total serves both the arcs' shares and the figure in the centre, so the two agree.
    const qint64 total = mapTotal(entries);
    const QList<RingSlice> slices = ringSlices(entries, total, [](const QString& path) -> std::optional<Level> {
        if (const auto rule = ruleFor(path)) return rule->level;
        return std::nullopt;
    });
    // Arcs are matched to slices by index in the loop below, so both lists must keep the same
    // order and length.
    const QList<RingArc> arcs = ringArcs(slices, total);

    // The circle fills the inset area; the stroke is centred on it.
    const QRectF ringArea(0, 0, width(), ringHeight);
    const QRectF area = ringArea.adjusted(inset, inset, -inset, -inset);
    // The shorter side decides, so a narrow widget gets a smaller circle, still centred: at a
    // width of 300 the area is 200 by 300 and the circle 200 across.
    const double side = std::min(area.width(), area.height());
    if (side > 0) {
        const QRectF circle(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
        for (qsizetype i = 0; i < slices.size(); ++i) {
            const RingArc& arc = arcs[i];
            if (arc.end <= arc.start) continue;
            p.setPen(QPen(sliceColor(slices[i].kind).resolve(dark), stroke, Qt::SolidLine, Qt::FlatCap));
            // Turns clockwise from the top; Qt's angles run anticlockwise from three o'clock,
            // in sixteenths of a degree.
            const int start = qRound((90.0 - arc.start * 360.0) * 16);
            // Negative because Qt counts positive spans anticlockwise. An arc from 0 to 0.25
            // starts at 90 * 16 = 1440, the top, and spans -1440, ending at three o'clock. An arc
            // below 1/32 of a degree rounds to 0 and is left out.
            const int span = -qRound((arc.end - arc.start) * 360.0 * 16);
            if (span != 0) p.drawArc(circle, start, span);
        }
    }

    // The centre: a small heading, the folder's name and its size.
    const QStringList components = pathComponents(vm_.map().path());
    // last() needs a list that is not empty, so a path without components is shown whole.
    const QString name = components.isEmpty() ? vm_.map().path() : components.last();
    const QFont heading = textFont(TextStyle::caption2);
    const QFont title = textFont(TextStyle::headline, FontDesign::serif);
    QFont figure = textFont(TextStyle::title, FontDesign::serif);
    figure.setPixelSize(28);
    figure.setBold(true);
    const QFontMetrics hm(heading), tm(title), fm(figure);
    const int blockH = hm.height() + tm.height() + fm.height();
    const QPointF c = ringArea.center();
    // Half the height of the three text lines above the centre, so that the block as a whole is
    // centred in the ring.
    double y = c.y() - blockH / 2.0;
    const double x = c.x() - kCentreWidth / 2.0;
    p.setFont(heading);
    p.setPen(Theme::secondary.resolve(dark));
    p.drawText(QRectF(x, y, kCentreWidth, hm.height()), Qt::AlignCenter, Vantrel::tr("THƯ MỤC"));
    y += hm.height();
    p.setFont(title);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRectF(x, y, kCentreWidth, tm.height()), Qt::AlignCenter,
               tm.elidedText(name, Qt::ElideMiddle, kCentreWidth));
    y += tm.height();
    p.setFont(figure);
    // Unlike the name, the size is not shortened: it may run past the box rather than lose digits.
    p.drawText(QRectF(x, y, kCentreWidth, fm.height()), Qt::AlignCenter | Qt::TextDontClip, fmt(total));
    paintLegend(p, ringLegend(slices), dark);
}

void RingChart::paintLegend(QPainter& p, const QList<SliceKind>& kinds, bool dark) const {
    // Keys of a dot and a name, centred in lines that break where the next key would not fit.
    constexpr int dot = 9, dotGap = 6, keyGap = 16, lineHeight = 20;
    const QFont font = textFont(TextStyle::caption2);
    const QFontMetrics fm(font);
    const auto keyWidth = [&](SliceKind k) { return dot + dotGap + fm.horizontalAdvance(sliceName(k)); };
    // Starts with one empty line, so last() is valid from the first key on, and also when there
    // are no kinds.
    QList<QList<SliceKind>> lines{{}};
    int lineWidth = 0;
    for (SliceKind k : kinds) {
        const int w = keyWidth(k);
        // A key that opens a line stays there even if it is wider than the widget, which avoids
        // empty lines. With a width of 300, a line of 250 and a key of 40, 250 + 16 + 40 = 306
        // breaks.
        if (!lines.last().isEmpty() && lineWidth + keyGap + w > width()) {
            lines << QList<SliceKind>{};
            lineWidth = 0;
        }
        lineWidth += (lines.last().isEmpty() ? 0 : keyGap) + w;
        lines.last() << k;
    }
    p.setFont(font);
    // Centres the lines in the legend's room: one line starts (44 - 20) / 2 = 12 below the ring's
    // area, two lines start 2 below it.
    double y = ringHeight + (legendHeight - lineHeight * double(lines.size())) / 2;
    for (const QList<SliceKind>& line : lines) {
        // Measured again for each line, as lineWidth above ends up holding only the last one. The
        // gap is left out before the first key, while w is still 0.
        int w = 0;
        for (SliceKind k : line) w += (w ? keyGap : 0) + keyWidth(k);
        double x = (width() - w) / 2.0;
        for (SliceKind k : line) {
            p.setPen(Qt::NoPen);
            p.setBrush(sliceColor(k).resolve(dark));
            p.drawEllipse(QRectF(x, y + (lineHeight - dot) / 2.0, dot, dot));
            p.setPen(Theme::secondary.resolve(dark));
            p.drawText(QRectF(x + dot + dotGap, y, fm.horizontalAdvance(sliceName(k)) + 1, lineHeight),
                       Qt::AlignVCenter | Qt::AlignLeft, sliceName(k));
            x += keyWidth(k) + keyGap;
        }
        y += lineHeight;
    }
}

}  // namespace vantrel
