#pragma once
#include "kit/RowColumns.h"
#include "kit/RowMeasures.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace vantrel {

// Where everything of one row goes, from its description and the rectangle the view
// gives the row. Painting, clicks, tooltips and heights all use the same places.
struct PlacedCell {
    const RowCell* cell = nullptr;
    RowLook look;
    QRect rect;   // the cell
    QRect drawn;  // what is drawn in it (a symbol, a control may be smaller); empty when nothing
    QStringList wrapped;  // a text wrapped within the cell's most width: its lines
    // Where a click on it, or the pointer, meets it: a control's area, else the whole cell.
    QRect hit() const { return look.kind == RowLook::Kind::custom && !look.area.isEmpty() ? drawn : rect; }
};

struct PlacedLine {
    const RowLine* line = nullptr;
    QString text;        // the whole text
    QString shown;       // one line: as drawn, shortened where it does not fit
    QStringList wrapped;  // a wrapped line with a most number of lines: its lines
    QRect rect;          // the line, as wide as the stack
    QRect textRect;      // one line: the text's own room
    int offset = 0;      // one line: how far the text sits below the line's top
    QList<RowPill> pills;
    QList<QRect> pillRects;
};

struct RowPlaces {
    QList<PlacedCell> cells;  // the leading cells, then the trailing ones
    QList<PlacedLine> lines;  // the stack, then the lines under the band
    QRect content;            // the row without the gap below it
};

RowPlaces placeRow(const RowColumns& columns, const QRect& row, const QModelIndex& index, RowMeasures& measures);

// A row's height without the gap below it, at `width`.
int rowContentHeight(const RowColumns& columns, int width, const QModelIndex& index, RowMeasures& measures);

// Where a cell is in `row`, from the description alone: the cells before it keep their
// room. `lead` picks the leading cells, else the trailing ones; `i` counts inward.
QRect cellRect(const RowColumns& columns, const QRect& row, bool lead, int i);

}  // namespace vantrel
