#include "duplicates/DupRowsModel.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "engine/Texts.h"

namespace vantrel {

DupRowsModel::DupRowsModel(Toggle toggle, QObject* parent) : QAbstractListModel(parent), toggle_(std::move(toggle)) {}

void DupRowsModel::setGroups(const QList<DupGroup>& groups, const QSet<QString>& selected, bool processing) {
    if (groups == groups_) {
        if (selected == selected_ && processing == processing_) return;
        selected_ = selected;
        processing_ = processing;
        if (!rows_.isEmpty()) Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1));
        return;
    }
    beginResetModel();
    groups_ = groups;
    selected_ = selected;
    processing_ = processing;
    rows_.clear();
    for (int g = 0; g < groups_.size(); ++g) {
        rows_.append({g, -1});
        for (int f = 0; f < groups_[g].files.size(); ++f) rows_.append({g, f});
    }
    endResetModel();
}

int DupRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

bool DupRowsModel::holds(const QModelIndex& index) const {
    return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() < rows_.size();
}

QVariant DupRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    const DupGroup& group = groups_[row.group];
    const bool last = row.file + 1 == group.files.size();
    if (role == KindRole) return int(row.file < 0 ? RowKind::header : RowKind::file);
    if (role == GroupRole) return row.group;
    if (role == LastInGroupRole) return last;
    if (row.file < 0) {
        if (role == HeaderTextRole || role == Qt::DisplayRole)
            return Vantrel::tr("%n bản · mỗi bản %1", nullptr, int(group.files.size())).arg(bytes(group.files.first().size));
        return {};
    }
    const DupFile& file = group.files[row.file];
    switch (role) {
    case Qt::DisplayRole:
    case DisplayPathRole: return displayPath(file.path);
    case PathRole: return file.path;
    case DateTextRole: return relDate(file.modified);
    case KeepRole: return !selected_.contains(file.path);
    case Qt::CheckStateRole: return selected_.contains(file.path) ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

bool DupRowsModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (!holds(index) || role != Qt::CheckStateRole || processing_) return false;
    const Row& row = rows_[index.row()];
    if (row.file < 0) return false;
    // Whatever the box asks for, the model decides (a group's last kept file stays).
    if (toggle_) toggle_(row.group, row.file);
    return true;
}

Qt::ItemFlags DupRowsModel::flags(const QModelIndex& index) const {
    if (!holds(index) || processing_) return Qt::NoItemFlags;
    if (rows_[index.row()].file < 0) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

QHash<int, QByteArray> DupRowsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{KindRole, "kind"},
                  {PathRole, "path"},
                  {DisplayPathRole, "displayPath"},
                  {HeaderTextRole, "headerText"},
                  {DateTextRole, "dateText"},
                  {KeepRole, "keep"},
                  {LastInGroupRole, "lastInGroup"},
                  {GroupRole, "group"}});
    return names;
}

}  // namespace vantrel
