/*
 * Holds the login items a view shows and answers for them by role. setItems gives showRows the new
 * list, keyed by entry file, so a reload can keep its rows although the ids differ; itemAt hands
 * back the whole item, id included.
 */
#include "optimizer/LoginRowsModel.h"

#include "core/Home.h"

namespace vantrel {

LoginRowsModel::LoginRowsModel(QObject* parent) : ListRows(parent) {}

void LoginRowsModel::setItems(const QList<LoginItem>& items) {
    // Every item takes its new id: an action names the item of the last load.
    const auto key = [](const LoginItem& i) { return i.file; };
    showRows(items_, items, key, [](const LoginItem& a, const LoginItem& b) -> RowRoles {
        // The id is left out because no role shows it; comparing it would mark every row as
        // changed at each load.
        return RoleChanges().all(a.name != b.name || a.path != b.path || a.icon != b.icon);
    });
}

const LoginItem* LoginRowsModel::itemAt(int row) const {
    // Points into items_, so a caller that needs the item after another setItems must copy it.
    return row >= 0 && row < items_.size() ? &items_[row] : nullptr;
}

int LoginRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(items_.size()); }

QVariant LoginRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const LoginItem& item = items_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return item.name;
    case DisplayPathRole: return displayPath(item.path);
    case IconRole: return item.icon;
    default: return {};
    }
}

QHash<int, QByteArray> LoginRowsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{NameRole, "name"}, {DisplayPathRole, "displayPath"}, {IconRole, "icon"}});
    return names;
}

}  // namespace vantrel
