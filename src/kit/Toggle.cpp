/*
 * Lays out and paints a check box with wrapping text, its height following from its width. Both
 * size hints choose a width and pass it to heightForWidth, while painting starts from the same
 * textRect and the same wrapping flags. Measuring and painting must keep sharing these, or the
 * lines drawn would no longer fit the height reserved.
 */
#include "kit/Toggle.h"

#include "kit/InkExtent.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace vantrel {

namespace {
constexpr int kGap = 6;
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}  // namespace

Toggle::Toggle(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int Toggle::indicatorSide() const {
    QStyleOptionButton option;
    option.initFrom(this);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
}

// The height is left at 0 because callers take only the position and width from it. The width
// stays at least 1 even when the indicator and gap use up all the room.
QRect Toggle::textRect(int width) const {
    const QMargins ink = inkOverflow(font(), text());
    const int left = indicatorSide() + kGap;
    return QRect(left, ink.top(), std::max(1, width - left), 0);
}

int Toggle::heightForWidth(int width) const {
    const QRect area = textRect(width);
    // The tall rectangle leaves height out of the wrapping, so only the width decides the number
    // of lines.
    const QRect used = fontMetrics().boundingRect(QRect(area.x(), 0, area.width(), 100000), kFlags, text());
    const QMargins ink = inkOverflow(font(), text());
    // With short or empty text the indicator still sets the minimum height.
    return std::max(indicatorSide(), used.height() + ink.top() + ink.bottom());
}

QSize Toggle::sizeHint() const {
    // On one line where there is room.
    const int width = indicatorSide() + kGap + fontMetrics().horizontalAdvance(text()) + 2;
    return {width, heightForWidth(width)};
}

QSize Toggle::minimumSizeHint() const {
    // The longest word on a line of its own.
    int word = 0;
    for (const QString& w : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, fontMetrics().horizontalAdvance(w));
    const int width = indicatorSide() + kGap + word + 2;
    return {width, heightForWidth(width)};
}

void Toggle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With a 20 pixel line, a 16 pixel indicator and no ink overflow, the box starts at y 2; an
    // indicator taller than the line is held at 0.
    const QRect area = textRect(width());
    // Centred on the first line.
    option.rect = QRect(0, std::max(0, area.top() + (fontMetrics().height() - indicatorSide()) / 2), indicatorSide(),
                        indicatorSide());
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &p, this);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(area.x(), area.y(), area.width(), height() - area.y()), kFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

}  // namespace vantrel
