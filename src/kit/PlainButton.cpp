/*
 * Draws a symbol and an optional title straight onto the widget and forwards clicks to a stored
 * function. sizeHint() and paintEvent() derive the same symbol square from the font, so a change
 * to the spacing in one has to be made in the other.
 */
#include "kit/PlainButton.h"

#include "kit/InkExtent.h"
#include "kit/Symbols.h"

#include <QPainter>

namespace vantrel {

namespace {
constexpr int kGap = 5;
}

PlainButton::PlainButton(const QString& symbol, const QString& title, const QFont& font,
                         std::optional<Theme::Color> color, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), color_(color), action_(std::move(action)) {
    setText(title);
    setFont(font);
    // A button with a symbol alone gets no accessible name here; its creator has to set one.
    if (!title.isEmpty()) setAccessibleName(title);
    // A click gives it the keyboard too, so that the keyboard is where the user acted, and
    // comes back to it once a question it opened is answered.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function would throw, so a button without an action ignores the
        // click.
        if (action_) action_();
    });
}

QSize PlainButton::sizeHint() const {
    const QFontMetrics fm(font());
    const int side = fm.ascent() + 4;
    int width = side;
    if (!text().isEmpty()) width += kGap + fm.horizontalAdvance(text());
    // The extra 2 leave one pixel on each side: an ascent of 12 gives a 16-pixel symbol and,
    // without a title, a width of 18.
    return {width + 2, std::max(side, inkExtent(font(), text()).height()) + 2};
}

void PlainButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.setOpacity(0.6);
    const QColor c = color_ ? color_->resolve(this) : palette().color(QPalette::WindowText);
    const QFontMetrics fm(font());
    const int side = fm.ascent() + 4;
    const QRectF icon(1, (height() - side) / 2.0, side, side);
    paintSymbol(p, icon, symbol_, c);
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(c);
        const InkExtent ink = inkExtent(font(), text());
        // drawText() takes a baseline, so the ink's height above it is added to the centred top.
        p.drawText(QPoint(int(icon.right()) + kGap, (height() - ink.height()) / 2 + ink.above), text());
    }
    if (hasFocus()) {
        // Undoes the pressed dimming, so the focus ring keeps its strength.
        p.setOpacity(1);
        p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

}  // namespace vantrel
