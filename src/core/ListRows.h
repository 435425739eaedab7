#pragma once
#include "core/RowChanges.h"

#include <QAbstractListModel>
#include <QList>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

namespace vantrel {

// What changed in a row kept from one list to the next, as the roles a view must read
// again: nothing when nothing it shows changed, an empty list when any role may have.
using RowRoles = std::optional<QList<int>>;

// Gathers a kept row's changed roles, one shown value at a time.
class RoleChanges {
public:
    // Adds `roles` when `differs`.
    RoleChanges& add(bool differs, std::initializer_list<int> roles);
    // Any role, when `differs`: what the row shows changed beyond named roles.
    RoleChanges& all(bool differs);
    // What was gathered: nothing, the roles, or an empty list for any role.
    operator RowRoles() const;

private:
    QList<int> roles_;
    bool all_ = false;
};

// A list model whose rows are always handed over as a whole new list, updated in place
// so that its views keep their scroll position, selection and current row across
// refreshes. Given a key per row, it tells the views the least they need: runs of rows
// removed, the kept rows' new order as a layout change (persistent indexes follow their
// rows), runs of rows inserted, and the kept rows whose data changed, in the roles that
// changed. A list that keeps none of the rows, or changes in more runs than are worth
// telling (RowChange), is told as a reset.
class ListRows : public QAbstractListModel {
    Q_OBJECT
protected:
    using QAbstractListModel::QAbstractListModel;

    // Puts `next` in place of `rows`. `keyOf(row)` is a row's identity (hashable, unique
    // in a list). `compare(before, after)` gives the roles in which a kept row changed; it
    // may take over into `after` what a row keeps of its former self (a cache). Every
    // kept row is replaced by its new self, changed or not.
    template <typename Row, typename KeyOf, typename Compare>
    void showRows(QList<Row>& rows, QList<Row> next, KeyOf keyOf, Compare compare);

    // Tells the views about the rows whose entry in `changes` holds roles, one signal per
    // run of neighbouring rows changed in the same roles.
    void tellChanged(const QList<RowRoles>& changes);

    // Whether `index` is a row of this list (views ask about other indexes too).
    bool holds(const QModelIndex& index) const;

private:
    // Moves the persistent indexes of rows [0, order.size()) to row order[row].
    void movePersistentRows(const QList<int>& order);

    template <typename Row>
    static QList<Row> permuted(QList<Row>& rows, const QList<int>& order) {
        QList<int> from(order.size());
        for (qsizetype i = 0; i < order.size(); ++i) from[order[i]] = int(i);
        QList<Row> out;
        out.reserve(rows.size());
        for (int i : std::as_const(from)) out.append(std::move(rows[i]));
        return out;
    }
};

template <typename Row, typename KeyOf, typename Compare>
void ListRows::showRows(QList<Row>& rows, QList<Row> next, KeyOf keyOf, Compare compare) {
    using Key = std::decay_t<decltype(keyOf(std::declval<const Row&>()))>;
    QList<Key> before, after;
    before.reserve(rows.size());
    after.reserve(next.size());
    for (const Row& r : std::as_const(rows)) before << keyOf(r);
    for (const Row& r : std::as_const(next)) after << keyOf(r);
    const RowChange change = rowChange(before, after);
    if (change.reset) {
        beginResetModel();
        rows = std::move(next);
        endResetModel();
        return;
    }
    // Each step leaves the rows as the views were told; the kept rows' new data comes
    // last, so that every signal before it speaks of rows the views already know.
    for (auto run = change.removed.crbegin(); run != change.removed.crend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        rows.remove(run->first, run->second - run->first + 1);
        endRemoveRows();
    }
    if (!change.order.isEmpty()) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        rows = permuted(rows, change.order);
        movePersistentRows(change.order);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    QList<bool> fresh(next.size(), false);
    for (const auto& [first, last] : change.inserted) {
        beginInsertRows({}, first, last);
        const qsizetype end = rows.size();
        for (int i = first; i <= last; ++i) {
            rows.append(std::move(next[i]));
            fresh[i] = true;
        }
        std::rotate(rows.begin() + first, rows.begin() + end, rows.end());
        endInsertRows();
    }
    QList<RowRoles> changes(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (fresh[i]) continue;
        changes[i] = compare(std::as_const(rows[i]), next[i]);
        rows[i] = std::move(next[i]);
    }
    tellChanged(changes);
}

}  // namespace vantrel
