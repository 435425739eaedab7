#pragma once
#include "storage/BasketItem.h"
#include "engine/BigFile.h"
#include "engine/FileRowRoles.h"
#include "engine/Rule.h"

#include <QAbstractListModel>
#include <QList>
#include <optional>

namespace vantrel {

// The basket's entries as rows of a list (roles in FileRow), largest first; entries of
// equal size keep their basket order. The basket itself keeps its order: only the rows
// are sorted. Each row also tells whether a folder exists at its path now, looked at
// whenever the basket is shown again.
class BasketModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit BasketModel(QObject* parent = nullptr);

    // Shows this basket. Rows of entries still there in the same order are updated in
    // place (only the roles that changed); a few runs of entries gone or come are removed
    // or inserted; anything else replaces the list.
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
    bool holds(const QModelIndex& index) const;

    QList<Row> rows_;
};

}  // namespace vantrel
