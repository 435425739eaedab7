#pragma once
#include "kit/RowDelegate.h"

class QAbstractItemView;

namespace vantrel {

// The rows of LeftoverRowsModel: tick box · "~/" path (with the leftover badge) over why
// it was found · size (or "Chưa đo đầy đủ") · reveal button. A click on the tick box asks
// the model through setData. `padded`: the rows stand alone in a card (the leftovers
// tab), padded and divided; else they sit inside a padded card (the detail pane).
class LeftoverRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    LeftoverRowDelegate(bool padded, QAbstractItemView* view);

    // Where a row's tick box and reveal button are inside the rectangle the view gives it.
    struct Hits {
        QRect tick;
        QRect reveal;
    };
    static Hits hitRects(bool padded, const QRect& rowRect);
};

RowColumns leftoverRowColumns(bool padded);

}  // namespace vantrel
