#pragma once
#include "engine/Level.h"
#include "kit/Theme.h"

// The colour of a safety level: green for safe, yellow for caution, red for never.
Theme::Color levelColor(Level level);
