#include "optimizer/Service.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vantrel {

QString serviceDomainRawValue(ServiceDomain domain) {
    switch (domain) {
    case ServiceDomain::user: return QStringLiteral("~/.config/systemd/user");
    case ServiceDomain::agents: return QStringLiteral("/etc/systemd/user");
    case ServiceDomain::daemons: return QStringLiteral("/etc/systemd/system");
    }
    return {};
}

std::optional<ServiceDomain> serviceDomainFromRawValue(const QString& raw) {
    for (ServiceDomain d : {ServiceDomain::user, ServiceDomain::agents, ServiceDomain::daemons})
        if (serviceDomainRawValue(d) == raw) return d;
    return std::nullopt;
}

platform::UnitScope unitScopeOf(ServiceDomain domain) {
    switch (domain) {
    case ServiceDomain::user: return platform::UnitScope::user;
    case ServiceDomain::agents: return platform::UnitScope::session;
    case ServiceDomain::daemons: return platform::UnitScope::system;
    }
    return platform::UnitScope::user;
}

platform::UnitCommand Service::switchCommand() const {
    return platform::unitSwitchCommand(unitScopeOf(domain), label, !enabled());
}

QString Service::rootScript() const {
    const platform::UnitCommand command = switchCommand();
    QStringList words{command.tool};
    // Plain words stay as they are; anything else (a name from the system) is quoted.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./@:=+-]+$"));
    for (const QString& arg : command.args) words << (plain.match(arg).hasMatch() ? arg : platform::shellQuoted(arg));
    return words.join(QLatin1Char(' '));
}

QString Service::sudoCommand() const { return platform::unitSudoCommand(unitScopeOf(domain), label, !enabled()); }

QString Service::ruleKey() const { return label + QLatin1Char(' ') + QFileInfo(path).fileName(); }

}  // namespace vantrel
