/*
 * Shows a view's tooltip at the pointer, or hides it and ignores the event when the text is empty.
 */
#include "kit/RowTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace vantrel {

bool showRowTip(QHelpEvent* event, QAbstractItemView* view, const QString& tip, const QRect& over) {
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport(), over);
    return true;
}

}  // namespace vantrel
