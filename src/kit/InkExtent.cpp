#include "kit/InkExtent.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vantrel {

namespace {
// Letters whose marks reach furthest in Vietnamese: two marks stacked on a capital, a
// hook or tilde over a circumflex, a dot under a descender.
const QString& tallestVietnamese() {
    static const QString letters = QStringLiteral("ẪẦẨỖỔỒỄỂẰẲẴỠỞỮỬÁ ỹỵgjpqy");
    return letters;
}

// How far the outlines of `text`, as drawn (marks placed by the shaper), reach above and
// below the baseline.
std::pair<double, double> outlineReach(const QFont& font, const QString& text) {
    QPainterPath path;
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));  // every line's marks count
    path.addText(0, 0, font, line);
    const QRectF ink = path.boundingRect();
    return {-ink.top(), ink.bottom()};
}

// Pixels of drawn ink past an outline's top and bottom (hinting, antialiasing).
constexpr int kTopEdge = 2;
constexpr int kBottomEdge = 1;

// How far the tallest Vietnamese letters and `text` reach above and below the baseline.
std::pair<double, double> reach(const QFont& font, const QString& text) {
    auto [above, below] = outlineReach(font, tallestVietnamese());
    if (!text.isEmpty()) {
        const auto [textAbove, textBelow] = outlineReach(font, text);
        above = std::max(above, textAbove);
        below = std::max(below, textBelow);
    }
    return {above, below};
}
}  // namespace

InkExtent inkExtent(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    // Every box of a font gets the same height whatever its text, so rows and bars do not
    // jump as their texts change: room for the tallest Vietnamese letters, and for the
    // text itself where it reaches further (another script).
    const auto [above, below] = reach(font, text);
    InkExtent extent{fm.ascent(), fm.descent()};
    // Where the outlines reach the font's own box, room for the drawn edge as well: hinting
    // and antialiasing put ink up to two pixels past an outline's top, one past its bottom.
    const int top = int(std::ceil(above)) + kTopEdge;
    const int bottom = int(std::ceil(below)) + kBottomEdge;
    extent.above = std::max(extent.above, top);
    extent.below = std::max(extent.below, bottom);
    return extent;
}

QMargins inkOverflow(const QFont& font, const QString& text) {
    // A text layout puts the first baseline the font's exact ascent below the top (not the
    // rounded one), so the room is counted from that, with the antialiased pixel.
    const QFontMetricsF fm(font);
    const auto [above, below] = reach(font, text);
    return {0, std::max(0, int(std::ceil(above + kTopEdge - fm.ascent()))), 0,
            std::max(0, int(std::ceil(below + kBottomEdge - fm.descent())))};
}

void keepInkInside(QLabel* label) {
    // Any line may come first or last once the text wraps: the marks of all of them count.
    const QMargins extra = inkOverflow(label->font(), label->text());
    if (label->contentsMargins() != extra) label->setContentsMargins(extra);
}

}  // namespace vantrel
