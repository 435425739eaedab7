#pragma once
#include "core/ListRows.h"
#include "engine/Entry.h"
#include "engine/FileRowRoles.h"
#include "engine/Rule.h"
#include "storage/BasketItem.h"

#include <QList>
#include <optional>

namespace vantrel {

// The first children of the space map's folder (largest first) as rows of a list, with
// the roles of FileRow (name, path, size, folder, the covering rule's level and reason,
// what the basket button offers) and each row's share of the folder.
class MapEntriesModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        ShareRole = Qt::UserRole + 100,  // double: the entry's size over the folder's total
        RelocatableRole,                 // bool: the folder may be moved to an external drive
    };
    explicit MapEntriesModel(qsizetype maxRows, QObject* parent = nullptr);

    // Shows the first entries of this listing, with their shares of `total`, the rows
    // updated in place (ListRows): entries are known by their identities, new at every
    // listing.
    void setEntries(const QList<Entry>& entries, qint64 total);
    // The basket that the rows' basket buttons follow; rows whose hold changes are told.
    void setBasket(const QList<BasketItem>& basket);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // What a row shows that follows from its path, worked out when first asked for.
    struct Facts {
        std::optional<RuleMatch> rule;
        bool allowed;      // the path may enter the basket, as the listing found
    };
    struct Row {
        Entry entry;
        double share;  // of the folder's total
        mutable std::optional<Facts> facts;
    };
    const Facts& facts(const Row& row) const;
    // What changed in a row; `after` keeps the facts of a row whose path is the same.
    static RowRoles changedRoles(const Row& before, Row& after);

    qsizetype maxRows_;
    QList<Row> rows_;
    QList<BasketItem> basket_;
};

}  // namespace vantrel
