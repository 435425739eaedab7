#pragma once
#include "core/Level.h"
#include "kit/Theme.h"

namespace vantrel {

// The colour of a safety level: green for safe, yellow for caution, red for never.
Theme::Color levelColor(Level level);

}  // namespace vantrel
