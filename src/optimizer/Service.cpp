/*
 * Translates a service's folder into display text, back again, and into the platform's unit scope,
 * and builds the text that rules are matched against.
 */
#include "optimizer/Service.h"

#include <QFileInfo>

namespace vantrel {

QString serviceDomainRawValue(ServiceDomain domain) {
    switch (domain) {
    case ServiceDomain::user: return QStringLiteral("~/.config/systemd/user");
    case ServiceDomain::agents: return QStringLiteral("/etc/systemd/user");
    case ServiceDomain::daemons: return QStringLiteral("/etc/systemd/system");
    }
    // Reached only by a value outside the enum; the empty text then matches no folder.
    return {};
}

std::optional<ServiceDomain> serviceDomainFromRawValue(const QString& raw) {
    // Searching through the forward mapping keeps both directions in step, but a new domain must
    // be added to this list too.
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

QString Service::ruleKey() const { return label + QLatin1Char(' ') + QFileInfo(path).fileName(); }

}  // namespace vantrel
