#pragma once
#include "core/ListRows.h"
#include "optimizer/Service.h"
#include "optimizer/ServiceSwitch.h"

#include <QList>

namespace vantrel {

// The services as rows of one list, for a view that paints them. It holds a copy of the
// model's last list and of the last command copied; it changes nothing itself.
class ServiceRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        LabelRole = Qt::UserRole + 1,  // the unit name (Qt::DisplayRole too)
        DisplayPathRole,               // the unit file, "~/" for the home folder
        LevelRole,                     // int(Level) of its rule
        KnownRole,                     // bool: a row of the table matched
        AdviceRole,                    // the rule's advice, or the unclassified one
        StateRole,                     // int(RowState): the state pill
        StateTextRole,                 // the pill's word for RowState::other ("TĨNH", …)
        RunningRole,                   // bool: it has a running process (the dot is green)
        HasSwitchRole,                 // bool: a switch is shown (not the never level)
        SwitchableRole,                // bool: the switch can act (serviceSwitch offers one, consent can be asked)
        EnabledRole,                   // bool: the switch is on
        AdminRole,                     // bool: the administrator line and the copy button show
        AdminTextRole,                 // the administrator line: how consent is asked, or that it cannot be
        CopyTextRole,                  // "Sao chép lệnh sudo", or "Đã chép lệnh" once copied
        SudoCommandRole,               // the command for a terminal; empty where no switch is offered
        FailureRole,                   // why its last switch did not complete, or empty
    };
    // The state pill: switched on and running, switched on, switched off, or a state that
    // has no switch (static, generated, masked, …), shown by its own word.
    enum class RowState { running, on, off, other };

    explicit ServiceRowsModel(QObject* parent = nullptr);

    // Shows these services; `copied` is the command last put on the clipboard; without
    // `consent` (no pkexec) the units outside the user's have no switch that acts; the
    // `failure` of the last switch shows on its service's row. The rows are updated in
    // place (ListRows): services are known by their folder and name, as each load gives
    // them new ids.
    void setServices(const QList<Service>& services, const QString& copied, bool consent = true,
                     const std::optional<SwitchFailure>& failure = std::nullopt);
    const Service* serviceAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        Service service;
        std::optional<ServiceSwitch> change;  // how it is switched, when it is
        bool copied;   // its command is the one last copied
        bool consent;  // it can be switched here: its own, or pkexec can ask
        QString failure;
    };
    static RowRoles changedRoles(const Row& before, const Row& after);

    QList<Row> rows_;
};

}  // namespace vantrel
