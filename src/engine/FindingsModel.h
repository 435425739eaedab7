#pragma once
#include "core/ListRows.h"
#include "engine/FindingRow.h"
#include "engine/Item.h"

#include <QList>
#include <QSet>
#include <QUuid>
#include <functional>
#include <optional>

namespace vantrel {

// Findings as rows of a list, for a view that paints them. It holds a copy of what the
// engine model last showed and never keeps a selection of its own: ticking a row asks
// the handler given at construction, and the change comes back through setItems(). The
// rule for the rows' leading controls is the clean page's unless set otherwise.
class FindingsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        // Qt::DisplayRole: the finding's title. Qt::CheckStateRole: Checked or Unchecked,
        // only on rows that have a tick box (one that cannot be ticked included).
        IdRole = Qt::UserRole + 1,  // QUuid
        PathRole,                   // the full path
        DisplayPathRole,            // the path in "~/" form
        ReasonRole,                 // why it is listed
        SizeTextRole,               // its size, formatted
        LevelRole,                  // int(Level)
        OrphanRole,                 // bool: data of no installed application
        InUseRole,                  // bool: a temporary folder in use
        LeadRole,                   // int(RowLead)
        TrailRole,                  // int(RowTrail)
    };

    // Called with a row's id and the value its tick box asks for.
    using SelectHandler = std::function<void(const QUuid& id, bool on)>;
    explicit FindingsModel(SelectHandler select, QObject* parent = nullptr);

    // Shows these findings, in this order, while `deletingPath` is being removed and
    // `deleting` wait; the rows are updated in place (ListRows): findings are known by
    // their ids.
    void setItems(const QList<Item>& items, const std::optional<QString>& deletingPath, const QSet<QString>& deleting);
    // The rule for the leading controls of the rows set from now on.
    void setLeadRule(LeadRule rule) { leadRule_ = rule; }
    QList<Item> items() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        Item item;
        QString title;
        RowLead lead;
        RowTrail trail;
    };
    // The roles of `after` that differ from `before`: none when nothing shown changed,
    // an empty list when more than the tick or the trailing control changed.
    static RowRoles changedRoles(const Row& before, const Row& after);

    SelectHandler select_;
    LeadRule leadRule_ = LeadRule::cleanPage;
    QList<Row> rows_;
};

}  // namespace vantrel
