/*
 * Builds the description that a generic row delegate uses to lay out, paint and handle clicks for
 * the duplicate list. A row takes one of two routes: a header is painted whole by paintHeader,
 * while a file row gets paintCard as its background and its tick, path, date and buttons as cells
 * above it. Both routes draw one slice of the group's card, so adjacent rows look like a single
 * rounded card. The rows' text and state come through DupRowsModel roles, and hitRects measures
 * the same description that the delegate is constructed with.
 */
#include "duplicates/ui/DupRowDelegate.h"

#include "core/Tr.h"
#include "duplicates/DupRowsModel.h"
#include "kit/Pill.h"
#include "kit/RowMeasures.h"
#include "kit/RowPlacement.h"
#include "kit/TextStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int kCardGap = 14;  // above each group's card (in its header row)
constexpr int kPad = 12;      // the card's inner margin, left and right
constexpr int kRadius = 16;
constexpr int kGap = 8;
constexpr int kBoxW = 22;
constexpr int kBoxH = 20;
constexpr int kButton = 22;
constexpr int kButtonSymbol = 15;
constexpr int kDateW = 120;

QFont pathFont() { return textFont(TextStyle::callout); }
QFont headerFont() {
    QFont f = textFont(TextStyle::caption);
    f.setWeight(QFont::Bold);
    return f;
}

// The height of a line of `font`, taller by how far stacked Vietnamese marks rise.
int lineHeight(const QFont& font) {
    const QFontMetrics fm(font);
    return fm.height() + std::max(0, -fm.tightBoundingRect(stackedMarksSample()).top() - fm.ascent());
}

// Headers and files share this height, so it takes the larger need: the tallest file control plus
// 12, or the card gap plus a header line plus 8. The 22-pixel button alone makes the result at
// least 34.
int rowHeight() {
    const int content = std::max({kBoxH, kButton, lineHeight(pathFont()), pillSize(QStringLiteral("X")).height()});
    return std::max(content + 12, kCardGap + lineHeight(headerFont()) + 8);
}

// Any kind other than file counts as a header, so a new RowKind would be painted whole, without
// cells.
bool isHeader(const QModelIndex& index) {
    return DupRowsModel::RowKind(index.data(DupRowsModel::KindRole).toInt()) != DupRowsModel::RowKind::file;
}

