/*
 * Describes the rows of findings as data: columns with their widths, looks and actions, and text
 * lines with their fonts and roles. findingColumns() assembles this for one of two layouts and the
 * constructor hands it to RowDelegate. The look functions run later, per index, and read what they
 * need from the roles of FindingsModel, so they hold no state. hitRects() builds the same
 * description again to find the controls, which makes the order of the cells part of the contract.
 */
#include "engine/ui/FindingDelegate.h"

#include "core/Tr.h"
#include "engine/FindingRow.h"
#include "engine/FindingsModel.h"
#include "kit/RowPlacement.h"
#include "kit/Symbols.h"
#include "kit/TextStyle.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vantrel {

namespace {

using Layout = FindingDelegate::Layout;

// Columns and gaps of a row, in device-independent pixels.
constexpr int kLeadW = 22;   // the lead column
constexpr int kBoxH = 20;    // the tick box
constexpr int kSymbol = 14;  // the lead and trailing symbols
constexpr int kGap = 10;     // between columns
constexpr int kTrailW = 18;  // the trailing column
constexpr int kPillGap = 4;  // between the title and a pill

QFont weighted(QFont f, QFont::Weight w) {
    f.setWeight(w);
    return f;
}
QFont titleFont(Layout layout) {
    // The layouts put their weight in opposite places: review has a bold title and a plain size,
    // the other a medium title and a bold, larger-styled size.
    return weighted(textFont(TextStyle::callout), layout == Layout::review ? QFont::Bold : QFont::Medium);
}
QFont sizeFont(Layout layout) {
    return layout == Layout::review ? textFont(TextStyle::callout) : weighted(textFont(TextStyle::body), QFont::Bold);
}
QFont buttonFont() { return textFont(TextStyle::body); }

// The file-manager button: the symbol's side, and the button's height.
int buttonSide() { return QFontMetrics(buttonFont()).ascent() + 4; }
// With an ascent of 12 and a font height of 15 the symbol's side is 16 and the button is 18 high;
// the 2 extra pixels leave room around the symbol.
int buttonHeight() { return std::max(buttonSide(), QFontMetrics(buttonFont()).height()) + 2; }

RowLook symbol(const QString& name, Theme::Color color) {
    RowLook look = symbolLook(name, color);
    look.side = kSymbol;
    return look;
}

// The model decides which lead a row has and this only maps it to a look. A row without a lead
// returns the untouched look, with no tip.
RowLook leadLook(const QModelIndex& index) {
    const auto lead = RowLead(index.data(FindingsModel::LeadRole).toInt());
    RowLook look;
    switch (lead) {
    case RowLead::lock: look = symbol(QStringLiteral("lock.fill"), Theme::secondary); break;
    case RowLead::marker: look = symbol(QStringLiteral("info.circle"), Theme::secondary); break;
    case RowLead::hourglass: look = symbol(QStringLiteral("hourglass"), Theme::yellow); break;
    case RowLead::checkbox: look.kind = RowLook::Kind::tick; break;
    case RowLead::lockedBox: look.kind = RowLook::Kind::lockedTick; break;
    case RowLead::none: return look;
    }
    look.tip = rowLeadTip(lead);
    return look;
}

// Removing and waiting only show progress; reveal is the one case that sets acts, so the folder is
// the only trailing symbol marked as a button.
RowLook trailLook(const QModelIndex& index) {
    const auto trail = RowTrail(index.data(FindingsModel::TrailRole).toInt());
    RowLook look;
    switch (trail) {
    case RowTrail::removing:
        look.kind = RowLook::Kind::spinner;
        look.side = kSymbol;
        break;
    case RowTrail::waiting: look = symbol(QStringLiteral("clock"), Theme::secondary); break;
    case RowTrail::reveal:
        look.kind = RowLook::Kind::custom;
        look.acts = true;
        look.paint = [](QPainter& painter, const QRect& cell, const QModelIndex&, const RowPaint& rp) {
            const int side = buttonSide();
            // The symbol grows with the font but the column stays 18 wide. At an ascent of 16 the
            // side is 20, and without the clip the folder would run into whatever lies beside the
            // cell.
            painter.setClipRect(cell);
            paintSymbol(painter, QRectF(cell.x() + 1, cell.y() + (cell.height() - side) / 2.0, side, side),
                        QStringLiteral("folder"), Theme::secondary.resolve(rp.dark));
        };
        break;
    }
    // Set for all three cases; the finding's title is passed along for the tip's wording.
    look.tip = rowTrailTip(trail, index.data(Qt::DisplayRole).toString());
    return look;
}

// The two marks are independent, so a row can have none, one or both, with the orphan pill first.
QList<RowPill> pillsOf(const QModelIndex& index) {
    QList<RowPill> pills;
    if (index.data(FindingsModel::OrphanRole).toBool()) pills << RowPill{Vantrel::tr("CHƯA XÁC ĐỊNH"), Theme::yellow};
    if (index.data(FindingsModel::InUseRole).toBool()) pills << RowPill{Vantrel::tr("TẠM KHOÁ"), Theme::yellow};
    return pills;
}

}  // namespace

