#include "engine/FindingsModel.h"

#include "core/Format.h"
#include "engine/Texts.h"

namespace vantrel {

FindingsModel::FindingsModel(SelectHandler select, QObject* parent)
    : QAbstractListModel(parent), select_(std::move(select)) {}

void FindingsModel::setItems(const QList<Item>& items, const std::optional<QString>& deletingPath,
                             const QSet<QString>& deleting) {
    bool sameRows = items.size() == rows_.size();
    for (qsizetype i = 0; sameRows && i < items.size(); ++i) sameRows = items[i].id == rows_[i].item.id;

    QList<Row> next;
    next.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        // A row kept in place keeps its title while its path is the same.
        const QString title = sameRows && rows_[i].item.path == it.path ? rows_[i].title : itemTitle(it.path);
        next << Row{it, title, rowLead(it, leadRule_), rowTrail(it.path, deletingPath, deleting)};
    }
    if (!sameRows) {
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }

    QList<std::optional<QList<int>>> changes;
    changes.reserve(next.size());
    for (qsizetype i = 0; i < next.size(); ++i) changes << changedRoles(rows_[i], next[i]);
    rows_ = std::move(next);
    // One signal per run of neighbouring rows that changed in the same roles.
    for (qsizetype first = 0; first < changes.size();) {
        if (!changes[first]) {
            ++first;
            continue;
        }
        qsizetype last = first;
        while (last + 1 < changes.size() && changes[last + 1] == changes[first]) ++last;
        Q_EMIT dataChanged(index(int(first)), index(int(last)), *changes[first]);
        first = last + 1;
    }
}

QList<Item> FindingsModel::items() const {
    QList<Item> list;
    list.reserve(rows_.size());
    for (const Row& r : rows_) list << r.item;
    return list;
}

std::optional<QList<int>> FindingsModel::changedRoles(const Row& before, const Row& after) {
    const Item& a = before.item;
    const Item& b = after.item;
    if (a.path != b.path || a.level != b.level || a.why != b.why || a.kb != b.kb || a.orphan != b.orphan ||
        a.noDelete != b.noDelete || a.inUse != b.inUse || before.title != after.title || before.lead != after.lead)
        return QList<int>{};
    QList<int> roles;
    if (a.selected != b.selected) roles << Qt::CheckStateRole;
    if (before.trail != after.trail) roles << TrailRole;
    if (roles.isEmpty()) return std::nullopt;
    return roles;
}

bool FindingsModel::holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && !index.parent().isValid() && index.column() == 0 &&
           index.row() >= 0 && index.row() < rows_.size();
}

int FindingsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    const Item& it = row.item;
    switch (role) {
    case Qt::DisplayRole: return row.title;
    case Qt::CheckStateRole:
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
    if (state != Qt::Checked && state != Qt::Unchecked) return false;
    if (select_) select_(rows_[index.row()].item.id, state == Qt::Checked);
    return true;
}

Qt::ItemFlags FindingsModel::flags(const QModelIndex& index) const {
    if (!holds(index)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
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
