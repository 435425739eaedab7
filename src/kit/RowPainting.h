#pragma once
#include "kit/RowPlacement.h"

class QPainter;
class QStyleOptionViewItem;

namespace vantrel {

// Paints a row at its places: the background, the cells (tick box, symbols, texts, the
// turning indicator at `angle`, the description's own drawings), the lines with their
// pills, and the divider. Returns whether a turning indicator was drawn.
bool paintRow(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
              const RowColumns& columns, const RowPlaces& places, int angle);

// What a row is painted with: its appearance and ink.
RowPaint rowPaintOf(const QStyleOptionViewItem& option);

}  // namespace vantrel
