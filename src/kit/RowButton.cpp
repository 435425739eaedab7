/*
 * Paints a button inside a list row, without a widget of its own. A RowButton describes the
 * button, measures it and draws it; rowButtonLook() wraps it as a custom look, and rowButtonCell()
 * adds the gap and the call to make. size() and paint() work out the same padding separately, so
 * the two must change together.
 */
#include "kit/RowButton.h"

#include "kit/ButtonLabel.h"
#include "kit/PrimaryButton.h"
#include "kit/RowPainting.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {
constexpr int kButtonPadY = 7;
}  // namespace

QFont RowButton::font() const {
    QFont f = QApplication::font();
    f.setPixelSize(13);
    if (kind == Kind::primary) f.setWeight(QFont::DemiBold);
    return f;
}

QSize RowButton::size() const {
    // A `padX` of 0 or less means the default: 12 for a ghost button, 16 for the others.
    const int pad = padX > 0 ? padX : kind == Kind::ghost ? 12 : 16;
    const QSize label = ButtonLabel{title, icon, font(), pad, kButtonPadY}.size();
    // Each fixed dimension counts on its own, so a button can have a set width and still take its
    // height from the label.
    return {fixed.width() > 0 ? fixed.width() : label.width(), fixed.height() > 0 ? fixed.height() : label.height()};
}

void RowButton::paint(QPainter& painter, const QRect& rect, const RowPaint& rp) const {
    const bool ghost = kind == Kind::ghost;
    const qreal radius = ghost ? 8 : 9;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (rp.pressed) painter.setOpacity(0.75);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect), radius, radius);
    // Going through PrimaryButton::background() gives a red row button the same darker red as the
    // widget; `false` because no disabled state is drawn here.
    painter.fillPath(shape, ghost ? Theme::ink.opacity(0.07).resolve(rp.dark)
                                  : PrimaryButton::background(color, false).resolve(rp.dark));
    // The hover tint is left out while pressed, when the lowered opacity already marks the state.
    if (rp.hovered && !rp.pressed) painter.fillPath(shape, Theme::ink.opacity(0.06).resolve(rp.dark));
    const int pad = padX > 0 ? padX : ghost ? 12 : 16;
    ButtonLabel{title, icon, font(), pad, kButtonPadY}.paint(painter, rect, ghost ? rp.ink : QColor(Qt::white));
    if (rp.focused && ghost) {
        paintFocusRing(painter, QRectF(rect), rp.dark);
    } else if (rp.focused) {
        // The filled button's ring: white inside the fill, as PrimaryButton draws it.
        painter.setOpacity(1);
        painter.setPen(QPen(QColor(Qt::white), PrimaryButton::focusRingWidth));
        // 2 + 2 / 2 = 3 is the middle of the stroke, so the ring covers the pixels from 2 to 4
        // inside the edge.
        const qreal inset = PrimaryButton::focusRingInset + PrimaryButton::focusRingWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect).adjusted(inset, inset, -inset, -inset), 6, 6);
    }
    painter.restore();
}

RowLook rowButtonLook(const RowButton& button) {
    RowLook look;
    look.kind = RowLook::Kind::custom;
    // Captured by value, so the look can outlive the button it was made from.
    look.paint = [button](QPainter& painter, const QRect& rect, const QModelIndex&, const RowPaint& rp) {
        button.paint(painter, rect, rp);
    };
    look.area = button.size();
    look.acts = true;
    look.holds = true;
    look.tip = QString();
    look.label = button.title;
    return look;
}

RowCell rowButtonCell(const RowButton& button, int gap, std::function<void(const QModelIndex&)> call) {
    RowCell cell;
    const QSize size = button.size();
    cell.width = size.width();
    cell.height = size.height();
    cell.gap = gap;
    // The look is built once and returned for every index, so all rows using this cell show the
    // same title and colour; only `call` learns which row was meant.
    cell.look = [look = rowButtonLook(button)](const QModelIndex&) { return look; };
    cell.action.kind = RowAction::Kind::call;
    cell.action.call = std::move(call);
    return cell;
}

}  // namespace vantrel
