#pragma once
#include "apps/AppInfo.h"
#include "core/ListRows.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace vantrel {

// The application list as rows for a view that paints them: one row per application,
// and on the vendor tab a header row before each vendor's applications (the largest
// vendors first). It holds a copy of what the applications model last showed; a click
// on a row is the view's to hand to the model.
class AppRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // int(RowKind)
        PathRole,                     // an application's path (its identity)
        IconNameRole,                 // its launcher entry's icon: a theme name or a file
        InstallRole,                  // what installed it ("" for none)
        ExternalRole,                 // "Ổ NGOÀI · VOLUME" on another drive, else ""
        UnusedRole,                   // bool: not opened for more than 180 days
        LastUsedRole,                 // "Mở cuối: …"
        DetailRole,                   // what installed it, then "Mở cuối: …"
        SizeTextRole,                 // its size, or "Chưa đo đầy đủ"
        MeasuredRole,                 // bool: its size is complete
        HighlightRole,                // bool: it is the selected application
        HeaderValueRole,              // a header's "n app · size"
    };
    enum class RowKind { app, header };

    explicit AppRowsModel(QObject* parent = nullptr);

    // Shows `visible` flat, or grouped by vendor, with `selectedID` highlighted; `now`
    // decides the long-disuse badge. The rows are updated in place (ListRows): an
    // application is known by its path, a header by its vendor.
    void setApps(const QList<AppInfo>& visible, bool byVendor, const std::optional<QString>& selectedID,
                 const QDateTime& now);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        RowKind kind;
        AppInfo app;             // an application row's
        QString key;             // a header's vendor
        int count = 0;           // a header's number of applications
        qint64 kb = 0;           // a header's total
        bool highlight = false;  // the selected application
        bool unused = false;     // long unused
    };
    static std::pair<int, QString> keyOf(const Row& row);
    static RowRoles changedRoles(const Row& before, const Row& after);

    QList<Row> rows_;
};

}  // namespace vantrel
