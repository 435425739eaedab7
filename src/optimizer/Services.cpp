#include "optimizer/Services.h"

#include "core/Tr.h"
#include "platform/files/PathInside.h"
#include "platform/system/UnitFileList.h"

#include <algorithm>

namespace vantrel {

namespace {

using Outcome = platform::UnitListing::Outcome;

}  // namespace

QStringList ServicesReach::notes() const {
    if (systemctlMissing)
        return {Vantrel::tr("Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.")};
    QStringList lines;
    if (systemLate) lines << Vantrel::tr("systemctl không trả lời kịp: danh sách chưa có dịch vụ hệ thống.");
    if (userLate) lines << Vantrel::tr("systemctl không trả lời kịp: danh sách chưa có dịch vụ của phiên và của bạn.");
    // Said once, here, rather than by a switch on every row that cannot work.
    const bool systemSilent = !systemLate && (!systemListed || !systemAnswers);
    const bool userSilent = userListed && !userAnswers;
    const bool neitherListed = !systemListed && !userListed && !systemLate && !userLate;
    if (systemSilent || userSilent || neitherListed)
        lines << Vantrel::tr("Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ ở "
                             "đây, và không biết dịch vụ nào đang chạy.");
    else if (!userListed && !userLate)
        lines << Vantrel::tr(
            "Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.");
    return lines;
}

ServicesLoad loadServices(std::stop_token stop, std::chrono::milliseconds limit) {
    const std::chrono::nanoseconds end = platform::unitReadEnd(limit);
    ServicesLoad load;
    ServicesReach& reach = load.reach;
    // Each manager is asked whether it runs right after its listing: what the read has
    // done when its time runs out is then whole for that manager.
    const platform::UnitListing system = platform::listServiceUnits(false, stop, end);
    reach.systemListed = system.listed();
    reach.systemLate = system.outcome == Outcome::late;
    reach.systemAnswers = reach.systemListed && platform::serviceManagerAnswers(false, stop, end);
    const platform::UnitListing user = platform::listServiceUnits(true, stop, end);
    reach.userListed = user.listed();
    reach.userLate = user.outcome == Outcome::late;
    reach.userAnswers = reach.userListed && platform::serviceManagerAnswers(true, stop, end);
    reach.systemctlMissing = system.outcome == Outcome::noSystemctl || user.outcome == Outcome::noSystemctl;

    const QString userFolder = platform::unitFolder(platform::UnitScope::user);
    QStringList running;  // the user's units that may have a main process (not templates)
    for (const bool userManager : {false, true}) {
        for (const platform::ListedUnit& unit : (userManager ? user : system).units) {
            Service s;
            s.id = QUuid::createUuid();
            s.label = unit.name;
            s.path = platform::unitFilePath(userManager, unit.name);
            s.domain = !userManager                       ? ServiceDomain::daemons
                       : platform::isInside(s.path, userFolder)     ? ServiceDomain::user
                                                          : ServiceDomain::agents;
            s.state = unit.state;
            s.managerAnswered = userManager ? reach.userAnswers : reach.systemAnswers;
            load.services << s;
            if (userManager && !unit.name.contains(QLatin1String("@."))) running << unit.name;
        }
    }
    if (reach.userAnswers) {
        const auto pids = platform::unitMainPids(true, running, stop, end);
        // A manager that answered a moment ago and now does not (or not in time) is not
        // counted on.
        if (!pids) {
            reach.userAnswers = false;
            for (Service& s : load.services)
                if (s.domain != ServiceDomain::daemons) s.managerAnswered = false;
        } else {
            for (Service& s : load.services)
                if (s.domain != ServiceDomain::daemons && pids->contains(s.label)) s.pid = pids->value(s.label);
        }
    }
    reach.consentAvailable = platform::pkexecInstalled(stop, end).value_or(true);
    std::stable_sort(load.services.begin(), load.services.end(), [](const Service& a, const Service& b) {
        const QString da = serviceDomainRawValue(a.domain), db = serviceDomainRawValue(b.domain);
        if (da != db) return da < db;
        return a.label < b.label;
    });
    return load;
}

ServiceReread rereadService(const Service& service, std::stop_token stop) {
    ServiceReread r;
    const bool userManager = service.domain != ServiceDomain::daemons;
    // Bounded as a whole, as a load is: a systemctl that hangs does not hold the switch.
    const auto end = platform::unitReadEnd();
    if (const auto states = platform::unitEnabledStates(userManager, {service.label}, stop, end))
        r.state = states->value(service.label);
    // The system's daemons show no process (as in a load); the others' is asked again.
    if (userManager && !service.label.contains(QLatin1String("@."))) {
        if (const auto pids = platform::unitMainPids(true, {service.label}, stop, end)) {
            r.managerAnswered = true;
            if (pids->contains(service.label)) r.pid = pids->value(service.label);
        }
    }
    return r;
}

}  // namespace vantrel
