#pragma once
#include "core/ListRows.h"
#include "engine/BigFile.h"
#include "engine/FileRowRoles.h"
#include "engine/Rule.h"
#include "storage/BasketItem.h"

#include <QList>
#include <optional>

namespace vantrel {

// The basket's entries as rows of a list (roles in FileRow), largest first; entries of
// equal size keep their basket order. The basket itself keeps its order: only the rows
// are sorted. Each row also tells whether a folder exists at its path now, looked at
// whenever the basket is shown again.
class BasketModel : public ListRows {
    Q_OBJECT
public:
    explicit BasketModel(QObject* parent = nullptr);

    // Shows this basket, its rows updated in place (ListRows): entries are known by
    // their paths.
    void setBasket(const QList<BasketItem>& basket);

    // The entries in the order of the rows.
    static QList<BasketItem> rowOrder(const QList<BasketItem>& basket);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        BasketItem item;
        QString name;
        QString displayPath;
        FileKind kind;
        std::optional<RuleMatch> rule;
        bool folder;
    };
    static Row rowOf(const BasketItem& item);
    static RowRoles changedRoles(const Row& before, const Row& after);

    QList<Row> rows_;
};

}  // namespace vantrel
