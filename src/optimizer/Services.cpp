#include "optimizer/Services.h"

#include "platform/system/UnitFileList.h"

#include <algorithm>

namespace vantrel {

namespace {

bool inFolder(const QString& path, const QString& folder) {
    return !path.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

}  // namespace

ServicesLoad loadServices(std::stop_token stop) {
    ServicesLoad load;
    const auto system = platform::listServiceUnits(false, stop);
    const auto user = platform::listServiceUnits(true, stop);
    load.systemManagerReached = system.has_value();
    load.userManagerReached = user.has_value();
    const QString userFolder = platform::unitFolder(platform::UnitScope::user);
    QStringList running;  // the user's units that may have a main process (not templates)
    for (const bool userManager : {false, true}) {
        for (const platform::ListedUnit& unit : (userManager ? user : system).value_or(QList<platform::ListedUnit>())) {
            Service s;
            s.id = QUuid::createUuid();
            s.label = unit.name;
            s.path = platform::unitFilePath(userManager, unit.name);
            s.domain = !userManager                       ? ServiceDomain::daemons
                       : inFolder(s.path, userFolder)     ? ServiceDomain::user
                                                          : ServiceDomain::agents;
            s.state = unit.state;
            load.services << s;
            if (userManager && !unit.name.contains(QLatin1String("@."))) running << unit.name;
        }
    }
    if (!system && !user) load.systemctlMissing = !platform::systemctlInstalled(stop);
    load.consentAvailable = platform::pkexecInstalled(stop);
    const QHash<QString, qint64> pids = platform::unitMainPids(true, running, stop);
    for (Service& s : load.services)
        if (s.domain != ServiceDomain::daemons && pids.contains(s.label)) s.pid = pids.value(s.label);
    std::stable_sort(load.services.begin(), load.services.end(), [](const Service& a, const Service& b) {
        const QString da = serviceDomainRawValue(a.domain), db = serviceDomainRawValue(b.domain);
        if (da != db) return da < db;
        return a.label < b.label;
    });
    return load;
}

}  // namespace vantrel
