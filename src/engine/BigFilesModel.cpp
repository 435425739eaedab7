#include "engine/BigFilesModel.h"

#include "core/Format.h"
#include "core/Home.h"
#include "engine/RowChanges.h"
#include "engine/Texts.h"

#include <QFileInfo>

namespace vantrel {

namespace {
QList<QUuid> idsOf(const QList<BigFile>& files) {
    QList<QUuid> ids;
    ids.reserve(files.size());
    for (const BigFile& f : files) ids << f.id;
    return ids;
}
}  // namespace

BigFilesModel::BigFilesModel(SelectHandler select, QObject* parent)
    : QAbstractListModel(parent), select_(std::move(select)) {}

template <typename Changed>
void BigFilesModel::signalRuns(Changed changed, const QList<int>& roles) {
    for (int first = 0, n = int(rows_.size()); first < n;) {
        if (!changed(first)) {
            ++first;
            continue;
        }
        int last = first;
        while (last + 1 < n && changed(last + 1)) ++last;
        Q_EMIT dataChanged(index(first), index(last), roles);
        first = last + 1;
    }
}

void BigFilesModel::setFiles(const QList<BigFile>& files) {
    QList<QUuid> before;
    before.reserve(rows_.size());
    for (const Row& r : std::as_const(rows_)) before << r.file.id;
    const RowChange change = rowChange(before, idsOf(files));

    switch (change.kind) {
    case RowChange::replaced: {
        QList<Row> next;
        next.reserve(files.size());
        for (const BigFile& f : files) next << Row{f, std::nullopt};
        beginResetModel();
        rows_ = std::move(next);
        endResetModel();
        return;
    }
    case RowChange::removed:
        for (auto run = change.runs.crbegin(); run != change.runs.crend(); ++run) {
            beginRemoveRows({}, run->first, run->second);
            rows_.remove(run->first, run->second - run->first + 1);
            endRemoveRows();
        }
        break;
    case RowChange::inserted:
        for (const auto& [first, last] : change.runs) {
            beginInsertRows({}, first, last);
            for (int i = first; i <= last; ++i) rows_.insert(i, Row{files[i], std::nullopt});
            endInsertRows();
        }
        break;
    case RowChange::same: break;
    }

    // The rows now stand for the same files as `files`: take over what changed in them.
    QList<bool> ticked(rows_.size(), false), other(rows_.size(), false);
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const BigFile& f = files[i];
        if (row.file.path != f.path || row.file.kb != f.kb || row.file.opened != f.opened) {
            other[i] = true;
            if (row.file.path != f.path) row.facts.reset();
        } else if (row.file.selected != f.selected) {
            ticked[i] = true;
        }
        row.file = f;
    }
    signalRuns([&](int i) { return ticked[i]; }, {Qt::CheckStateRole});
    signalRuns([&](int i) { return other[i]; }, {});
}

void BigFilesModel::setBasket(const QList<BasketItem>& basket) {
    if (basket == basket_) return;
    QList<bool> moved(rows_.size(), false);
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QString& path = rows_[i].file.path;
        moved[i] = basketHold(basket_, path) != basketHold(basket, path);
    }
    basket_ = basket;
    signalRuns([&](int i) { return moved[i]; }, {FileRow::BasketRole, FileRow::BasketCoverRole});
}

const BigFilesModel::Facts& BigFilesModel::facts(const Row& row) const {
    if (!row.facts) {
        const QString& path = row.file.path;
        const std::optional<RuleMatch> rule = ruleFor(path);
        row.facts = Facts{QFileInfo(path).fileName(),          displayPath(path), fileKindOf(path), rule,
                          rule && rule->level == Level::never, canBasket(path)};
    }
    return *row.facts;
}

bool BigFilesModel::holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && !index.parent().isValid() && index.column() == 0 &&
           index.row() >= 0 && index.row() < rows_.size();
}

int BigFilesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant BigFilesModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    const BigFile& f = row.file;
    switch (role) {
    case Qt::DisplayRole: return facts(row).name;
    case Qt::CheckStateRole:
        if (facts(row).locked) return {};
        return f.selected ? Qt::Checked : Qt::Unchecked;
    case FileRow::IdRole: return f.id;
    case FileRow::PathRole: return f.path;
    case FileRow::DisplayPathRole: return facts(row).displayPath;
    case FileRow::AdviceRole: {
        const Facts& x = facts(row);
        return x.rule ? x.rule->why : fileKindWhy(x.kind);
    }
    case FileRow::SizeTextRole: return fmt(f.kb);
    case FileRow::KbRole: return f.kb;
    case FileRow::LevelRole:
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
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) return false;
    const int state = value.toInt();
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
