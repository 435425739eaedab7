/*
 * Turns services into rows that a view reads by role. setServices works out each row's switch,
 * copied mark, consent and failure once, then hands the new list to showRows with a key and a
 * comparison of old and new rows. After that, data answers from the stored rows, except that rule
 * level and advice are looked up in the rule table at each request.
 */
#include "optimizer/ServiceRowsModel.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "optimizer/ServiceRules.h"
#include "optimizer/UnitStateName.h"

namespace vantrel {

ServiceRowsModel::ServiceRowsModel(QObject* parent) : ListRows(parent) {}

void ServiceRowsModel::setServices(const QList<Service>& services, const QString& copied, bool consent,
                                   const std::optional<SwitchFailure>& failure) {
    QList<Row> next;
    next.reserve(services.size());
    for (const Service& s : services) {
        std::optional<ServiceSwitch> change = serviceSwitch(s);
        // Must be worked out before the next statement moves `change` into the row. The empty
        // check keeps "nothing copied yet" from matching a command.
        const bool isCopied = change && !copied.isEmpty() && copied == change->sudoCommand;
        next << Row{s, std::move(change), isCopied, consent || s.domain == ServiceDomain::user,
                    failure && failure->isFor(s) ? failure->text : QString()};
    }
    // A unit made at run time has no file: the folder and the name tell units apart.
    const auto key = [](const Row& r) { return serviceDomainRawValue(r.service.domain) + QLatin1Char('\n') + r.service.label; };
    // The key joins folder and label with a newline, as in "/etc/systemd/system\ncups.service", so
    // the same unit name in two folders gives two separate rows.
    showRows(rows_, std::move(next), key, &ServiceRowsModel::changedRoles);
}

// The id is left out because each load creates new ones, which would make unchanged rows look
// changed. `change` needs no comparison either: it is derived from the label, path, domain, state
// and managerAnswered, which are compared here. A new Row field that data reads has to be added.
RowRoles ServiceRowsModel::changedRoles(const Row& before, const Row& after) {
    const Service& a = before.service;
    const Service& b = after.service;
    return RoleChanges()
        .all(a.label != b.label || a.path != b.path || a.domain != b.domain || a.state != b.state || a.pid != b.pid ||
             a.managerAnswered != b.managerAnswered)
        .all(before.consent != after.consent || before.failure != after.failure)
        .add(before.copied != after.copied, {CopyTextRole});
}

// The pointer leads into rows_, so use it before the next setServices call and don't keep it.
const Service* ServiceRowsModel::serviceAt(int row) const {
    return row >= 0 && row < rows_.size() ? &rows_[row].service : nullptr;
}

// A flat list: a valid parent is itself a row and has no children.
int ServiceRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant ServiceRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& row = rows_[index.row()];
    const Service& s = row.service;
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole: return s.label;
    case DisplayPathRole: return displayPath(s.path);
    case LevelRole: return int(serviceRule(s.ruleKey()).level);
    case KnownRole: return serviceRule(s.ruleKey()).known;
    case AdviceRole: return serviceRule(s.ruleKey()).why;
    case StateRole:
        // The order of the tests matters: a "static" unit is other even with a pid, and a
        // "disabled" unit that still runs is off while RunningRole stays true.
        return int(!s.switchable() ? RowState::other
                   : !s.enabled()  ? RowState::off
                   : s.pid         ? RowState::running
                                   : RowState::on);
    case StateTextRole: return unitStateName(s.state.value_or(QString()));
    case RunningRole: return s.pid.has_value();
    // Depends on the rule alone, so a "static" unit at caution level reports a switch here while
    // SwitchableRole is false.
    case HasSwitchRole: return serviceRule(s.ruleKey()).level != Level::never;
    case SwitchableRole: return row.consent && row.change.has_value();
    case EnabledRole: return s.enabled();
    // Consent is not tested, so without pkexec the line still shows and the command can be copied.
    case AdminRole: return s.domain != ServiceDomain::user && row.change.has_value();
    case AdminTextRole:
        return row.consent ? Vantrel::tr("Cần quyền quản trị — macOS sẽ hỏi mật khẩu")
                           : Vantrel::tr("Cần quyền quản trị, nhưng máy chưa cài pkexec — hãy sao chép lệnh và tự chạy.");
    case CopyTextRole: return row.copied ? Vantrel::tr("Đã chép lệnh") : Vantrel::tr("Sao chép lệnh sudo");
    case SudoCommandRole: return row.change ? row.change->sudoCommand : QString();
    case FailureRole: return row.failure;
    default: return {};
    }
}

QHash<int, QByteArray> ServiceRowsModel::roleNames() const {
    // Starting from the base names keeps Qt's own roles, such as "display", available to the view.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{LabelRole, "label"},
                  {DisplayPathRole, "displayPath"},
                  {LevelRole, "level"},
                  {KnownRole, "known"},
                  {AdviceRole, "advice"},
                  {StateRole, "state"},
                  {StateTextRole, "stateText"},
                  {RunningRole, "running"},
                  {HasSwitchRole, "hasSwitch"},
                  {SwitchableRole, "switchable"},
                  {EnabledRole, "enabled"},
                  {AdminRole, "admin"},
                  {AdminTextRole, "adminText"},
                  {CopyTextRole, "copyText"},
                  {SudoCommandRole, "sudoCommand"},
                  {FailureRole, "failure"}});
    return names;
}

}  // namespace vantrel
