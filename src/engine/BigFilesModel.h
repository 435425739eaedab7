#pragma once
#include "core/ListRows.h"
#include "engine/BasketEdits.h"
#include "engine/BigFile.h"
#include "engine/FileRowRoles.h"
#include "engine/Rule.h"
#include "storage/BasketItem.h"

#include <QList>
#include <QUuid>
#include <functional>
#include <optional>

namespace vantrel {

// The large files on show as rows of a list (roles in FileRow), for a view that paints
// them. It holds a copy of the files the engine model last showed and never keeps a
// selection of its own: ticking a row asks the handler given at construction, and the
// change comes back through setFiles(). What a row shows beyond the file itself (its
// rule, kind, advice, whether it may enter the basket) is worked out when first asked
// for, so that a list of many thousand files is replaced at once.
class BigFilesModel : public ListRows {
    Q_OBJECT
public:
    // Called with a row's id and the value its tick box asks for.
    using SelectHandler = std::function<void(const QUuid& id, bool on)>;
    explicit BigFilesModel(SelectHandler select, QObject* parent = nullptr);

    // Shows these files, in this order, the rows updated in place (ListRows): files are
    // known by their ids.
    void setFiles(const QList<BigFile>& files);
    // The basket that the rows' basket buttons follow; rows whose hold changes are told.
    void setBasket(const QList<BasketItem>& basket);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // What a row shows that follows from its path alone.
    struct Facts {
        QString name;
        QString displayPath;
        FileKind kind;
        std::optional<RuleMatch> rule;
        bool locked;   // a never rule covers the path
        bool allowed;  // the path may enter the basket
    };
    struct Row {
        BigFile file;
        mutable std::optional<Facts> facts;
    };
    const Facts& facts(const Row& row) const;
    // What changed in a row; `after` keeps the facts of a row whose path is the same.
    static RowRoles changedRoles(const Row& before, Row& after);

    SelectHandler select_;
    QList<Row> rows_;
    QList<BasketItem> basket_;
};

}  // namespace vantrel
