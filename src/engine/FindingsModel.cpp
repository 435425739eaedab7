/*
 * Turns findings into rows whose title, leading and trailing controls are worked out once in
 * setItems, so that data() reads them ready-made. A tick travels outward: setData passes the id
 * and the wanted value to the handler and leaves the row as it is; the new state shows when
 * setItems brings the finding back with it. Old and new rows are compared field by field, so that
 * a view can be told just what differs.
 */
#include "engine/FindingsModel.h"

#include "core/Format.h"
#include "engine/Texts.h"

namespace vantrel {

FindingsModel::FindingsModel(SelectHandler select, QObject* parent) : ListRows(parent), select_(std::move(select)) {}

void FindingsModel::setItems(const QList<Item>& items, const std::optional<QString>& deletingPath,
                             const QSet<QString>& deleting) {
    QList<Row> next;
    next.reserve(items.size());
    for (const Item& it : items)
        next << Row{it, itemTitle(it.path), rowLead(it, leadRule_), rowTrail(it.path, deletingPath, deleting)};
    // Rows are matched by id, so a finding that comes back under a new id is a new row even at the
    // same path.
    const auto key = [](const Row& r) { return r.item.id; };
    showRows(rows_, std::move(next), key, &FindingsModel::changedRoles);
}

QList<Item> FindingsModel::items() const {
    QList<Item> list;
    list.reserve(rows_.size());
    for (const Row& r : rows_) list << r.item;
    return list;
}

// A new size gives the empty list, which Qt takes as all roles; a new tick and a new trailing
// control together give just those two. A field that data() starts to show must be compared here
// too, or its change goes unannounced.
RowRoles FindingsModel::changedRoles(const Row& before, const Row& after) {
    const Item& a = before.item;
    const Item& b = after.item;
    return RoleChanges()
        .all(a.path != b.path || a.level != b.level || a.why != b.why || a.kb != b.kb || a.orphan != b.orphan ||
             a.noDelete != b.noDelete || a.inUse != b.inUse || before.title != after.title || before.lead != after.lead)
        .add(a.selected != b.selected, {Qt::CheckStateRole})
        .add(before.trail != after.trail, {TrailRole});
}

int FindingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    const Item& it = row.item;
    switch (role) {
    case Qt::DisplayRole: return row.title;
    case Qt::CheckStateRole:
        // An invalid value means no tick box at all; a locked box still answers, so it can be
        // drawn with its state.
        if (row.lead != RowLead::checkbox && row.lead != RowLead::lockedBox) return {};
        return it.selected ? Qt::Checked : Qt::Unchecked;
    case IdRole: return it.id;
    case PathRole: return it.path;
    case DisplayPathRole: return it.display();
    case ReasonRole: return it.why;
    case SizeTextRole: return fmt(it.kb);
    case LevelRole: return int(it.level);
    case OrphanRole: return it.orphan;
    case InUseRole: return it.inUse;
    case LeadRole: return int(row.lead);
    case TrailRole: return int(row.trail);
    default: return {};
    }
}

bool FindingsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
    const int state = value.toInt();
    // Qt::PartiallyChecked is refused: a finding is either chosen or not.
    if (state != Qt::Checked && state != Qt::Unchecked) return false;
    if (select_) select_(rows_[index.row()].item.id, state == Qt::Checked);
    return true;
}

Qt::ItemFlags FindingsModel::flags(const QModelIndex& index) const {
    if (!holds(index)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // A locked box lacks this flag, and setData tests it, so a tick there is refused before the
    // handler is asked.
    if (rows_[index.row()].lead == RowLead::checkbox) f |= Qt::ItemIsUserCheckable;
    return f;
}

QHash<int, QByteArray> FindingsModel::roleNames() const {
    return {{Qt::DisplayRole, "title"},
            {Qt::CheckStateRole, "checkState"},
            {IdRole, "id"},
            {PathRole, "path"},
            {DisplayPathRole, "displayPath"},
            {ReasonRole, "reason"},
            {SizeTextRole, "sizeText"},
            {LevelRole, "level"},
            {OrphanRole, "orphan"},
            {InUseRole, "inUse"},
            {LeadRole, "lead"},
            {TrailRole, "trail"}};
}

}  // namespace vantrel
