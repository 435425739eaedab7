/*
 * Converts the platform's unresponsive processes to HungApp values, with "?" for an empty name.
 */
#include "optimizer/HungApps.h"

#include "platform/processes/UnresponsiveWindows.h"

namespace vantrel {

std::optional<QList<HungApp>> findHungApps(std::stop_token stop) {
    const auto found = platform::findUnresponsive(hungAnswerWait, stop);
    // Kept distinct from an empty list, which means nothing was found hanging.
    if (!found) return std::nullopt;
    QList<HungApp> apps;
    for (const platform::UnresponsiveProcess& p : *found)
        apps << HungApp{p.pid, p.startTime, p.name.isEmpty() ? QStringLiteral("?") : p.name, p.path};
    return apps;
}

}  // namespace vantrel
