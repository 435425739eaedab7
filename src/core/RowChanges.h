#pragma once
#include <QHash>
#include <QList>
#include <algorithm>
#include <utility>

namespace vantrel {

// How a list's rows, known by their keys, went from one list to the next, in the steps a
// list model tells its views: runs of rows removed, then the rows kept put in their new
// order, then runs of rows inserted. A list that keeps none of the old rows, keys that are
// not unique, or more runs than are worth telling one by one make a reset instead.
struct RowChange {
    // Runs of rows removed or inserted told one by one at most; more make a reset.
    static constexpr int maxRuns = 8;

    bool reset = false;
    // Runs of rows [first, last] of the old list, ascending.
    QList<std::pair<int, int>> removed;
    // The rows kept, in their old order: the place each takes among the kept rows of the
    // new list. Empty when they keep their order.
    QList<int> order;
    // Runs of rows [first, last] of the new list, ascending.
    QList<std::pair<int, int>> inserted;

    static RowChange replaced() {
        RowChange change;
        change.reset = true;
        return change;
    }
};

namespace rowchange {
// Adds row `i` to `runs`, extending the last run when `i` follows it.
inline void addToRuns(QList<std::pair<int, int>>& runs, int i) {
    if (!runs.isEmpty() && runs.last().second == i - 1)
        runs.last().second = i;
    else
        runs.append({i, i});
}

// The places of `places` (distinct numbers) in their ascending order; empty when they
// already ascend.
inline QList<int> ranks(const QList<int>& places) {
    if (std::is_sorted(places.begin(), places.end())) return {};
    QList<int> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    QList<int> out;
    out.reserve(places.size());
    for (int p : places) out << int(std::lower_bound(sorted.begin(), sorted.end(), p) - sorted.begin());
    return out;
}
}  // namespace rowchange

template <typename Key>
RowChange rowChange(const QList<Key>& before, const QList<Key>& after, int maxRuns = RowChange::maxRuns) {
    RowChange change;
    if (before == after) return change;
    QHash<Key, int> place;
    place.reserve(after.size());
    for (qsizetype j = 0; j < after.size(); ++j) {
        if (place.contains(after[j])) return RowChange::replaced();  // a key twice in the new list
        place.insert(after[j], int(j));
    }

    QList<bool> kept(after.size(), false);
    QList<int> keptPlaces;  // the kept rows' places in the new list, in their old order
    for (qsizetype i = 0; i < before.size(); ++i) {
        const auto found = place.constFind(before[i]);
        if (found == place.cend()) {
            rowchange::addToRuns(change.removed, int(i));
        } else if (kept[*found]) {
            return RowChange::replaced();  // a key twice in the old list
        } else {
            kept[*found] = true;
            keptPlaces << *found;
        }
    }
    if (keptPlaces.isEmpty() && !before.isEmpty() && !after.isEmpty()) return RowChange::replaced();
    for (qsizetype j = 0; j < after.size(); ++j)
        if (!kept[j]) rowchange::addToRuns(change.inserted, int(j));
    if (change.removed.size() + change.inserted.size() > maxRuns) return RowChange::replaced();
    change.order = rowchange::ranks(keptPlaces);
    return change;
}

}  // namespace vantrel
