/*
 * Drains a layout from the front, recursing into nested layouts.
 */
#include "kit/EmptyLayout.h"

#include <QLayout>
#include <QWidget>

namespace vantrel {

void emptyLayout(QLayout* layout, int keep) {
    while (layout->count() > keep) {
        QLayoutItem* old = layout->takeAt(0);
        if (QWidget* w = old->widget()) {
            w->hide();
            w->deleteLater();
        }
        if (QLayout* inner = old->layout()) emptyLayout(inner);
        // takeAt() passes ownership to the caller. A nested layout is its own item, so this
        // deletes it too, once emptied.
        delete old;
    }
}

}  // namespace vantrel
