#include "apps/LeftoverRowsModel.h"

#include "core/Home.h"
#include "core/Tr.h"

namespace vantrel {

LeftoverRowsModel::LeftoverRowsModel(bool leftovers, Toggle toggle, QObject* parent)
    : ReplacedRows(parent), leftovers_(leftovers), toggle_(std::move(toggle)) {}

void LeftoverRowsModel::setItems(const QList<Leftover>& items) {
    replaceRows(items_, items, [](const Leftover& a, const Leftover& b) { return a.id == b.id; });
}

int LeftoverRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(items_.size()); }

QVariant LeftoverRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Leftover& l = items_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return displayPath(l.path);
    case Qt::CheckStateRole: return l.selected ? Qt::Checked : Qt::Unchecked;
    case IdRole: return l.id;
    case PathRole: return l.path;
    case WhyRole: return l.why;
    case SizeTextRole: return sizeText(l.kb, l.measured);
    case MeasuredRole: return l.measured;
    case BadgeRole: return leftovers_ ? Vantrel::tr("CÒN SÓT?") : QString();
    default: return {};
    }
}

bool LeftoverRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole) return false;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return false;
    if (toggle_) toggle_(items_[index.row()].id, Qt::CheckState(value.toInt()) == Qt::Checked);
    return true;
}

Qt::ItemFlags LeftoverRowsModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

QHash<int, QByteArray> LeftoverRowsModel::roleNames() const {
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
