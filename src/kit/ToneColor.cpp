/*
 * Maps tones to theme colours; red leaves the switch, so a value outside the listed cases becomes
 * red too.
 */
#include "kit/ToneColor.h"

namespace vantrel {

Theme::Color toneColor(Tone tone) {
    switch (tone) {
    case Tone::green: return Theme::green;
    case Tone::yellow: return Theme::yellow;
    case Tone::orange: return Theme::orange;
    case Tone::secondary: return Theme::secondary;
    case Tone::red: break;
    }
    return Theme::red;
}

}  // namespace vantrel
