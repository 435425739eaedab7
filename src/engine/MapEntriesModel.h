#pragma once
#include "storage/BasketItem.h"
#include "engine/Entry.h"
#include "engine/FileRowRoles.h"
#include "engine/Rule.h"

#include <QAbstractListModel>
#include <QList>
#include <optional>

namespace vantrel {

// The first children of the space map's folder (largest first) as rows of a list, with
// the roles of FileRow (name, path, size, folder, the covering rule's level and reason,
// what the basket button offers) and each row's share of the folder.
class MapEntriesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ShareRole = Qt::UserRole + 100,  // double: the entry's size over the folder's total
        RelocatableRole,                 // bool: the folder may be moved to an external drive
    };
    explicit MapEntriesModel(qsizetype maxRows, QObject* parent = nullptr);

    // Shows the first entries of this listing, with their shares of `total`. The rows of
    // the same entries (their identities, in the same order) are updated in place; other
    // entries replace them.
    void setEntries(const QList<Entry>& entries, qint64 total);
    // The basket that the rows' basket buttons follow; rows whose hold changes are told.
    void setBasket(const QList<BasketItem>& basket);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        Entry entry;
        std::optional<RuleMatch> rule;
        bool allowed;      // the path may enter the basket
        bool relocatable;  // canRelocate, examined once when the row appears
    };
    bool holds(const QModelIndex& index) const;

    qsizetype maxRows_;
    QList<Row> rows_;
    qint64 total_ = 1;
    QList<BasketItem> basket_;
};

}  // namespace vantrel
