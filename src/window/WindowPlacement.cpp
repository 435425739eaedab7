/*
 * Shrinks the wanted size to the room inside the frame, then centres the framed result.
 */
#include "window/WindowPlacement.h"

#include <algorithm>

namespace vantrel {

// On 1920 x 1080 with the assumed frame, 1240 x 820 fits whole and starts at (340, 150).
QRect firstWindowPlacement(const QRect& available, const QMargins& frame, QSize wanted) {
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(0, 0));
    const QSize inside = wanted.expandedTo(QSize(0, 0)).boundedTo(room);
    const QSize outer = inside.grownBy(frame);
    const QPoint corner(available.left() + std::max(0, (available.width() - outer.width()) / 2),
                        available.top() + std::max(0, (available.height() - outer.height()) / 2));
    return {corner + QPoint(frame.left(), frame.top()), inside};
}

}  // namespace vantrel
