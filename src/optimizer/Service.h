#pragma once
#include "platform/system/SystemdUnits.h"

#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace vantrel {

// The folder a service was found in. The raw value is the folder as shown ("~/" for the
// home folder) and orders the list: the system's daemons, the sessions' units, the user's.
enum class ServiceDomain { user, agents, daemons };

QString serviceDomainRawValue(ServiceDomain domain);  // "~/.config/systemd/user", "/etc/systemd/user", "/etc/systemd/system"
std::optional<ServiceDomain> serviceDomainFromRawValue(const QString& raw);  // exact
platform::UnitScope unitScopeOf(ServiceDomain domain);

// One service unit found in one of the three folders; a snapshot of one load.
struct Service {
    QUuid id;  // new at every load
    QString label;  // the unit name, "foo.service"
    QString path;   // the unit file
    ServiceDomain domain = ServiceDomain::user;
    // The unit file's state as the service manager gives it ("enabled", "disabled",
    // "static", …); absent when it could not be asked: then nothing is claimed about it.
    std::optional<QString> state;
    std::optional<qint64> pid;  // its running main process; never for the system's daemons
    // Whether its service manager answered the load: without it the state comes from the
    // unit files, nothing is known of its process, and it cannot be started or stopped.
    bool managerAnswered = true;

    bool enabled() const { return state == QLatin1String("enabled"); }
    // Whether its state is one a switch changes: known, and "enabled" or "disabled". Units
    // started by other units, made at boot or at run time have none. Whether it is
    // switched here is serviceSwitch()'s decision.
    bool switchable() const { return state && platform::unitStateSwitchable(*state); }
    // The key its rule is looked up by: the label, one space, the file name.
    QString ruleKey() const;
};

}  // namespace vantrel
