/*
 * Turns the large files into list rows and answers a view's questions about them. setFiles() and
 * setBasket() bring in new state, compare it with the old and announce only the roles that differ.
 * data() and flags() read the rows, taking what follows from the path from facts(), which fills it
 * in on first use. A tick travels the other way: setData() hands it to select_ and leaves the row
 * untouched.
 */
#include "engine/BigFilesModel.h"

#include "core/Format.h"
#include "core/Home.h"
#include "engine/Texts.h"

#include <QFileInfo>

namespace vantrel {

BigFilesModel::BigFilesModel(SelectHandler select, QObject* parent) : ListRows(parent), select_(std::move(select)) {}

void BigFilesModel::setFiles(const QList<BigFile>& files) {
    QList<Row> next;
    next.reserve(files.size());
    for (const BigFile& f : files) next << Row{f, std::nullopt};
    const auto key = [](const Row& r) { return r.file.id; };
    showRows(rows_, std::move(next), key, &BigFilesModel::changedRoles);
}

RowRoles BigFilesModel::changedRoles(const Row& before, Row& after) {
    const BigFile& a = before.file;
    const BigFile& b = after.file;
    if (a.path == b.path) after.facts = before.facts;
    // A tick alone announces just the check state, while a new path, size or opening time counts
    // as a change of the whole row, because several texts derive from them.
    return RoleChanges()
        .all(a.path != b.path || a.kb != b.kb || a.opened != b.opened)
        .add(a.selected != b.selected, {Qt::CheckStateRole});
}

void BigFilesModel::setBasket(const QList<BasketItem>& basket) {
    if (basket == basket_) return;
    // An entry left as constructed stands for a row whose hold stays the same.
    QList<RowRoles> moved(rows_.size());
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QString& path = rows_[i].file.path;
        if (basketHold(basket_, path) != basketHold(basket, path))
            moved[i] = QList<int>{FileRow::BasketRole, FileRow::BasketCoverRole};
    }
    // Stored after the loop, which needs the old basket to compare with, and before the rows are
    // announced, because a view that asks data() in reply must meet the new one.
    basket_ = basket;
    tellChanged(moved);
}

const BigFilesModel::Facts& BigFilesModel::facts(const Row& row) const {
    // Filled through a mutable member, so const readers such as data() and flags() can trigger the
    // lookups. The reference returned points into the row and must not be kept once rows_ changes.
    if (!row.facts) {
        const QString& path = row.file.path;
        const std::optional<RuleMatch> rule = ruleFor(path);
        row.facts = Facts{QFileInfo(path).fileName(),          displayPath(path), fileKindOf(path), rule,
                          rule && rule->level == Level::never, canBasket(path)};
    }
    return *row.facts;
}

// The list is flat: a valid parent is itself a row and has no children.
int BigFilesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant BigFilesModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    const BigFile& f = row.file;
    switch (role) {
    case Qt::DisplayRole: return facts(row).name;
    case Qt::CheckStateRole:
        // A locked row has no check state at all, which differs from Unchecked; flags() withholds
        // the tick box on the same condition.
        if (facts(row).locked) return {};
        return f.selected ? Qt::Checked : Qt::Unchecked;
    case FileRow::IdRole: return f.id;
    case FileRow::PathRole: return f.path;
    case FileRow::DisplayPathRole: return facts(row).displayPath;
    case FileRow::AdviceRole: {
        const Facts& x = facts(row);
        // The rule's reason goes before the general text for the kind of file.
        return x.rule ? x.rule->why : fileKindWhy(x.kind);
    }
    case FileRow::SizeTextRole: return fmt(f.kb);
    case FileRow::KbRole: return f.kb;
    case FileRow::LevelRole:
        // Without a rule the value is invalid, so a view can tell "no rule" from a level whose
        // number is 0.
        if (const auto& rule = facts(row).rule) return int(rule->level);
        return {};
    case FileRow::LockedRole: return facts(row).locked;
    case FileRow::KindRole: return int(facts(row).kind);
    case FileRow::OpenedTextRole: return relDate(f.opened);
    case FileRow::BasketRole: return int(basketMark(facts(row).allowed, basketHold(basket_, f.path)));
    case FileRow::BasketCoverRole: return basketHold(basket_, f.path).by;
    default: return {};
    }
}

bool BigFilesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // flags() gives no flags for an index the model does not hold, so this test also guards the
    // row access below, besides refusing locked rows.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
    const int state = value.toInt();
    // Qt::PartiallyChecked is refused, as a file is either selected or not.
    if (state != Qt::Checked && state != Qt::Unchecked) return false;
    if (select_) select_(rows_[index.row()].file.id, state == Qt::Checked);
    return true;
}

Qt::ItemFlags BigFilesModel::flags(const QModelIndex& index) const {
    if (!holds(index)) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (!facts(rows_[index.row()]).locked) f |= Qt::ItemIsUserCheckable;
    return f;
}

QHash<int, QByteArray> BigFilesModel::roleNames() const {
    return {{Qt::DisplayRole, "name"},
            {Qt::CheckStateRole, "checkState"},
            {FileRow::IdRole, "id"},
            {FileRow::PathRole, "path"},
            {FileRow::DisplayPathRole, "displayPath"},
            {FileRow::AdviceRole, "advice"},
            {FileRow::SizeTextRole, "sizeText"},
            {FileRow::KbRole, "kb"},
            {FileRow::LevelRole, "level"},
            {FileRow::LockedRole, "locked"},
            {FileRow::KindRole, "kind"},
            {FileRow::OpenedTextRole, "openedText"},
            {FileRow::BasketRole, "basket"},
            {FileRow::BasketCoverRole, "basketCover"}};
}

}  // namespace vantrel
