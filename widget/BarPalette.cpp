/*
 * Maps each bar colour to its theme colour; blue also answers a value outside the enumeration.
 */
#include "BarPalette.h"

namespace vantrel::widget {

Theme::Color barThemeColour(BarColour colour) {
    switch (colour) {
    case BarColour::red: return Theme::red;
    case BarColour::orange: return Theme::orange;
    case BarColour::green: return Theme::green;
    case BarColour::blue: break;
    }
    return Theme::blue;
}

}  // namespace vantrel::widget
