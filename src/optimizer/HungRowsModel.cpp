#include "optimizer/HungRowsModel.h"

#include "core/Tr.h"

#include <QFileInfo>

namespace vantrel {

HungRowsModel::HungRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void HungRowsModel::setApps(const QList<HungApp>& apps) {
    auto same = [](const HungApp& a, const HungApp& b) {
        return a.id == b.id && a.startTime == b.startTime && a.name == b.name && a.path == b.path;
    };
    if (std::equal(apps.begin(), apps.end(), apps_.begin(), apps_.end(), same)) return;
    beginResetModel();
    apps_ = apps;
    endResetModel();
}

const HungApp* HungRowsModel::appAt(int row) const { return row >= 0 && row < apps_.size() ? &apps_[row] : nullptr; }

int HungRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(apps_.size()); }

QVariant HungRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() >= apps_.size()) return {};
    const HungApp& app = apps_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return app.name;
    case PidRole: return app.id;
    case DetailRole: return Vantrel::tr("PID %1 · không phản hồi").arg(app.id);
    // Icon themes name an application's icon after its program, as its launcher does.
    case IconRole: return app.path.isEmpty() ? QString() : QFileInfo(app.path).fileName();
    default: return {};
    }
}

QHash<int, QByteArray> HungRowsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{NameRole, "name"}, {PidRole, "pid"}, {DetailRole, "detail"}, {IconRole, "icon"}});
    return names;
}

}  // namespace vantrel
