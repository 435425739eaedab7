/*
 * Paints one row from places worked out beforehand, in the order background, cells, lines,
 * divider, so that later parts lie over earlier ones. `paintRow` derives one `RowPaint` from the
 * option and hands it down; `paintCell` copies it to add the cell's own hover, press and focus.
 * Nothing is kept between calls: the indicator's angle and the cell states come from the caller,
 * who learns from the result whether an indicator was drawn.
 */
#include "kit/RowPainting.h"

#include "kit/ActivityIndicator.h"
#include "kit/Pill.h"
#include "kit/SelectionCheckbox.h"
#include "kit/Symbols.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>

namespace vantrel {

namespace {

// Marks stacked above a capital may rise out of a text's box: never cut them off.
constexpr int kLine = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;

// Without a colour of its own a part takes the row's ink, which follows the disabled palette; a
// colour that is set does not change with the enabled state.
QColor colorOf(const RowColor& color, const RowPaint& rp) { return color ? color->resolve(rp.dark) : rp.ink; }

// The platform's tick box, as a SelectionCheckbox draws it; one that cannot be ticked is
// drawn disabled.
void paintTick(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& rect,
               bool locked, bool focus) {
    QStyleOptionButton box;
    box.rect = rect;
    box.palette = option.palette;
    box.direction = option.direction;
    box.fontMetrics = option.fontMetrics;
    box.styleObject = nullptr;
    // A mask, not the state itself: it lets only these bits through from the row's option, so a
    // selected or hovered row does not change the box. With `focus` the option must still carry
    // the focus bits for them to show.
    QStyle::State shown = QStyle::State_Enabled | QStyle::State_Active;
    if (focus) shown |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    box.state = option.state & shown;
    if (locked) {
        box.state &= ~QStyle::State_Enabled;
        box.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    // Only Checked counts as on; a partly checked row, or one without check data, is drawn off.
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    paintTickBox(painter, box, option.widget);
}

bool paintCell(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
               const RowColumns& columns, const PlacedCell& cell, const RowPaint& rowPaint, int angle,
               const RowCellStates& states) {
    using K = RowLook::Kind;
    const RowLook& look = cell.look;
    RowPaint rp = rowPaint;
    // Cells are told apart by address, so `states` must point into the same cell lists the places
    // were made from; pointers into a copy of the description would match nothing.
    rp.hovered = states.hovered == cell.cell;
    rp.pressed = states.pressed == cell.cell;
    rp.focused = states.focused == cell.cell;
    // A custom look is left out because it gets `rp.focused` and draws its own ring, as the row
    // switch does.
    if (rp.focused && look.kind != K::custom && look.kind != K::none) {
        // Around a text with room to spare; inside a symbol's or tick box's cell.
        const QRectF around = QRectF(cell.hit()).adjusted(-4, -2, 4, 2);
        paintFocusRing(painter, look.kind == K::text ? around : QRectF(cell.hit()), rp.dark);
    }
    switch (look.kind) {
    case K::none: break;
    case K::tick:
    case K::lockedTick:
        paintTick(painter, option, index, cell.drawn, look.kind == K::lockedTick, columns.tickFocus);
        break;
    case K::symbol: paintSymbol(painter, QRectF(cell.drawn), look.name, colorOf(look.color, rp)); break;
    case K::text:
        painter.setFont(cell.cell->font);
        painter.setPen(colorOf(look.color, rp));
        if (cell.wrapped.isEmpty()) {
            painter.drawText(cell.rect, cell.cell->align | Qt::TextDontClip, look.name);
        } else {
            const int lh = QFontMetrics(cell.cell->font).height();
            // Only the horizontal part of the alignment is kept, as each line is centred in a
            // strip of its own. With a line height of 16 the second strip starts 16 below the
            // cell's top.
            const int across = cell.cell->align & Qt::AlignHorizontal_Mask;
            for (qsizetype i = 0; i < cell.wrapped.size(); ++i)
                painter.drawText(QRect(cell.rect.x(), cell.rect.y() + int(i) * lh, cell.rect.width(), lh),
                                 across | Qt::AlignVCenter | Qt::TextDontClip, cell.wrapped[i]);
        }
        break;
    // The one kind that returns true.
    case K::spinner: paintActivity(painter, QRectF(cell.drawn), colorOf(look.color, rp), angle); return true;
    case K::custom:
        if (look.paint) {
            // The look's own drawing may change pen, font or clip; saving here keeps that from
            // reaching the cells painted after it.
            painter.save();
            look.paint(painter, cell.drawn, index, rp);
            painter.restore();
        }
        break;
    }
    return false;
}

void paintLine(QPainter& painter, const QModelIndex& index, const PlacedLine& p, const RowPaint& rp) {
    const RowLine& line = *p.line;
    if (line.paint) {
        painter.save();
        line.paint(painter, p.rect, index, rp);
        painter.restore();
        return;
    }
    painter.setFont(line.font);
    painter.setPen(colorOf(line.color, rp));
    // With a line limit the breaks were settled at placement and are drawn as they are, one font
    // height apart, matching the height placed for them.
    if (line.fit == RowLine::Fit::wrap && line.maxLines > 0) {
        const int lh = QFontMetrics(line.font).height();
        int y = p.rect.y();
        for (const QString& l : p.wrapped) {
            painter.drawText(QRect(p.rect.x(), y, p.rect.width(), lh), Qt::AlignLeft | Qt::AlignVCenter, l);
            y += lh;
        }
    } else if (line.fit == RowLine::Fit::wrap) {
        // Qt breaks the text again here, so the alignment and wrap flags must stay those of
        // `RowMeasures::wrappedHeight`, or the text would not fit the height placed for it.
        painter.drawText(p.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip, p.text);
    } else {
        painter.drawText(QRectF(p.textRect).adjusted(0, p.offset, 0, 0), kLine, p.shown);
        for (qsizetype i = 0; i < p.pills.size() && i < p.pillRects.size(); ++i)
            paintPill(painter, p.pillRects[i], p.pills[i].text, p.pills[i].color, rp.dark);
    }
}

}  // namespace

void paintFocusRing(QPainter& painter, const QRectF& rect, bool dark) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Theme::blue.opacity(0.6).resolve(dark), 2));
    // The pen is 2 wide and centred on its path, so moving the path in by 1 keeps the whole ring
    // inside `rect`.
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), 7, 7);
    painter.restore();
}

