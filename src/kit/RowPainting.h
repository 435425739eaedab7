#pragma once
#include "kit/RowPlacement.h"

class QPainter;
class QStyleOptionViewItem;

namespace vantrel {

// The cells of the row being painted that show a control's state: the pointer over it, a
// press held on it, the keyboard on it.
struct RowCellStates {
    const RowCell* hovered = nullptr;
    const RowCell* pressed = nullptr;
    const RowCell* focused = nullptr;
};

// Paints a row at its places: the background, the cells (tick box, symbols, texts, the
// turning indicator at `angle`, the description's own drawings, told their `states`), the
// lines with their pills, and the divider. A cell the keyboard is on that does not draw
// itself gets the kit's focus ring. Returns whether a turning indicator was drawn.
bool paintRow(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
              const RowColumns& columns, const RowPlaces& places, int angle, const RowCellStates& states = {});

// The kit's focus ring around a control drawn in `rect` (as the light button has it).
void paintFocusRing(QPainter& painter, const QRectF& rect, bool dark);

// What a row is painted with: its appearance and ink.
RowPaint rowPaintOf(const QStyleOptionViewItem& option);

}  // namespace vantrel
