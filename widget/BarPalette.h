#pragma once
#include "DiskFigures.h"

#include "kit/Theme.h"

namespace vantrel::widget {

// The theme colour that draws each bar colour.
Theme::Color barThemeColour(BarColour colour);

}  // namespace vantrel::widget
