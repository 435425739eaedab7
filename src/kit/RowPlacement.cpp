/*
 * Turns a row's description, rectangle and index into the rectangles that painting uses.
 * `placeRow` sets the band, lets the leading and then the trailing cells move the two edges
 * inward, gives the lines what is left between them, and works out the height last. The places
 * hold pointers into the lists of the `RowColumns`, so these must outlive the places and stay
 * unchanged meanwhile. `cellRect` repeats the walk over the cells from their fixed sizes, without
 * asking any look.
 */
#include "kit/RowPlacement.h"

#include "kit/Pill.h"

#include <QFontMetrics>

#include <algorithm>

namespace vantrel {

namespace {

// The vertical frame of a row: the top of its content and the band its cells centre on.
struct Band {
    int top;
    int height;
    bool centred;
    int centre() const { return top + height / 2; }
    // The top of an item `h` tall (-1: the band's own height).
    int yOf(int h) const { return !centred || h < 0 ? top : centre() - h / 2; }
};

// `rowContentHeight` passes a row 1 tall, so without `c.band` the height then turns negative:
// paddings of 8 and 8 give -15. The row's height then rests on its lines and cells.
Band bandOf(const RowColumns& c, const QRect& row) {
    const int top = row.y() + c.pad.top();
    const int height = c.band ? c.band() : row.height() - c.pad.top() - c.pad.bottom();
    return {top, height, c.align == RowAlign::centre};
}

bool isText(const RowLook& look) { return look.kind == RowLook::Kind::text; }

QRect drawnIn(const QRect& cell, const RowLook& look, bool centred) {
    using K = RowLook::Kind;
    // A cell that only keeps its room draws nothing, and its empty rectangle adds nothing to the
    // row's height.
    if (look.kind == K::none) return {};
    if (look.kind == K::custom && !look.area.isEmpty()) {
        const QSize a = look.area;
        return {cell.x() + (cell.width() - a.width()) / 2, cell.y() + (cell.height() - a.height()) / 2, a.width(),
                a.height()};
    }
    // Texts, tick boxes and custom looks without an area fill the cell. A symbol or spinner with a
    // side is centred across, and down only in a centred row: a side of 16 in a cell of 28 by 28
    // starts 6 in from the left.
    if ((look.kind != K::symbol && look.kind != K::spinner) || look.side <= 0) return cell;
    const int s = look.side;
    return {cell.x() + (cell.width() - s) / 2, centred ? cell.y() + (cell.height() - s) / 2 : cell.y(), s, s};
}

// Places the cells of one end, moving `edge` inward past each.
void placeCells(const QList<RowCell>& cells, bool lead, const Band& band, const QModelIndex& index,
                RowMeasures& m, int& edge, QList<PlacedCell>& out) {
    // The list runs from the row's end inward, so the first trailing cell is the rightmost.
    for (const RowCell& cell : cells) {
        const RowLook look = cell.look ? cell.look(index) : RowLook{};
        // Skipped before `edge` moves, so neither its width nor its gap is left behind; a cell
        // with `keepsRoom` goes on and takes both.
        if (look.kind == RowLook::Kind::none && !cell.keepsRoom) continue;
        int w = cell.width;
        // Width 0 asks for the text's own width; for any other look it stays 0.
        if (w == 0 && isText(look)) w = cell.inkWidth ? m.boxWidth(cell.font, look.name) : m.advance(cell.font, look.name);
        QStringList wrapped;
        // Only a cell without a fixed width wraps, on two lines at most, and then shrinks to its
        // longer line: a text 150 wide with a most of 100 that breaks into 80 and 66 becomes 80
        // wide. The cap matters for a single word longer than `maxWidth`, which word wrapping does
        // not break.
        if (cell.width == 0 && cell.maxWidth > 0 && isText(look) && w > cell.maxWidth) {
            wrapped = wrappedLines(cell.font, look.name, cell.maxWidth, 2);
            w = 0;
            for (const QString& line : std::as_const(wrapped)) w = std::max(w, m.advance(cell.font, line));
            w = std::min(w, cell.maxWidth);
        }
        int h = cell.height;
        // Height 0 means the look's own height, and a negative one the band's.
        if (h == 0) h = isText(look) ? QFontMetrics(cell.font).height() * int(std::max<qsizetype>(1, wrapped.size())) : look.side;
        if (h < 0) h = band.height;
        const int x = lead ? edge : edge - w;
        const QRect rect(x, cell.height < 0 ? band.top : band.yOf(h), w, h);
        // The gap goes on the inner side. From an edge of 12, a leading cell 20 wide with a gap of
        // 8 moves it to 40; from 300, a trailing one starts at 280 and moves the edge to 272.
        edge = lead ? x + w + cell.gap : x - cell.gap;
        out << PlacedCell{&cell, look, rect, drawnIn(rect, look, band.centred), wrapped};
    }
}

// Shortens the last pills, and leaves out those that cannot show a letter, until they
// take at most `room` with a gap before each; their sizes and width follow.
void fitPills(QList<RowPill>& pills, QList<QSize>& sizes, int& width, int gap, int room) {
    const QFontMetrics fm(pillFont());
    // `width` counts every pill with the gap before it. Pills of 60 and 50 with gaps of 6 take
    // 122; for a room of 100 and a padding of 16, the last text is left 50 - 16 - 22 = 12.
    while (!pills.isEmpty() && width > room) {
        const qsizetype last = pills.size() - 1;
        const int chrome = pillSize(QString()).width();  // the pill's padding
        const int textRoom = sizes[last].width() - chrome - (width - std::max(0, room));
        const QString shorter = textRoom > 0 ? fm.elidedText(pills[last].text, Qt::ElideRight, textRoom) : QString();
        width -= gap + sizes[last].width();
        // A bare ellipsis tells nothing, so the pill goes, its gap with it, and the next pass
        // tries the one before.
        if (shorter.isEmpty() || shorter == QStringLiteral("…")) {
            pills.removeLast();
            sizes.removeLast();
            continue;
        }
        pills[last].text = shorter;
        sizes[last] = pillSize(shorter);
        width += gap + sizes[last].width();
    }
}

// Places one line at `y` across `width` from `x`; false when it takes no room.
bool placeLine(const RowLine& line, const RowColumns& c, int x, int width, int y, const Band& band,
               const QModelIndex& index, RowMeasures& m, PlacedLine& p) {
    p.line = &line;
    p.text = line.text ? line.text(index) : QString();
    // Without `skipEmpty` an empty one-line text still takes its font's height, while an empty
    // wrapped one gets height 0 but still counts as placed, with its gap.
    if (line.skipEmpty && p.text.isEmpty()) return false;
    const QFontMetrics fm(line.font);
    int h = 0;
    if (line.paint) {
        h = line.height;
    } else if (line.fit == RowLine::Fit::wrap) {
        if (line.maxLines > 0) {
            p.wrapped = wrappedLines(line.font, p.text, width, line.maxLines);
            h = int(p.wrapped.size()) * fm.height();
        } else if (!p.text.isEmpty()) {
            h = m.wrappedHeight(line.font, width, p.text);
        }
    } else {
        // Any setting but `none` and `text` measures the sample instead, so the room does not vary
        // with the row's text.
        const int above = line.marks == RowLine::Marks::none ? 0
                          : m.marksAbove(line.font, line.marks == RowLine::Marks::text ? p.text : stackedMarksSample());
        const int box = line.band ? band.height : fm.height() + above;
        h = box;
        p.pills = line.pills ? line.pills(index) : QList<RowPill>{};
        QList<QSize> sizes;
        int pillsW = 0;
        for (const RowPill& pill : std::as_const(p.pills)) {
            sizes << pillSize(pill.text);
            pillsW += line.pillGap + sizes.last().width();
            h = std::max(h, sizes.last().height());
        }
        // Runs before pills are cut, and `h` already counts every pill, so a line keeps its height
        // when a narrow width leaves pills out.
        if (line.reservePill) h = std::max(h, pillSize(QStringLiteral("X")).height());
        // The text's least room comes first. At a width of 200 with `minTextRoom` 60, pills may
        // take 140; if they end up taking 132, the text gets 68.
        fitPills(p.pills, sizes, pillsW, line.pillGap, width - c.minTextRoom);
        const int room = std::max(c.minTextRoom, width - pillsW);
        const int advance = m.advance(line.font, p.text);
        const Qt::TextElideMode mode = line.fit == RowLine::Fit::elideMiddle ? Qt::ElideMiddle : Qt::ElideRight;
        p.shown = advance <= room ? p.text : fm.elidedText(p.text, mode, room);
        // An elided text is often narrower than its room: with a room of 100 and 94 drawn, the
        // pills start from 94 with `pillAfterInk` and from 100 without.
        const int inkW = line.pillAfterInk ? std::min(room, m.advance(line.font, p.shown)) : std::min(advance, room);
        p.textRect = QRect(x, y, inkW, h);
        p.offset = (line.belowMarks ? above : 0) + (line.pillsTop ? 0 : (h - box) / 2);
        int px = x + inkW;
        for (const QSize& s : std::as_const(sizes)) {
            px += line.pillGap;
            p.pillRects << QRect(QPoint(px, line.pillsTop ? y : y + h / 2 - s.height() / 2), s);
            px += s.width();
        }
    }
    p.rect = QRect(x, y, width, h);
    return true;
}

// Places lines top down from `y`, a gap between them; returns the bottom of the last.
int placeLines(const QList<RowLine>& lines, const RowColumns& c, int x, int width, int y, bool gapFirst,
               const Band& band, const QModelIndex& index, RowMeasures& m, QList<PlacedLine>& out) {
    // The lines under the band start with a gap, the main stack without. `y` and `first` change
    // only once a line is placed, so skipped lines leave no gap.
    bool first = !gapFirst;
    for (const RowLine& line : lines) {
        PlacedLine p;
        const int top = first ? y : y + c.lineGap;
        if (!placeLine(line, c, x, width, top, band, index, m, p)) continue;
        out << p;
        y = p.rect.y() + p.rect.height();
        first = false;
    }
    return y;
}

}  // namespace

RowPlaces placeRow(const RowColumns& c, const QRect& row, const QModelIndex& index, RowMeasures& m) {
    RowPlaces p;
    const Band band = bandOf(c, row);
    // `placeCells` takes both edges by reference; after the two calls, the space between them is
    // what the cells left for the lines.
    int left = row.x() + c.pad.left();
    int right = row.x() + row.width() - c.pad.right();
    placeCells(c.lead, true, band, index, m, left, p.cells);
    placeCells(c.trail, false, band, index, m, right, p.cells);
    const int textW = std::max(c.minTextWidth, right - left);
    int bottom = placeLines(c.lines, c, left, textW, band.top, false, band, index, m, p.lines);
    if (band.centred) {
        // The lines under the band start below whichever reaches lower, the stack or the band, and
        // run the full padded width because no cells stand beside them. They are placed only in a
        // centred row.
        bottom = std::max(bottom, band.top + band.height);
        bottom = placeLines(c.under, c, row.x() + c.pad.left(), row.width() - c.pad.left() - c.pad.right(), bottom,
                            true, band, index, m, p.lines);
    }
    int height;
    if (c.fixedHeight) {
        height = c.fixedHeight();
    } else {
        int content = bottom - band.top;
        // Uses what is drawn, not the cell, so a small symbol in a tall cell does not stretch the
        // row.
        for (const PlacedCell& cell : std::as_const(p.cells)) content = std::max(content, cell.drawn.height());
        // For example, paddings of 8 and 8, content of 32 and a `dividerRoom` of 1 give 49.
        height = c.pad.top() + content + c.pad.bottom() + c.dividerRoom;
    }
    p.content = QRect(row.x(), row.y(), row.width(), height);
    return p;
}

int rowContentHeight(const RowColumns& c, int width, const QModelIndex& index, RowMeasures& m) {
    if (c.fixedHeight) return c.fixedHeight();
    // Runs the whole placement, so a measured height and the painted places come from the same
    // rules.
    return placeRow(c, QRect(0, 0, width, 1), index, m).content.height();
}

// Widths and heights are taken as written: a cell sized by its text counts as 0, and a cell that
// `placeRow` would skip still counts in full. An `i` outside the list gives an empty rectangle.
QRect cellRect(const RowColumns& c, const QRect& row, bool lead, int i) {
    const Band band = bandOf(c, row);
    const QList<RowCell>& cells = lead ? c.lead : c.trail;
    int edge = lead ? row.x() + c.pad.left() : row.x() + row.width() - c.pad.right();
    for (int k = 0; k < cells.size(); ++k) {
        const RowCell& cell = cells[k];
        const int h = cell.height < 0 ? band.height : cell.height;
        const int x = lead ? edge : edge - cell.width;
        if (k == i) return {x, cell.height < 0 ? band.top : band.yOf(h), cell.width, h};
        edge = lead ? x + cell.width + cell.gap : x - cell.gap;
    }
    return {};
}

}  // namespace vantrel
