/*
 * Decides whether a service gets a switch and builds the commands that take it to the opposite
 * state, one to run and one to copy.
 */
#include "optimizer/ServiceSwitch.h"

#include "optimizer/ServiceRules.h"

#include <QRegularExpression>

namespace vantrel {

std::optional<ServiceSwitch> serviceSwitch(const Service& service) {
    if (!service.switchable() || serviceRule(service.ruleKey()).level == Level::never) return std::nullopt;
    // Units in the agents domain pass without a manager; the other two domains are refused.
    if (!service.managerAnswered && service.domain != ServiceDomain::agents) return std::nullopt;
    ServiceSwitch s;
    // An "enabled" unit gives false here, so the commands below switch it off.
    s.enable = !service.enabled();
    const platform::UnitScope scope = unitScopeOf(service.domain);
    s.command = platform::unitSwitchCommand(scope, service.label, s.enable);
    QStringList words{s.command.tool};
    // Plain words stay as they are; anything else (a name from the system) is quoted.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./@:=+-]+$"));
    // "foo.service" stays bare, while "foo bar.service" or an empty argument fails the pattern and
    // is quoted.
    for (const QString& arg : s.command.args) words << (plain.match(arg).hasMatch() ? arg : platform::shellQuoted(arg));
    s.script = words.join(QLatin1Char(' '));
    s.sudoCommand = platform::unitSudoCommand(scope, service.label, s.enable);
    return s;
}

}  // namespace vantrel
