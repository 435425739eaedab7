/*
 * Picks a colour's dark or light triple from the lightness of a palette's window colour; the
 * palette and widget overloads of resolve both end in the one taking a bool.
 */
#include "kit/Theme.h"

#include <QPalette>
#include <QWidget>

namespace vantrel {

namespace Theme {

QColor Color::resolve(bool darkAppearance) const {
    const Rgb& c = darkAppearance ? dark_ : light_;
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(alpha_));
}

QColor Color::resolve(const QPalette& palette) const { return resolve(isDark(palette)); }

QColor Color::resolve(const QWidget* widget) const { return resolve(isDark(widget)); }

bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }

// Without a widget the appearance counts as light.
bool isDark(const QWidget* widget) { return widget && isDark(widget->palette()); }

const QList<Color>& palette() {
    static const QList<Color> colors{blue, green, purple, pink, yellow, orange, teal, red};
    return colors;
}

}  // namespace Theme

}  // namespace vantrel