// The part of a group's card that a row covers: the header row opens it below the gap,
// the group's last row closes it.
QPainterPath cardSlice(const QRectF& row, bool header, bool last) {
    // The half-pixel inset centres the one-pixel outline on pixels. For a header row at y = 100
    // the slice starts at 114.5, leaving the gap above it unpainted.
    const QRectF r = header ? row.adjusted(0.5, kCardGap + 0.5, -0.5, 0) : row.adjusted(0.5, 0, -0.5, 0);
    const qreal top = header ? kRadius : 0;
    const qreal bottom = last ? kRadius : 0;
    QPainterPath p;
    // The path starts low on the left side and runs clockwise, and is left open unless this is the
    // last row. Filling closes it implicitly, but stroking does not, so no outline is drawn across
    // the bottom in the middle of a card.
    p.moveTo(r.left(), r.bottom() + 1 - bottom);
    p.lineTo(r.left(), r.top() + top);
    // Qt measures arc angles anticlockwise from three o'clock, so a sweep of -90 turns clockwise,
    // from the left side at 180 to the top at 90.
    if (top > 0) p.arcTo(QRectF(r.left(), r.top(), 2 * top, 2 * top), 180, -90);
    p.lineTo(r.right() - top, r.top());
    if (top > 0) p.arcTo(QRectF(r.right() - 2 * top, r.top(), 2 * top, 2 * top), 90, -90);
    p.lineTo(r.right(), r.bottom() + 1 - bottom);
    if (bottom > 0) {
        p.arcTo(QRectF(r.right() - 2 * bottom, r.bottom() + 1 - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
        p.lineTo(r.left() + bottom, r.bottom() + 1);
        p.arcTo(QRectF(r.left(), r.bottom() + 1 - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    }
    return p;
}

// The card: its fill, then its outline on the sides (and the ends it has here).
void paintCard(QPainter& painter, const QRect& row, const QModelIndex& index, const RowPaint& rp) {
    const QPainterPath slice =
        cardSlice(QRectF(row), isHeader(index), index.data(DupRowsModel::LastInGroupRole).toBool());
    painter.fillPath(slice, Theme::card.resolve(rp.dark));
    painter.setPen(QPen(Theme::line.resolve(rp.dark), 1));
    painter.drawPath(slice);
}

void paintHeader(QPainter& painter, const QRect& row, const QModelIndex& index, const RowPaint& rp) {
    paintCard(painter, row, index, rp);
    painter.setFont(headerFont());
    painter.setPen(Theme::secondary.resolve(rp.dark));
    // The gap is cut from the text area too, so the title is centred within the card and not
    // within the row: a 40-pixel row leaves 26 pixels for it.
    const QRect text(row.x() + kPad, row.y() + kCardGap, row.width() - 2 * kPad, row.height() - kCardGap);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                     index.data(DupRowsModel::HeaderTextRole).toString());
}

RowCell button(const QString& symbol, RowColor color, std::optional<QString> tip, RowAction::Kind action) {
    RowCell cell;
    cell.width = kButton;
    cell.height = kButton;
    cell.gap = kGap;
    // The captures are by value because the stored function is called after button() has returned.
    cell.look = [symbol, color, tip](const QModelIndex&) {
        RowLook look = symbolLook(symbol, color);
        look.side = kButtonSymbol;
        look.tip = tip;
        look.acts = true;
        return look;
    };
    // The action takes its path from PathRole, not from the shortened text shown in the row.
    cell.action = {action, DupRowsModel::PathRole, {}};
    return cell;
}

}  // namespace

RowColumns dupRowColumns() {
    RowColumns c;
    c.pad = QMargins(kPad, 0, kPad, 0);
    c.align = RowAlign::centre;
    c.fixedHeight = rowHeight;
    c.minTextRoom = 20;
    c.tickFocus = false;
    c.whole = isHeader;
    // A whole-painted row must draw its own card, which is why paintHeader calls paintCard first.
    c.paintWhole = paintHeader;
    c.background = paintCard;

    RowCell tick;
    tick.width = kBoxW;
    tick.height = kBoxH;
    tick.gap = kGap;
    tick.look = [](const QModelIndex&) { return tickLook(); };
    tick.action.kind = RowAction::Kind::check;
    c.lead << tick;

    // The reveal button shows no tip.
    c.trail << button(QStringLiteral("magnifyingglass"), Theme::secondary, QString(), RowAction::Kind::reveal)
            << button(QStringLiteral("eye"), std::nullopt, Vantrel::tr("Xem nhanh"), RowAction::Kind::quickLook);
    RowCell date;
    date.width = kDateW;
    date.height = -1;
    date.gap = kGap;
    date.font = textFont(TextStyle::caption);
    date.align = Qt::AlignRight | Qt::AlignVCenter;
    date.look = [](const QModelIndex& index) {
        return textLook(index.data(DupRowsModel::DateTextRole).toString(), Theme::secondary);
    };
    c.trail << date;

    // The path, then the keep badge right after it.
    RowLine path;
    path.text = roleText(DupRowsModel::DisplayPathRole);
    path.font = pathFont();
    path.fit = RowLine::Fit::elideMiddle;
    path.band = true;
    path.pillGap = kGap;
    path.pillAfterInk = true;
    path.pills = [](const QModelIndex& index) {
        // An empty list means no badge. The badge text is translated at each call, unlike the eye
        // button's tip, which is translated when the description is built.
        if (!index.data(DupRowsModel::KeepRole).toBool()) return QList<RowPill>{};
        return QList<RowPill>{{Vantrel::tr("Giữ lại"), Theme::blue}};
    };
    c.lines << path;
    c.rowTip = roleText(DupRowsModel::DisplayPathRole);
    return c;
}

DupRowDelegate::DupRowDelegate(QAbstractItemView* view) : RowDelegate(dupRowColumns(), view) {}

// The cell indices follow the order in which dupRowColumns fills lead and trail: trail 0 is the
// magnifying glass and trail 1 the eye. Inserting or reordering trailing cells there requires the
// same change here.
DupRowDelegate::Hits DupRowDelegate::hitRects(const QRect& rowRect) {
    const RowColumns c = dupRowColumns();
    return {cellRect(c, rowRect, true, 0), cellRect(c, rowRect, false, 1), cellRect(c, rowRect, false, 0)};
}

}  // namespace vantrel
