/*
 * Describes a confirmation row as data and hands it to the RowDelegate base, with no painting code
 * of its own. The path and size texts are read from the model's roles for a given index, while
 * fonts and paddings are fixed when the description is built.
 */
#include "cleanup/ui/ConfirmRowDelegate.h"

#include "engine/FindingsModel.h"
#include "kit/TextStyle.h"

#include <QFontMetrics>

namespace vantrel {

namespace {
constexpr int kPadX = 16;
constexpr int kPadY = 8;
constexpr int kGap = 10;  // between the path and the size

QFont rowFont() { return textFont(TextStyle::callout); }
}  // namespace

RowColumns confirmRowColumns() {
    RowColumns c;
    // The hairline takes the pixel under the padding.
    c.pad = QMargins(kPadX, kPadY, kPadX, kPadY + 1);
    c.align = RowAlign::centre;
    // Measured when called, not stored: 8 above and 8 below the text plus 1 for the hairline, so a
    // font 16 high gives 33.
    c.fixedHeight = [] { return kPadY + QFontMetrics(rowFont()).height() + kPadY + 1; };
    c.divider = RowColumns::Divider::inset;
    c.dividerColor = Theme::ink.opacity(0.1);
    c.dividerUnderLast = true;

    RowCell size;
    size.height = -1;
    size.gap = kGap;
    size.font = rowFont();
    size.align = Qt::AlignRight | Qt::AlignVCenter;
    size.look = [](const QModelIndex& index) {
        return textLook(index.data(FindingsModel::SizeTextRole).toString());
    };
    c.trail << size;

    RowLine path;
    path.text = roleText(FindingsModel::DisplayPathRole);
    path.font = rowFont();
    path.fit = RowLine::Fit::elideMiddle;
    path.band = true;
    c.lines << path;
    return c;
}

ConfirmRowDelegate::ConfirmRowDelegate(QAbstractItemView* view) : RowDelegate(confirmRowColumns(), view) {}

}  // namespace vantrel
