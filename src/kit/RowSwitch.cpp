/*
 * Draws a switch and describes it as a row cell. The cell from `rowSwitchCell` has a fixed size
 * and asks its look function on each placement; a look made by `rowSwitchLook` holds `on` and
 * `switchable` by value and passes them to `paintRowSwitch` when the cell is painted. A changed
 * state therefore shows once the row is placed and painted again.
 */
#include "kit/RowSwitch.h"

#include "kit/RowPainting.h"
#include "kit/Theme.h"

#include <QPainter>

namespace vantrel {

void paintRowSwitch(QPainter& painter, const QRect& rect, bool on, bool switchable, const RowPaint& rp) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool active = switchable && rp.enabled;
    // Being inactive wins over a press.
    painter.setOpacity(!active ? 0.4 : rp.pressed ? 0.75 : 1.0);
    const QRectF track(rect.x() + (rect.width() - rowSwitchSize.width()) / 2.0, rect.y(), rowSwitchSize.width(),
                       rowSwitchSize.height());
    const qreal r = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? Theme::green.resolve(rp.dark) : Theme::ink.opacity(0.18).resolve(rp.dark));
    painter.drawRoundedRect(track, r, r);
    if (rp.hovered && active && !rp.pressed) {
        painter.setBrush(Theme::ink.opacity(0.06).resolve(rp.dark));
        painter.drawRoundedRect(track, r, r);
    }
    // At a height of 20 the knob is 16 wide and keeps 2 from the edges: in a track of 34 it starts
    // at 2 when off and at 16 when on.
    const qreal knob = track.height() - 4;
    const qreal x = on ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(QColor(Qt::white));
    painter.setPen(QPen(Theme::ink.opacity(0.12).resolve(rp.dark), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    painter.restore();
    // `paintCell` leaves the ring to custom looks, so it is drawn here, 3 beyond the track on each
    // side.
    if (rp.focused) paintFocusRing(painter, track.adjusted(-3, -3, 3, 3), rp.dark);
}

RowLook rowSwitchLook(bool on, bool switchable, const QString& label) {
    RowLook look;
    look.kind = RowLook::Kind::custom;
    look.paint = [on, switchable](QPainter& painter, const QRect& rect, const QModelIndex&, const RowPaint& rp) {
        paintRowSwitch(painter, rect, on, switchable, rp);
    };
    // With an area set, clicks meet the switch itself, not its whole cell.
    look.area = rowSwitchSize;
    look.acts = switchable;
    look.holds = true;
    look.label = label;
    return look;
}

RowCell rowSwitchCell(int gap, std::function<RowLook(const QModelIndex&)> look,
                      std::function<void(const QModelIndex&)> toggle) {
    RowCell cell;
    cell.width = rowSwitchSize.width();
    cell.height = rowSwitchSize.height();
    cell.gap = gap;
    cell.look = std::move(look);
    cell.action.kind = RowAction::Kind::call;
    cell.action.call = std::move(toggle);
    return cell;
}

}  // namespace vantrel
