/*
 * Fills in the spoken text of a row from the view's delegate when the source model leaves that
 * role empty.
 */
#include "kit/AccessibleRows.h"

#include "kit/RowDelegate.h"

#include <QAbstractItemView>

namespace vantrel {

AccessibleRows::AccessibleRows(QAbstractItemView* view) : QIdentityProxyModel(view), view_(view) {}

QVariant AccessibleRows::data(const QModelIndex& index, int role) const {
    QVariant value = QIdentityProxyModel::data(index, role);
    if (role != Qt::AccessibleTextRole || !index.isValid() || !value.toString().isEmpty()) return value;
    // With a delegate of another class the cast gives null, and the model's own empty value is
    // returned.
    if (const auto* rows = qobject_cast<const RowDelegate*>(view_->itemDelegateForIndex(index))) {
        const QString text = rows->accessibleText(index);
        if (!text.isEmpty()) return text;
    }
    return value;
}

}  // namespace vantrel
