/*
 * Draws a clickable rounded chip and reports clicks through a callback. A click does not change
 * the chip's look: the action runs, and the owner then calls setChosen, which repaints. Size and
 * painting both use the widget's font, so the text fits the area that sizeHint asks for.
 */
#include "engine/ui/FilterChip.h"

#include "kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {
constexpr int kPadX = 12;
constexpr int kPadY = 6;
constexpr qreal kRadius = 8;
}  // namespace

FilterChip::FilterChip(const QString& title, bool chosen, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), chosen_(chosen), action_(std::move(action)) {
    setText(title);
    setAccessibleName(title);
    // Otherwise the button would keep a checked state of its own beside chosen_.
    setCheckable(false);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_) action_();
    });
}

void FilterChip::setChosen(bool chosen) {
    // Owners may set the same choice repeatedly without causing a repaint.
    if (chosen == chosen_) return;
    chosen_ = chosen;
    update();
}

QSize FilterChip::sizeHint() const {
    const QFontMetrics fm(font());
    // As tall as the text's real box: marks stacked on a letter may rise above the ascent.
    const QRect box = fm.boundingRect(text()).united(fm.tightBoundingRect(text()));
    // A title 40 pixels wide gives a chip 64 wide, with 12 on either side.
    return {fm.horizontalAdvance(text()) + 2 * kPadX, std::max(fm.height(), box.height()) + 2 * kPadY};
}

void FilterChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.setOpacity(0.75);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.fillPath(shape, (chosen_ ? Theme::blue : Theme::ink.opacity(0.07)).resolve(this));
    p.setPen(chosen_ ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextDontClip, text());
    if (hasFocus()) {
        // Undoes the fading of a pressed chip, so the focus ring stays at full strength. The ring
        // is inset by 1 because half of its 2 pixel pen falls outside the path and would be cut
        // off at the widget's edge.
        p.setOpacity(1);
        p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }
}

}  // namespace vantrel