RowPaint rowPaintOf(const QStyleOptionViewItem& option) {
    const bool enabled = option.state & QStyle::State_Enabled;
    // An enabled row takes the Active group even when its window is inactive, so its ink does not
    // change with the window.
    return {option, Theme::isDark(option.palette), enabled,
            option.palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText)};
}

bool paintRow(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
              const RowColumns& columns, const RowPlaces& places, int angle, const RowCellStates& states) {
    const RowPaint rp = rowPaintOf(option);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (columns.background) {
        painter.save();
        columns.background(painter, places.content, index, rp);
        painter.restore();
    }
    bool turning = false;
    // The call stands before `|| turning` on purpose: the other way round, the cells after the
    // first indicator would be skipped and never painted.
    for (const PlacedCell& cell : places.cells)
        turning = paintCell(painter, option, index, columns, cell, rp, angle, states) || turning;
    for (const PlacedLine& line : places.lines) paintLine(painter, index, line, rp);

    // The row count is asked of the index's model, so the index must be valid.
    const bool last = index.row() + 1 >= index.model()->rowCount(index.parent());
    if (columns.divider != RowColumns::Divider::none && (columns.dividerUnderLast || !last)) {
        const QRect& r = option.rect;
        const bool inset = columns.divider == RowColumns::Divider::inset;
        // Inset like the content, so it stays clear of a card's rounded corners.
        const int left = inset ? columns.pad.left() : 0;
        const int right = inset ? columns.pad.right() : 0;
        // Without antialiasing the divider stays one sharp line on the bottom pixel row of the
        // view's rectangle.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRect(r.left() + left, r.bottom(), r.width() - left - right, 1),
                         columns.dividerColor.resolve(rp.dark));
    }
    painter.restore();
    return turning;
}

}  // namespace vantrel
