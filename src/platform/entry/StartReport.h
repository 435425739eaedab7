#pragma once

namespace vantrel::platform {

// Whether this start is measured: VANTREL_REPORT_FIRST_FRAME is set (by the start-up
// benchmark), so the program says on standard output when its first frame is painted.
bool reportsFirstFrame();

}  // namespace vantrel::platform
