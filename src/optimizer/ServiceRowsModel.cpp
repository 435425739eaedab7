#include "optimizer/ServiceRowsModel.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "optimizer/ServiceRules.h"

namespace vantrel {

ServiceRowsModel::ServiceRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void ServiceRowsModel::setServices(const QList<Service>& services, const QString& copied) {
    // Each load gives new ids: compare what is shown, so a reload with nothing new keeps
    // the rows (and the list's place) as they are.
    auto same = [](const Service& a, const Service& b) {
        return a.label == b.label && a.path == b.path && a.domain == b.domain && a.state == b.state && a.pid == b.pid;
    };
    const bool sameRows = std::equal(services.begin(), services.end(), services_.begin(), services_.end(), same);
    if (sameRows) {
        services_ = services;
        if (copied == copied_) return;
        copied_ = copied;
        if (!services_.isEmpty()) Q_EMIT dataChanged(index(0), index(int(services_.size()) - 1));
        return;
    }
    beginResetModel();
    services_ = services;
    copied_ = copied;
    endResetModel();
}

const Service* ServiceRowsModel::serviceAt(int row) const {
    return row >= 0 && row < services_.size() ? &services_[row] : nullptr;
}

int ServiceRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(services_.size());
}

QVariant ServiceRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() >= services_.size())
        return {};
    const Service& s = services_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole: return s.label;
    case DisplayPathRole: return displayPath(s.path);
    case LevelRole: return int(serviceRule(s.ruleKey()).level);
    case KnownRole: return serviceRule(s.ruleKey()).known;
    case AdviceRole: return serviceRule(s.ruleKey()).why;
    case StateRole: return int(!s.enabled() ? RowState::off : s.pid ? RowState::running : RowState::on);
    case RunningRole: return s.pid.has_value();
    case HasSwitchRole: return serviceRule(s.ruleKey()).level != Level::never;
    case SwitchableRole: return s.switchable() && serviceRule(s.ruleKey()).level != Level::never;
    case EnabledRole: return s.enabled();
    case AdminRole: return s.domain != ServiceDomain::user && serviceRule(s.ruleKey()).level != Level::never;
    case CopyTextRole:
        return !copied_.isEmpty() && copied_ == s.sudoCommand() ? Vantrel::tr("Đã chép lệnh")
                                                                : Vantrel::tr("Sao chép lệnh sudo");
    case SudoCommandRole: return s.sudoCommand();
    default: return {};
    }
}

QHash<int, QByteArray> ServiceRowsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{LabelRole, "label"},
                  {DisplayPathRole, "displayPath"},
                  {LevelRole, "level"},
                  {KnownRole, "known"},
                  {AdviceRole, "advice"},
                  {StateRole, "state"},
                  {RunningRole, "running"},
                  {HasSwitchRole, "hasSwitch"},
                  {SwitchableRole, "switchable"},
                  {EnabledRole, "enabled"},
                  {AdminRole, "admin"},
                  {CopyTextRole, "copyText"},
                  {SudoCommandRole, "sudoCommand"}});
    return names;
}

}  // namespace vantrel
