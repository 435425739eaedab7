/*
 * Turns a folder's listing into a capped list of rows and answers the view's role queries from
 * them. setEntries builds new rows and hands them to ListRows with the entry id as key and
 * changedRoles as the comparison; setBasket keeps the rows and reports those whose hold differs. A
 * row's rule and basket permission are cached at first request, while its hold is worked out from
 * basket_ at every query.
 */
#include "engine/MapEntriesModel.h"

#include "core/Format.h"
#include "engine/BasketEdits.h"

#include <algorithm>

namespace vantrel {

MapEntriesModel::MapEntriesModel(qsizetype maxRows, QObject* parent) : ListRows(parent), maxRows_(maxRows) {}

void MapEntriesModel::setEntries(const QList<Entry>& entries, qint64 total) {
    // A total of 0 or less counts as 1, so the share's division is always defined. An entry of 50
    // KB in a total of 200 gets the share 0.25.
    total = std::max<qint64>(total, 1);
    QList<Row> next;
    next.reserve(std::min(entries.size(), maxRows_));
    for (const Entry& e : entries.mid(0, std::min(entries.size(), maxRows_)))
        next << Row{e, double(e.kb) / double(total), std::nullopt};
    const auto key = [](const Row& r) { return r.entry.id; };
    showRows(rows_, std::move(next), key, &MapEntriesModel::changedRoles);
}

RowRoles MapEntriesModel::changedRoles(const Row& before, Row& after) {
    const Entry& a = before.entry;
    const Entry& b = after.entry;
    if (a.path == b.path) after.facts = before.facts;
    // A share can change while the size stays: 50 KB of a total of 200, then of 400, goes from
    // 0.25 to 0.125, and ShareRole alone is reported.
    return RoleChanges()
        .all(a.path != b.path || a.name != b.name || a.isDir != b.isDir || a.relocatable != b.relocatable ||
             a.basketable != b.basketable)
        .add(a.kb != b.kb, {FileRow::KbRole, FileRow::SizeTextRole, ShareRole})
        .add(before.share != after.share, {ShareRole});
}

void MapEntriesModel::setBasket(const QList<BasketItem>& basket) {
    // The new basket must be in place before tellChanged, because data() reads basket_ when a view
    // asks again; the old one is kept for comparing holds.
    const QList<BasketItem> before = std::exchange(basket_, basket);
    QList<RowRoles> moved(rows_.size());
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QString& path = rows_[i].entry.path;
        if (basketHold(before, path) != basketHold(basket_, path))
            moved[i] = QList<int>{FileRow::BasketRole, FileRow::BasketCoverRole};
    }
    tellChanged(moved);
}

// Filled from a const method, hence the mutable field. Listing many rows costs no rule lookup
// until a level, advice or basket role is asked for.
const MapEntriesModel::Facts& MapEntriesModel::facts(const Row& row) const {
    if (!row.facts) {
        const Entry& e = row.entry;
        row.facts = Facts{ruleFor(e.path), e.basketable};
    }
    return *row.facts;
}

int MapEntriesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant MapEntriesModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return row.entry.name;
    case FileRow::IdRole: return row.entry.id;
    case FileRow::PathRole: return row.entry.path;
    case FileRow::SizeTextRole: return fmt(row.entry.kb);
    case FileRow::KbRole: return row.entry.kb;
    case FileRow::FolderRole: return row.entry.isDir;
    case FileRow::LevelRole:
        // A path that no rule covers gives an invalid QVariant, not a level number.
        if (const auto& rule = facts(row).rule) return int(rule->level);
        return {};
    case FileRow::AdviceRole:
        if (const auto& rule = facts(row).rule) return rule->why;
        return {};
    case FileRow::BasketRole: return int(basketMark(facts(row).allowed, basketHold(basket_, row.entry.path)));
    case FileRow::BasketCoverRole: return basketHold(basket_, row.entry.path).by;
    case ShareRole: return row.share;
    case RelocatableRole: return row.entry.relocatable;
    default: return {};
    }
}

Qt::ItemFlags MapEntriesModel::flags(const QModelIndex& index) const {
    if (!holds(index)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> MapEntriesModel::roleNames() const {
    return {{Qt::DisplayRole, "name"},
            {FileRow::IdRole, "id"},
            {FileRow::PathRole, "path"},
            {FileRow::SizeTextRole, "sizeText"},
            {FileRow::KbRole, "kb"},
            {FileRow::FolderRole, "folder"},
            {FileRow::LevelRole, "level"},
            {FileRow::AdviceRole, "advice"},
            {FileRow::BasketRole, "basket"},
            {FileRow::BasketCoverRole, "basketCover"},
            {ShareRole, "share"},
            {RelocatableRole, "relocatable"}};
}

}  // namespace vantrel
