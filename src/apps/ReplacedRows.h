#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <algorithm>

namespace vantrel {

// A list model for a view that paints its rows, whose rows are always handed over as a
// whole list: a list of the same rows (by identity, in the same order) updates them in
// place, so the view keeps its scroll position and selection; any other list replaces
// them.
class ReplacedRows : public QAbstractListModel {
    Q_OBJECT
protected:
    using QAbstractListModel::QAbstractListModel;

    // Puts `next` in place of `rows`; `sameRow` tells whether two rows are the same one.
    template <typename T, typename SameRow>
    void replaceRows(QList<T>& rows, const QList<T>& next, SameRow sameRow) {
        const bool inPlace =
            next.size() == rows.size() && std::equal(next.begin(), next.end(), rows.begin(), sameRow);
        if (inPlace) {
            rows = next;
            if (!rows.isEmpty()) Q_EMIT dataChanged(index(0), index(int(rows.size()) - 1));
            return;
        }
        beginResetModel();
        rows = next;
        endResetModel();
    }

    // A row's size, or "Chưa đo đầy đủ" when it could not be measured whole.
    static QString sizeText(qint64 kb, bool measured);
};

}  // namespace vantrel
