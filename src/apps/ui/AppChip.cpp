/*
 * Paints a button by hand instead of using a style. sizeHint() and paintEvent() lay the chip out
 * separately, so both must take the same fonts, symbol size and gaps, or the text no longer fits
 * the box. The constructor hands the title to the button's own text and routes clicks to the
 * stored action; the setters only change state and ask for a repaint, and setValue() for a new
 * layout too.
 */
#include "apps/ui/AppChip.h"

#include "kit/Symbols.h"
#include "kit/TextStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel {

namespace {
constexpr int kChipGap = 5;
constexpr int kChipSymbol = 12;
constexpr qreal kChipRadius = 8;

QFont chipTitleFont(bool withSymbol) {
    QFont f = textFont(withSymbol ? TextStyle::callout : TextStyle::body);
    f.setWeight(withSymbol ? QFont::Medium : QFont::Normal);
    return f;
}
QFont chipValueFont() { return textFont(TextStyle::caption2); }

// Takes the taller of the font's line and the text's real ink, because stacked accents can rise
// above the line height and would otherwise be cut off at the chip's edge.
int inkHeight(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    return std::max(fm.height(), fm.boundingRect(text).united(fm.tightBoundingRect(text)).height());
}
}  // namespace

AppChip::AppChip(const QString& title, std::optional<QString> symbol, Theme::Color color, int padX, int padY,
                 std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), color_(color), padX_(padX), padY_(padY),
      action_(std::move(action)) {
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_) action_();
    });
}

void AppChip::setChosen(bool chosen) {
    if (chosen == chosen_) return;
    chosen_ = chosen;
    update();
}

void AppChip::setValue(const QString& value) {
    if (value == value_) return;
    value_ = value;
    setAccessibleDescription(value);
    // The size policy is fixed, so the chip widens for a longer value only when the layout reads
    // sizeHint() again.
    updateGeometry();
    update();
}

QSize AppChip::sizeHint() const {
    const QFont title = chipTitleFont(symbol_.has_value());
    int w = QFontMetrics(title).horizontalAdvance(text());
    int h = inkHeight(title, text());
    if (symbol_) w += kChipSymbol + kChipGap;
    if (!value_.isEmpty()) {
        w += kChipGap + QFontMetrics(chipValueFont()).horizontalAdvance(value_);
        h = std::max(h, inkHeight(chipValueFont(), value_));
    }
    // With a symbol, a title 50 wide, no value and padX_ 10, the width is 50 + 12 + 5 + 2 * 10 =
    // 87.
    return {w + 2 * padX_, h + 2 * padY_};
}

void AppChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.setOpacity(0.75);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kChipRadius, kChipRadius);
    p.fillPath(shape, (chosen_ ? color_ : Theme::ink.opacity(0.07)).resolve(this));
    const QColor fg = chosen_ ? QColor(Qt::white) : palette().color(QPalette::WindowText);
    int x = padX_;
    if (symbol_) {
        paintSymbol(p, QRectF(x, (height() - kChipSymbol) / 2.0, kChipSymbol, kChipSymbol), *symbol_, fg);
        x += kChipSymbol + kChipGap;
    }
    const QFont title = chipTitleFont(symbol_.has_value());
    p.setFont(title);
    p.setPen(fg);
    const int titleW = QFontMetrics(title).horizontalAdvance(text());
    p.drawText(QRect(x, 0, titleW, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text());
    x += titleW + kChipGap;
    if (!value_.isEmpty()) {
        p.setFont(chipValueFont());
        QColor valueColor = fg;
        if (chosen_) valueColor.setAlphaF(0.8);
        else valueColor = Theme::secondary.resolve(this);
        p.setPen(valueColor);
        p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, value_);
    }
    if (hasFocus()) {
        // Undoes the pressed state's 0.75, so the focus ring keeps its strength.
        p.setOpacity(1);
        p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
        // A pen 2 wide straddles its path by 1 on each side; moving the path in by 1 keeps the
        // ring inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kChipRadius - 1, kChipRadius - 1);
    }
}

}  // namespace vantrel
