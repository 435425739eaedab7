/*
 * Describes a leftover row as data: a tick cell in front, two lines of text, and the reveal and
 * size cells behind them. The constructor hands this description to RowDelegate, and the functions
 * stored in it read the model's roles for the row they are given. hitRects() builds the same
 * description again, so its rectangles follow the same measures as the delegate's rows.
 */
#include "apps/ui/LeftoverRowDelegate.h"

#include "apps/LeftoverRowsModel.h"
#include "core/Tr.h"
#include "kit/RowPlacement.h"
#include "kit/TextStyle.h"

namespace vantrel {

namespace {

constexpr int kLeftoverGap = 10;
constexpr int kTickW = 22;
constexpr int kTickH = 20;
constexpr int kRevealSide = 22;
constexpr int kRevealSymbol = 15;

QFont leftoverSizeFont() {
    QFont f = textFont(TextStyle::body);
    f.setWeight(QFont::Bold);
    return f;
}

}  // namespace

// `padded` changes the margins and the divider and nothing else; cells, fonts and actions are the
// same in both places.
RowColumns leftoverRowColumns(bool padded) {
    RowColumns c;
    c.pad = padded ? QMargins(16, 8, 16, 8) : QMargins(0, 4, 0, 4);
    c.align = RowAlign::top;
    c.lineGap = 2;
    c.minTextWidth = 40;
    c.minTextRoom = 30;
    if (padded) {
        c.divider = RowColumns::Divider::full;
        c.dividerColor = Theme::line;
        c.dividerUnderLast = true;
        c.dividerRoom = 1;
    }

    RowCell tick;
    tick.width = kTickW;
    tick.height = kTickH;
    tick.gap = kLeftoverGap;
    tick.look = [](const QModelIndex&) {
        RowLook look = tickLook();
        // Drops any tip that comes with the shared tick look, so the tick box has none here.
        look.tip = QString();
        return look;
    };
    tick.action.kind = RowAction::Kind::toggle;
    c.lead << tick;

    RowCell reveal;
    reveal.width = kRevealSide;
    reveal.height = kRevealSide;
    reveal.gap = kLeftoverGap;
    reveal.look = [](const QModelIndex& index) {
        RowLook look = symbolLook(QStringLiteral("folder"), Theme::secondary, kRevealSymbol);
        look.tip = Vantrel::tr("Mở trong Finder") + QStringLiteral(" · ") + index.data(Qt::DisplayRole).toString();
        look.acts = true;
        return look;
    };
    // The path to reveal comes from PathRole and not from the display text, which is the "~/" form
    // meant for reading.
    reveal.action = {RowAction::Kind::reveal, LeftoverRowsModel::PathRole, {}};
    RowCell size;
    size.gap = kLeftoverGap;
    size.font = leftoverSizeFont();
    size.align = Qt::AlignRight | Qt::AlignTop;
    size.look = [](const QModelIndex& index) {
        // A size that was not fully measured is drawn in yellow, so that it does not pass for a
        // final figure.
        const bool measured = index.data(LeftoverRowsModel::MeasuredRole).toBool();
        return textLook(index.data(LeftoverRowsModel::SizeTextRole).toString(),
                        measured ? RowColor() : RowColor(Theme::yellow));
    };
    // The reveal cell must stay first: hitRects() asks for trailing cell 0 as the reveal button.
    c.trail << reveal << size;

    RowLine path;
    path.text = roleText(Qt::DisplayRole);
    path.font = textFont(TextStyle::callout, FontDesign::monospaced);
    // Cut in the middle, so that the start of the path and its last folder both stay readable.
    path.fit = RowLine::Fit::elideMiddle;
    path.tip = true;
    path.pillGap = 8;
    path.pillAfterInk = true;
    path.pills = [](const QModelIndex& index) {
        const QString badge = index.data(LeftoverRowsModel::BadgeRole).toString();
        // No badge text has to mean no pill at all, not a pill without text.
        if (badge.isEmpty()) return QList<RowPill>{};
        return QList<RowPill>{{badge, Theme::yellow}};
    };
    RowLine why;
    why.text = roleText(LeftoverRowsModel::WhyRole);
    why.font = textFont(TextStyle::caption);
    why.color = Theme::secondary;
    why.fit = RowLine::Fit::elideRight;
    why.tip = true;
    why.marks = RowLine::Marks::font;
    why.belowMarks = false;
    c.lines << path << why;
    // Path and size are painted, not widgets of their own, so they are joined into one text for
    // assistive tools.
    c.accessibleText = [](const QModelIndex& index) {
        return index.data(Qt::DisplayRole).toString() + QStringLiteral(" · ") +
               index.data(LeftoverRowsModel::SizeTextRole).toString();
    };
    return c;
}

LeftoverRowDelegate::LeftoverRowDelegate(bool padded, QAbstractItemView* view)
    : RowDelegate(leftoverRowColumns(padded), view) {}

LeftoverRowDelegate::Hits LeftoverRowDelegate::hitRects(bool padded, const QRect& rowRect) {
    const RowColumns c = leftoverRowColumns(padded);
    return {cellRect(c, rowRect, true, 0), cellRect(c, rowRect, false, 0)};
}

}  // namespace vantrel
