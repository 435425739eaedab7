#include "optimizer/LoginRowsModel.h"

#include "core/Home.h"

namespace vantrel {

LoginRowsModel::LoginRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void LoginRowsModel::setItems(const QList<LoginItem>& items) {
    auto same = [](const LoginItem& a, const LoginItem& b) {
        return a.file == b.file && a.name == b.name && a.path == b.path && a.icon == b.icon;
    };
    if (std::equal(items.begin(), items.end(), items_.begin(), items_.end(), same)) {
        items_ = items;  // the new ids: an action names the item of the last load
        return;
    }
    beginResetModel();
    items_ = items;
    endResetModel();
}

const LoginItem* LoginRowsModel::itemAt(int row) const {
    return row >= 0 && row < items_.size() ? &items_[row] : nullptr;
}

int LoginRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(items_.size()); }

QVariant LoginRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() >= items_.size())
        return {};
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
