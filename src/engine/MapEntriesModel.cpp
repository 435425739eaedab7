#include "engine/MapEntriesModel.h"

#include "core/Format.h"
#include "engine/BasketEdits.h"
#include "engine/RelocationRules.h"

#include <algorithm>

namespace vantrel {

MapEntriesModel::MapEntriesModel(qsizetype maxRows, QObject* parent) : QAbstractListModel(parent), maxRows_(maxRows) {}

void MapEntriesModel::setEntries(const QList<Entry>& entries, qint64 total) {
    const QList<Entry> shown = entries.mid(0, std::min(entries.size(), maxRows_));
    total = std::max<qint64>(total, 1);
    // Entries carry a fresh identity per listing: the same identities in the same order
    // are the same rows.
    bool same = shown.size() == rows_.size();
    for (qsizetype i = 0; same && i < shown.size(); ++i) same = shown[i].id == rows_[i].entry.id;
    if (!same) {
        beginResetModel();
        rows_.clear();
        rows_.reserve(shown.size());
        // The protected folders are those the listing read off the main thread, and only
        // matter when a folder is shown: files are never relocated. Before they were
        // read, no folder is offered.
        const bool anyFolder = std::any_of(shown.begin(), shown.end(), [](const Entry& e) { return e.isDir; });
        const auto protectedFolders = anyFolder ? knownProtectedHomeFolders() : std::nullopt;
        for (const Entry& e : shown)
            rows_ << Row{e, ruleFor(e.path), canBasket(e.path),
                         protectedFolders && canRelocate(e.path, e.isDir, *protectedFolders)};
        total_ = total;
        endResetModel();
        return;
    }
    // The same entries, perhaps measured further: every share follows a new total, the
    // size texts only where the size changed.
    const bool newTotal = total != total_;
    total_ = total;
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const bool resized = rows_[i].entry.kb != shown[i].kb;
        rows_[i].entry = shown[i];
        if (resized)
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {FileRow::KbRole, FileRow::SizeTextRole, ShareRole});
        else if (newTotal)
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {ShareRole});
    }
}

void MapEntriesModel::setBasket(const QList<BasketItem>& basket) {
    const QList<BasketItem> before = std::exchange(basket_, basket);
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QString& path = rows_[i].entry.path;
        if (basketHold(before, path) != basketHold(basket_, path))
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {FileRow::BasketRole, FileRow::BasketCoverRole});
    }
}

bool MapEntriesModel::holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && !index.parent().isValid() && index.column() == 0 &&
           index.row() >= 0 && index.row() < rows_.size();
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
        if (row.rule) return int(row.rule->level);
        return {};
    case FileRow::AdviceRole:
        if (row.rule) return row.rule->why;
        return {};
    case FileRow::BasketRole: return int(basketMark(row.allowed, basketHold(basket_, row.entry.path)));
    case FileRow::BasketCoverRole: return basketHold(basket_, row.entry.path).by;
    case ShareRole: return double(row.entry.kb) / double(total_);
    case RelocatableRole: return row.relocatable;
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
