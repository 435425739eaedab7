/*
 * Holds the non-template half of the in-place list update: it gathers changed roles, turns per-row
 * changes into dataChanged runs and carries persistent indexes through a reorder. showRows() in
 * the header drives the last two.
 */
#include "core/ListRows.h"

namespace vantrel {

RoleChanges& RoleChanges::add(bool differs, std::initializer_list<int> roles) {
    if (!differs) return *this;
    for (int role : roles)
        if (!roles_.contains(role)) roles_ << role;
    return *this;
}

RoleChanges& RoleChanges::all(bool differs) {
    all_ = all_ || differs;
    return *this;
}

RoleChanges::operator RowRoles() const {
    // Tested first, since an empty role list, which views read as every role, covers any named
    // ones.
    if (all_) return QList<int>{};
    if (roles_.isEmpty()) return std::nullopt;
    return roles_;
}

void ListRows::tellChanged(const QList<RowRoles>& changes) {
    for (qsizetype first = 0; first < changes.size();) {
        if (!changes[first]) {
            ++first;
            continue;
        }
        // Rows with changes {A, A, none, A} give two signals: rows 0 to 1, then row 3.
        qsizetype last = first;
        while (last + 1 < changes.size() && changes[last + 1] == changes[first]) ++last;
        Q_EMIT dataChanged(index(int(first)), index(int(last)), *changes[first]);
        first = last + 1;
    }
}

bool ListRows::holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && !index.parent().isValid() && index.column() == 0 &&
           index.row() >= 0 && index.row() < rowCount();
}

void ListRows::movePersistentRows(const QList<int>& order) {
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from) {
        // `order` maps old row to new: with {2, 0, 1}, an index on row 0 moves to row 2.
        const bool ours = i.row() >= 0 && i.row() < order.size();
        to << (ours ? createIndex(order[i.row()], i.column()) : QModelIndex());
    }
    changePersistentIndexList(from, to);
}

}  // namespace vantrel
