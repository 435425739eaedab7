#pragma once

class QLayout;

namespace vantrel {

// Takes every item out of a layout but the last `keep`, from the front. Their widgets hide
// at once and are deleted once the event that led here is done with them; layouts inside
// are emptied the same way.
void emptyLayout(QLayout* layout, int keep = 0);

}  // namespace vantrel
