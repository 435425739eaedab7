#pragma once
#include "kit/RowDelegate.h"

class QAbstractItemView;

namespace vantrel {

// The rows of a FindingsModel. As the clean page shows a finding: the lead column (a
// tick box, or a lock, marker or hourglass), the title with its pills, the reason wrapped
// to the width, the path shortened in the middle, the size, and the trailing column (a
// turning indicator, a clock, or the button that shows the finding in the file manager),
// rows apart. As the cleanup page's review lists show it: the lead column only when the
// row has a tick box (disabled when the finding cannot be chosen), the title, the path,
// the reason and, for a finding in use, a line saying it cannot be chosen yet; rows
// padded and divided by a hairline. A click on the tick box asks the model through
// setData; a click on the button reveals.
class FindingDelegate : public RowDelegate {
    Q_OBJECT
public:
    enum class Layout { cleanPage, review };
    explicit FindingDelegate(QAbstractItemView* view, Layout layout = Layout::cleanPage);

    // Where a row's end controls are inside the rectangle the view gives the row: the
    // tick box (or the symbol in its place) and the trailing control.
    struct Hits {
        QRect lead;
        QRect trail;
    };
    static Hits hitRects(const QRect& rowRect, Layout layout = Layout::cleanPage);
};

// The description of those rows.
RowColumns findingColumns(FindingDelegate::Layout layout);

}  // namespace vantrel
