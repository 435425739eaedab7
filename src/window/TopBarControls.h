#pragma once
#include "engine/Page.h"

#include <QString>

namespace vantrel {

// The scan controls at the top of the window: the threshold a full scan lists findings
// from, and the button that starts one.

inline constexpr int thresholdMinimumMB = 10;
inline constexpr int thresholdMaximumMB = 1000;
inline constexpr int thresholdStepMB = 10;

// Only the overview and the clean page carry the controls.
bool showsScanControls(Page page);

// The threshold's label, with %1 where the value in MB stands.
QString thresholdLabel();

QString scanButtonTitle(bool scanning);

}  // namespace vantrel
