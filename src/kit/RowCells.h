#pragma once
#include "kit/RowColumns.h"

#include <QFont>
#include <functional>

namespace vantrel {

// Constructors of the common parts of a row description.

// A look that the description paints itself into the cell.
RowLook paintedLook(RowPainter paint);

// A cell of `width` × `height` whose look, on every row, is painted by `paint`.
RowCell paintedCell(int width, int height, int gap, RowPainter paint);

// A text column of `width` in `font`, placed by `align`, whose look comes from `look`
// (usually a textLook); it is as tall as the band.
RowCell textColumnCell(int width, int gap, QFont font, int align, std::function<RowLook(const QModelIndex&)> look);

// A line of secondary text under a row's title: the text under `role` in `font`, in the
// secondary colour, shortened in the middle (a path keeps its start and its name) and shown
// whole in a tip.
RowLine secondaryPathLine(int role, const QFont& font);

}  // namespace vantrel