RowColumns findingColumns(Layout layout) {
    const bool review = layout == Layout::review;
    RowColumns c;
    c.align = RowAlign::top;
    c.widthHint = true;
    c.minTextWidth = 40;
    // Review rows are set apart by an inset divider, also under the last row, for which one pixel
    // of room is given. The other layout has no divider set here and uses a gap of 10 between
    // rows, with no padding on the right.
    if (review) {
        c.pad = QMargins(16, 10, 16, 10);
        c.lineGap = 3;
        c.divider = RowColumns::Divider::inset;
        c.dividerColor = Theme::ink.opacity(0.1);
        c.dividerUnderLast = true;
        c.dividerRoom = 1;
    } else {
        c.pad = QMargins(6, 3, 0, 3);
        c.lineGap = 2;
        c.rowGap = 10;
    }

    RowCell lead;
    lead.width = kLeadW;
    lead.height = kBoxH;
    lead.gap = kGap;
    lead.keepsRoom = false;
    lead.look = leadLook;
    lead.action.kind = RowAction::Kind::toggle;
    c.lead << lead;

    // The reveal action is attached to each row, whatever its trail shows; it is the look's acts
    // flag that differs between a folder button and a spinner or clock.
    RowCell trail;
    trail.width = kTrailW;
    trail.height = buttonHeight();
    trail.gap = kGap;
    trail.look = trailLook;
    trail.action = {RowAction::Kind::reveal, FindingsModel::PathRole, {}};
    RowCell size;
    size.gap = kGap;
    size.font = sizeFont(layout);
    size.align = Qt::AlignLeft | Qt::AlignTop;
    size.inkWidth = true;
    size.look = [](const QModelIndex& index) {
        return textLook(index.data(FindingsModel::SizeTextRole).toString());
    };
    // Trailing cells are listed from the right edge inwards: the button is outermost and the size
    // stands to its left. hitRects() relies on the button being at index 0.
    c.trail << trail << size;

    RowLine title;
    title.text = roleText(Qt::DisplayRole);
    title.font = titleFont(layout);
    title.marks = RowLine::Marks::text;
    title.pillsTop = true;
    // Review rows get no pills, so there a finding in use is told by the extra note line below
    // instead.
    if (!review) {
        title.pills = pillsOf;
        title.pillGap = kPillGap;
    }
    RowLine reason;
    reason.text = roleText(FindingsModel::ReasonRole);
    reason.font = textFont(TextStyle::caption);
    reason.color = Theme::secondary;
    reason.fit = RowLine::Fit::wrap;
    RowLine path;
    path.text = roleText(FindingsModel::DisplayPathRole);
    path.font = textFont(TextStyle::caption2);
    path.color = Theme::secondary;
    path.fit = RowLine::Fit::elideMiddle;
    path.tip = true;
    if (review) {
        // The line under the reason for a finding in use.
        RowLine note = reason;
        // The note starts as a copy of the reason line, so it has the same font and wrapping;
        // colour and text are replaced. For a finding not in use the text is empty, and skipEmpty
        // is set for that case.
        note.color = Theme::yellow;
        note.skipEmpty = true;
        note.text = [](const QModelIndex& index) {
            return index.data(FindingsModel::InUseRole).toBool() ? Vantrel::tr("Đang được dùng — chưa thể chọn.")
                                                                  : QString();
        };
        // Review puts the path directly under the title, ahead of the reason; the other layout
        // ends with the path.
        c.lines << title << path << reason << note;
    } else {
        c.lines << title << reason << path;
    }
    return c;
}

FindingDelegate::FindingDelegate(QAbstractItemView* view, Layout layout) : RowDelegate(findingColumns(layout), view) {}

// The layout must be the one the delegate was built with: padding and button position differ
// between the two, so a mismatch gives rectangles that miss the drawn controls. The first is the
// lead cell, the second the trailing button.
FindingDelegate::Hits FindingDelegate::hitRects(const QRect& rowRect, Layout layout) {
    const RowColumns c = findingColumns(layout);
    return {cellRect(c, rowRect, true, 0), cellRect(c, rowRect, false, 0)};
}

}  // namespace vantrel
