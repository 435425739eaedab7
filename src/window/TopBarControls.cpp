/*
 * Decides which pages carry the scan controls and words them; the threshold's %1 stays unfilled
 * for the stepper.
 */
#include "window/TopBarControls.h"

#include "core/Tr.h"

namespace vantrel {

bool showsScanControls(Page page) { return page == Page::overview || page == Page::clean; }

QString thresholdLabel() { return Vantrel::tr("Ngưỡng ≥ %1 MB"); }

QString scanButtonTitle(bool scanning) { return scanning ? Vantrel::tr("Đang quét…") : Vantrel::tr("Quét dung lượng"); }

}  // namespace vantrel
