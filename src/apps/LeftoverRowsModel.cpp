/*
 * Serves a list of found items to a view as flat, checkable rows. New items enter through
 * setItems(), which matches them to the rows shown by id and names the roles that differ; data()
 * answers from items_. Ticks leave through setData(), which calls the handler and leaves items_
 * alone.
 */
#include "apps/LeftoverRowsModel.h"

#include "apps/MeasuredSize.h"
#include "core/Home.h"
#include "core/Tr.h"

namespace vantrel {

LeftoverRowsModel::LeftoverRowsModel(bool leftovers, Toggle toggle, QObject* parent)
    : ListRows(parent), leftovers_(leftovers), toggle_(std::move(toggle)) {}

void LeftoverRowsModel::setItems(const QList<Leftover>& items) {
    const auto key = [](const Leftover& l) { return l.id; };
    // Decides what a kept row repaints: a shown field missing from this comparison could change
    // without the view being told. A new search makes new ids, so a path found again is a new row.
    showRows(items_, items, key, [](const Leftover& a, const Leftover& b) -> RowRoles {
        return RoleChanges()
            .add(a.path != b.path, {Qt::DisplayRole, PathRole})
            .add(a.why != b.why, {WhyRole})
            .add(a.selected != b.selected, {Qt::CheckStateRole})
            .add(a.kb != b.kb || a.measured != b.measured, {SizeTextRole, MeasuredRole});
    });
}

int LeftoverRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(items_.size()); }

QVariant LeftoverRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Leftover& l = items_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return displayPath(l.path);
    case Qt::CheckStateRole: return l.selected ? Qt::Checked : Qt::Unchecked;
    case IdRole: return l.id;
    case PathRole: return l.path;
    case WhyRole: return l.why;
    case SizeTextRole: return measuredSizeText(l.kb, l.measured);
    case MeasuredRole: return l.measured;
    // Fixed at construction, so setItems() need not compare it.
    case BadgeRole: return leftovers_ ? Vantrel::tr("CÒN SÓT?") : QString();
    default: return {};
    }
}

bool LeftoverRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole) return false;
    if (!holds(index)) return false;
    // The row still reads its old tick until the next setItems().
    if (toggle_) toggle_(items_[index.row()].id, Qt::CheckState(value.toInt()) == Qt::Checked);
    return true;
}

Qt::ItemFlags LeftoverRowsModel::flags(const QModelIndex& index) const {
    if (!holds(index)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

QHash<int, QByteArray> LeftoverRowsModel::roleNames() const {
    // Starting from the base names keeps "display" available by name.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "id");
    names.insert(PathRole, "path");
    names.insert(WhyRole, "why");
    names.insert(SizeTextRole, "sizeText");
    names.insert(MeasuredRole, "measured");
    names.insert(BadgeRole, "badge");
    return names;
}

}  // namespace vantrel
