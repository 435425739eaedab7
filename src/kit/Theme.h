#pragma once
#include <QColor>
#include <QList>

class QPalette;
class QWidget;

namespace vantrel {

// The shared colours. Most are a dark and a light triple; which one applies is decided
// each time the colour is drawn, from the palette of the widget it is drawn in, so a
// change of appearance shows at the next repaint without rebuilding anything.
namespace Theme {

struct Rgb {
    double r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

class Color {
public:
    constexpr Color(Rgb dark, Rgb light, double alpha = 1.0) : dark_(dark), light_(light), alpha_(alpha) {}
    // A fixed colour: the same in both appearances.
    constexpr explicit Color(Rgb fixed) : dark_(fixed), light_(fixed), alpha_(1.0) {}

    constexpr Color opacity(double factor) const { return Color(dark_, light_, alpha_ * factor); }
    constexpr bool operator==(const Color&) const = default;

    QColor resolve(bool darkAppearance) const;
    QColor resolve(const QPalette& palette) const;
    QColor resolve(const QWidget* widget) const;

private:
    Rgb dark_, light_;
    double alpha_;
};

// Dark appearance: the palette's window colour is darker than mid-grey.
bool isDark(const QPalette& palette);
bool isDark(const QWidget* widget);

// A dynamic colour from its dark triple and its light triple, in that order.
constexpr Color dyn(Rgb dark, Rgb light) { return Color(dark, light); }

inline constexpr Color bg = dyn({0.055, 0.075, 0.11}, {0.955, 0.96, 0.97});
inline constexpr Color side = dyn({0.07, 0.09, 0.13}, {0.925, 0.935, 0.95});
inline constexpr Color card = dyn({0.09, 0.115, 0.165}, {1, 1, 1});
inline constexpr Color ink = dyn({1, 1, 1}, {0, 0, 0});
inline constexpr Color line = ink.opacity(0.07);
inline constexpr Color blue = Color(Rgb{0.18, 0.42, 0.88});
inline constexpr Color lightBlue = dyn({0.62, 0.74, 0.98}, {0.13, 0.38, 0.85});
inline constexpr Color green = dyn({0.25, 0.84, 0.45}, {0.08, 0.45, 0.22});
inline constexpr Color purple = dyn({0.68, 0.45, 0.95}, {0.52, 0.28, 0.85});
inline constexpr Color pink = dyn({0.93, 0.65, 0.95}, {0.6, 0.25, 0.67});
inline constexpr Color yellow = dyn({0.98, 0.78, 0.25}, {0.6, 0.38, 0});
inline constexpr Color red = dyn({0.95, 0.38, 0.38}, {0.85, 0.22, 0.22});
inline constexpr Color gray = dyn({0.65, 0.65, 0.65}, {0.38, 0.38, 0.38});

// The standard orange and teal of the system palette, and the secondary label colour.
inline constexpr Color orange = dyn({1.0, 0.62, 0.04}, {1.0, 0.58, 0.0});
inline constexpr Color teal = dyn({0.25, 0.78, 0.88}, {0.19, 0.69, 0.78});
inline constexpr Color secondary = Color({1, 1, 1}, {0, 0, 0}, 0.55);

// The border of an unticked tick box: clearly visible on the window and card colours of
// either appearance, where the platform's own outline fades into a dark background.
inline constexpr Color tickBorder = dyn({0.62, 0.65, 0.7}, {0.45, 0.47, 0.5});

// Eight colours for chart slices; slice i takes index i modulo 8.
const QList<Color>& palette();

}  // namespace Theme

}  // namespace vantrel
