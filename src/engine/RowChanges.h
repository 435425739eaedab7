#pragma once
#include <QList>

namespace vantrel {

// How a list model's rows, known by their keys, went from one list to the next, so that
// the model can tell its views the least they need: nothing moved, a few runs of rows
// went, a few runs came, or (anything else, or too many runs to be worth telling one by
// one) the list was replaced.
struct RowChange {
    enum Kind { same, removed, inserted, replaced };
    Kind kind = replaced;
    // Runs of rows [first, last], ascending: rows of the old list for `removed`, rows of
    // the new list for `inserted`.
    QList<std::pair<int, int>> runs;
};

template <typename Key>
RowChange rowChange(const QList<Key>& before, const QList<Key>& after, int maxRuns = 8) {
    if (before == after) return {RowChange::same, {}};
    const bool shrinks = after.size() < before.size();
    const QList<Key>& longer = shrinks ? before : after;
    const QList<Key>& shorter = shrinks ? after : before;
    // The shorter list must be the longer one with some rows left out, in the same order.
    RowChange change{shrinks ? RowChange::removed : RowChange::inserted, {}};
    qsizetype j = 0;
    for (qsizetype i = 0; i < longer.size(); ++i) {
        if (j < shorter.size() && longer[i] == shorter[j]) {
            ++j;
            continue;
        }
        if (!change.runs.isEmpty() && change.runs.last().second == int(i) - 1)
            change.runs.last().second = int(i);
        else if (change.runs.size() == maxRuns)
            return {};
        else
            change.runs.append({int(i), int(i)});
    }
    if (j != shorter.size()) return {};
    return change;
}

}  // namespace vantrel
