#include "optimizer/Services.h"

#include <algorithm>

namespace vantrel {

QList<Service> loadServices() {
    QList<Service> services;
    QStringList userNames, systemNames;
    for (ServiceDomain domain : {ServiceDomain::user, ServiceDomain::agents, ServiceDomain::daemons}) {
        for (const platform::UnitFile& file : platform::serviceUnitFiles(platform::unitFolder(unitScopeOf(domain)))) {
            Service s;
            s.id = QUuid::createUuid();
            s.label = file.name;
            s.path = file.path;
            s.domain = domain;
            services << s;
            (domain == ServiceDomain::daemons ? systemNames : userNames) << file.name;
        }
    }
    userNames.removeDuplicates();
    const auto userStates = platform::unitEnabledStates(true, userNames);
    const auto systemStates = platform::unitEnabledStates(false, systemNames);
    const QHash<QString, qint64> pids = platform::unitMainPids(true, userNames);
    for (Service& s : services) {
        const auto& states = s.domain == ServiceDomain::daemons ? systemStates : userStates;
        if (states && states->contains(s.label)) s.state = states->value(s.label);
        if (s.domain != ServiceDomain::daemons && pids.contains(s.label)) s.pid = pids.value(s.label);
    }
    std::stable_sort(services.begin(), services.end(), [](const Service& a, const Service& b) {
        const QString da = serviceDomainRawValue(a.domain), db = serviceDomainRawValue(b.domain);
        if (da != db) return da < db;
        return a.label < b.label;
    });
    return services;
}

}  // namespace vantrel
