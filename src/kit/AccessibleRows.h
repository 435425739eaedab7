#pragma once
#include <QIdentityProxyModel>

class QAbstractItemView;

namespace vantrel {

// A list's model passed through unchanged, except that a screen reader asking for a row's
// text (Qt::AccessibleTextRole) hears what the view's row delegate says for that row,
// unless the model answers that itself. The kit's list views show their models through one.
class AccessibleRows : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit AccessibleRows(QAbstractItemView* view);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QAbstractItemView* view_;
};

}  // namespace vantrel
