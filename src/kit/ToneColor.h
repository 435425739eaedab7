#pragma once
#include "core/Tone.h"
#include "kit/Theme.h"

namespace vantrel {

// The theme colour a tone is shown in: green, yellow, orange and red as the theme has
// them, secondary in the secondary label colour.
Theme::Color toneColor(Tone tone);

}  // namespace vantrel
