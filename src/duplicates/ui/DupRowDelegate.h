#pragma once
#include "kit/RowDelegate.h"

class QAbstractItemView;

namespace vantrel {

// The rows of DupRowsModel, as one card per group, in rows of one height:
//   header:  (the gap above the card) "n copies · each size", caption, bold, secondary
//   file:    tick box · "~/" path (shortened in the middle) · "Giữ lại" pill when kept ·
//            relative date · preview button · reveal button
// A click on the tick box asks the model through setData; the preview button shows the
// file in the in-application preview, the reveal button in the file manager. Rows that
// are not enabled (while trashing) take no clicks.
class DupRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    explicit DupRowDelegate(QAbstractItemView* view);

    // Where a file row's controls are inside the rectangle the view gives the row.
    struct Hits {
        QRect lead;     // the tick box
        QRect preview;  // the eye
        QRect reveal;   // the magnifying glass
    };
    static Hits hitRects(const QRect& rowRect);
};

// The description of those rows.
RowColumns dupRowColumns();

}  // namespace vantrel
