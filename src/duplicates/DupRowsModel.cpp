/*
 * Flattens duplicate groups into one list and answers a view's questions about it. setGroups()
 * builds a complete new list of rows, and keyOf() and changedRoles() tell the shared list code
 * which old row a new one continues and what to repaint. A tick travels the other way: setData()
 * only passes two indexes to the handler, and the row changes once setGroups() is called again
 * with the new selection.
 */
#include "duplicates/DupRowsModel.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "core/RelativeDate.h"

namespace vantrel {

DupRowsModel::DupRowsModel(Toggle toggle, QObject* parent) : ListRows(parent), toggle_(std::move(toggle)) {}

void DupRowsModel::setGroups(const QList<DupGroup>& groups, const QSet<QString>& selected, bool processing) {
    QList<Row> next;
    for (int g = 0; g < groups.size(); ++g) {
        const QList<DupFile>& files = groups[g].files;
        // An empty group has no first file for a header to show. The counter g still advances past
        // it, so a row's group stays an index into the caller's list.
        if (files.isEmpty()) continue;
        next.append({g, -1, files.first(), files.size(), false, false, !processing});
        for (int f = 0; f < files.size(); ++f)
            next.append(
                {g, f, files[f], files.size(), f + 1 == files.size(), selected.contains(files[f].path), !processing});
    }
    showRows(rows_, std::move(next), &DupRowsModel::keyOf, &DupRowsModel::changedRoles);
}

// A header carries its first file's path, so the path alone would give two rows the same key; the
// bool tells them apart.
std::pair<bool, QString> DupRowsModel::keyOf(const Row& row) { return {row.file >= 0, row.shown.path}; }

// Compares two rows with the same key, so the path and the row kind need no check here. A new role
// in data() needs its source field compared here too, or the view keeps painting the old value.
RowRoles DupRowsModel::changedRoles(const Row& before, const Row& after) {
    const bool header = after.file < 0;
    return RoleChanges()
        .all(before.enabled != after.enabled)  // the flags of every row
        .add(header && (before.copies != after.copies || before.shown.size != after.shown.size),
             {Qt::DisplayRole, HeaderTextRole})
        .add(before.shown.modified != after.shown.modified, {DateTextRole})
        .add(before.selected != after.selected, {Qt::CheckStateRole, KeepRole})
        .add(before.last != after.last, {LastInGroupRole})
        .add(before.group != after.group, {GroupRole});
}

int DupRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant DupRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    if (role == KindRole) return int(row.file < 0 ? RowKind::header : RowKind::file);
    if (role == GroupRole) return row.group;
    if (role == LastInGroupRole) return row.last;
    if (row.file < 0) {
        if (role == HeaderTextRole || role == Qt::DisplayRole)
            return Vantrel::tr("%n bản · mỗi bản %1", nullptr, int(row.copies)).arg(bytes(row.shown.size));
        return {};
    }
    const DupFile& file = row.shown;
    switch (role) {
    case Qt::DisplayRole:
    case DisplayPathRole: return displayPath(file.path);
    case PathRole: return file.path;
    case DateTextRole: return relDate(file.modified);
    case KeepRole: return !row.selected;
    case Qt::CheckStateRole: return row.selected ? Qt::Checked : Qt::Unchecked;
    default: return {};
    }
}

// True means the request was passed on, not that the tick changed: the handler may refuse it.
bool DupRowsModel::setData(const QModelIndex& index, const QVariant&, int role) {
    if (!holds(index) || role != Qt::CheckStateRole) return false;
    const Row& row = rows_[index.row()];
    if (row.file < 0 || !row.enabled) return false;
    // Whatever the box asks for, the model decides (a group's last kept file stays).
    if (toggle_) toggle_(row.group, row.file);
    return true;
}

Qt::ItemFlags DupRowsModel::flags(const QModelIndex& index) const {
    if (!holds(index) || !rows_[index.row()].enabled) return Qt::NoItemFlags;
    // A header is enabled along with its files but offers no checkbox.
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
