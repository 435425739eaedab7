#pragma once
#include "core/ListRows.h"
#include "duplicates/DupFile.h"

#include <QList>
#include <QSet>
#include <functional>

namespace vantrel {

// The duplicate groups as rows of one list, for a view that paints them: each group is a
// header row followed by one row per file, newest first. It holds a copy of what the model
// last showed and keeps no selection of its own: ticking a file row asks the handler given
// at construction, and the change comes back through setGroups(). While a trashing runs
// no row is enabled.
class DupRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // int(RowKind)
        PathRole,                     // a file row's full path
        DisplayPathRole,              // its "~/" form (Qt::DisplayRole too)
        HeaderTextRole,               // a header row's "n copies · each size"
        DateTextRole,                 // a file row's relative date
        KeepRole,                     // bool: the file stays (not selected)
        LastInGroupRole,              // bool: the group's last row
        GroupRole,                    // int: the group's index
    };
    enum class RowKind { header, file };

    // Called with the group's index and the file's index in it.
    using Toggle = std::function<void(int group, int file)>;
    explicit DupRowsModel(Toggle toggle, QObject* parent = nullptr);

    // Shows these groups with this selection, the rows updated in place (ListRows): a
    // file row is known by its path, a header by its group's newest file.
    void setGroups(const QList<DupGroup>& groups, const QSet<QString>& selected, bool processing);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        int group;         // the group's index
        int file;          // the file's index in it, -1 for the header
        DupFile shown;     // the file, or the group's newest for the header
        qsizetype copies;  // the group's number of files
        bool last;         // the group's last row
        bool selected;     // a file row's tick
        bool enabled;      // no trashing runs
    };
    static std::pair<bool, QString> keyOf(const Row& row);
    static RowRoles changedRoles(const Row& before, const Row& after);

    Toggle toggle_;
    QList<Row> rows_;
};

}  // namespace vantrel
