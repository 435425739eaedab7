/*
 * Turns basket entries into list rows with their size, rule, file kind and advice already worked
 * out, so that data() reads stored values without touching the disk. setBasket sorts the entries,
 * builds a row for each and passes them to showRows, which uses the path as key and changedRoles
 * to compare old with new. Views then read the rows through the FileRow roles.
 */
#include "engine/BasketModel.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"

#include <QFileInfo>
#include <algorithm>

namespace vantrel {

namespace {
// The advice for a folder no rule covers: the file kinds' advice, which goes by the
// name's extension, would call it a personal file (or an archive, for "backup.zip/").
QString folderWhy() {
    return Vantrel::tr("Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).");
}

// Two absent rules are equal, and an absent one differs from a present one. Only the level and
// reason are compared, as data() reads nothing else from a rule.
bool sameRule(const std::optional<RuleMatch>& a, const std::optional<RuleMatch>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->level == b->level && a->why == b->why);
}
}  // namespace

BasketModel::BasketModel(QObject* parent) : ListRows(parent) {}

QList<BasketItem> BasketModel::rowOrder(const QList<BasketItem>& basket) {
    QList<BasketItem> sorted = basket;
    // The sort must be stable: entries of 5, 9 and 5 kB become 9, 5, 5 with the two equal ones
    // still in basket order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BasketItem& a, const BasketItem& b) { return a.kb > b.kb; });
    return sorted;
}

BasketModel::Row BasketModel::rowOf(const BasketItem& item) {
    // A folder only when one exists there now; a missing path shows as a file.
    const QFileInfo info(item.path);
    return Row{item,
               info.fileName(),
               displayPath(item.path),
               fileKindOf(item.path),
               ruleFor(item.path),
               info.exists() && info.isDir()};
}

void BasketModel::setBasket(const QList<BasketItem>& basket) {
    QList<Row> next;
    next.reserve(basket.size());
    for (const BasketItem& b : rowOrder(basket)) next << rowOf(b);
    const auto key = [](const Row& r) { return r.item.path; };
    showRows(rows_, std::move(next), key, &BasketModel::changedRoles);
}

// Compares two rows with the same path, so name, display path and kind, which derive from the path
// alone, need no check. A role computed from several fields must be listed under each of them: the
// advice depends on both the folder flag and the rule.
RowRoles BasketModel::changedRoles(const Row& a, const Row& b) {
    return RoleChanges()
        .add(a.item.kb != b.item.kb, {FileRow::KbRole, FileRow::SizeTextRole})
        .add(a.folder != b.folder, {FileRow::FolderRole, FileRow::AdviceRole})
        .add(!sameRule(a.rule, b.rule), {FileRow::LevelRole, FileRow::LockedRole, FileRow::AdviceRole});
}

// A valid parent has no children, which keeps the list flat.
int BasketModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant BasketModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return row.name;
    case FileRow::IdRole:
    case FileRow::PathRole: return row.item.path;
    case FileRow::DisplayPathRole: return row.displayPath;
    // A rule's own reason comes first, then the folder text, and the advice by extension is used
    // only when neither applies.
    case FileRow::AdviceRole: return row.rule ? row.rule->why : row.folder ? folderWhy() : fileKindWhy(row.kind);
    case FileRow::SizeTextRole: return fmt(row.item.kb);
    case FileRow::KbRole: return row.item.kb;
    case FileRow::LevelRole:
        if (row.rule) return int(row.rule->level);
        // No rule gives an invalid value, so that it cannot be mistaken for a level whose number
        // is 0.
        return {};
    case FileRow::LockedRole: return row.rule && row.rule->level == Level::never;
    case FileRow::KindRole: return int(row.kind);
    case FileRow::FolderRole: return row.folder;
    default: return {};
    }
}

Qt::ItemFlags BasketModel::flags(const QModelIndex& index) const {
    if (!holds(index)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> BasketModel::roleNames() const {
    return {{Qt::DisplayRole, "name"},       {FileRow::IdRole, "id"},
            {FileRow::PathRole, "path"},     {FileRow::DisplayPathRole, "displayPath"},
            {FileRow::AdviceRole, "advice"}, {FileRow::SizeTextRole, "sizeText"},
            {FileRow::KbRole, "kb"},         {FileRow::LevelRole, "level"},
            {FileRow::LockedRole, "locked"}, {FileRow::KindRole, "kind"},
            {FileRow::FolderRole, "folder"}};
}

}  // namespace vantrel
