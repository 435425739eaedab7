#pragma once
#include "kit/RowDelegate.h"

class QAbstractItemView;

namespace vantrel {

// The rows of a FindingsModel as the confirmation lists what will be removed: the path
// in "~/" form, shortened in the middle when it does not fit, and the size at the
// trailing edge, padded and followed by a hairline.
class ConfirmRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    explicit ConfirmRowDelegate(QAbstractItemView* view);
};

// The description of those rows.
RowColumns confirmRowColumns();

}  // namespace vantrel
