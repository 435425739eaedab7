/*
 * Fills in the common parts of a row description in one call each; the fields not assigned here
 * keep the defaults of their structs.
 */
#include "kit/RowCells.h"

namespace vantrel {

RowLook paintedLook(RowPainter paint) {
    RowLook look;
    look.kind = RowLook::Kind::custom;
    look.paint = std::move(paint);
    return look;
}

RowCell paintedCell(int width, int height, int gap, RowPainter paint) {
    RowCell cell;
    cell.width = width;
    cell.height = height;
    cell.gap = gap;
    // The painter is kept in the closure and copied into a new look on each call, as the cell is
    // asked again for every row.
    cell.look = [paint = std::move(paint)](const QModelIndex&) { return paintedLook(paint); };
    return cell;
}

RowCell textColumnCell(int width, int gap, QFont font, int align, std::function<RowLook(const QModelIndex&)> look) {
    RowCell cell;
    cell.width = width;
    // -1 is the band's height, so `align` places the text within the whole band.
    cell.height = -1;
    cell.gap = gap;
    cell.font = std::move(font);
    cell.align = align;
    cell.look = std::move(look);
    return cell;
}

RowLine secondaryPathLine(int role, const QFont& font) {
    RowLine line;
    line.text = roleText(role);
    line.font = font;
    line.color = Theme::secondary;
    line.fit = RowLine::Fit::elideMiddle;
    line.tip = true;
    return line;
}

}  // namespace vantrel
