/*
 * Keeps a copy of the unresponsive applications and answers a view's questions about it by role.
 * setApps passes the new list to showRows with a key and a comparison; data and appAt then read
 * what apps_ holds.
 */
#include "optimizer/HungRowsModel.h"

#include "core/Tr.h"

#include <QFileInfo>

namespace vantrel {

HungRowsModel::HungRowsModel(QObject* parent) : ListRows(parent) {}

void HungRowsModel::setApps(const QList<HungApp>& apps) {
    // The start time keeps a reused process id from passing for the earlier application.
    const auto key = [](const HungApp& a) { return std::pair(a.id, a.startTime); };
    showRows(apps_, apps, key, [](const HungApp& a, const HungApp& b) -> RowRoles {
        // The id needs no comparison, being part of the key; a new name or path marks all roles as
        // changed.
        return RoleChanges().all(a.name != b.name || a.path != b.path);
    });
}

// The pointer leads into apps_ and must not outlive the next setApps.
const HungApp* HungRowsModel::appAt(int row) const { return row >= 0 && row < apps_.size() ? &apps_[row] : nullptr; }

int HungRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(apps_.size()); }

QVariant HungRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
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
