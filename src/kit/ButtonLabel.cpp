/*
 * Measures and paints a button's symbol and title. paint() takes the padding off size() to centre
 * the row, then advances by the same icon side and gap, so a change to the widths in one must be
 * matched in the other.
 */
#include "kit/ButtonLabel.h"

#include "kit/InkExtent.h"
#include "kit/Symbols.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace vantrel {

namespace {
constexpr int kGap = 6;
int iconSide(const QFontMetrics& fm) { return fm.ascent() + 1; }
}  // namespace

QSize ButtonLabel::size() const {
    const QFontMetrics fm(font);
    int width = 0;
    int height = title.isEmpty() ? fm.height() : std::max(fm.height(), inkExtent(font, title).height());
    if (icon) {
        width += iconSide(fm);
        height = std::max(height, iconSide(fm));
    }
    if (!title.isEmpty()) width += (icon ? kGap : 0) + fm.horizontalAdvance(title);
    // For example, a symbol 13 across, a title 40 wide and a padX of 10 give 13 + 6 + 40 + 20 =
    // 79.
    return {width + 2 * padX, height + 2 * padY};
}

void ButtonLabel::paint(QPainter& p, const QRect& bounds, const QColor& color) const {
    const QFontMetrics fm(font);
    const QSize inner = size() - QSize(2 * padX, 2 * padY);
    int x = bounds.x() + (bounds.width() - inner.width()) / 2;
    const int cy = bounds.y() + bounds.height() / 2;
    if (icon) {
        const int side = iconSide(fm);
        paintSymbol(p, QRectF(x, cy - side / 2.0, side, side), *icon, color);
        x += side + (title.isEmpty() ? 0 : kGap);
    }
    if (!title.isEmpty()) {
        p.setFont(font);
        p.setPen(color);
        // Elided only when the button is narrower than its natural size.
        const int room = bounds.right() + 1 - padX - x;
        const int needed = fm.horizontalAdvance(title);
        const QString shown = needed <= room ? title : fm.elidedText(title, Qt::ElideRight, std::max(0, room));
        // The ink (marks above capitals included) centred in the button.
        const InkExtent ink = inkExtent(font, shown);
        // drawText() takes the baseline, not the top, so ink.above is added to the top of the
        // centred ink. In a button 30 high, ink 12 high with 10 above the baseline gives 9 + 10 =
        // 19.
        const int baseline = bounds.y() + (bounds.height() - ink.height()) / 2 + ink.above;
        p.drawText(QPoint(x, baseline), shown);
    }
}

}  // namespace vantrel
