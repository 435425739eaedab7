#pragma once
#include "optimizer/Service.h"

#include <QString>
#include <optional>

namespace vantrel {

// How a service is switched to the opposite of its state. The one decision of whether it
// is switched at all, which the switch, the question, the administrator line and the
// command to copy all follow.
struct ServiceSwitch {
    bool enable = false;             // switched on (it is off now), or off
    platform::UnitCommand command;   // what runs (through pkexec outside the user's folder)
    QString script;                  // the command as one line, each argument a shell word
    QString sudoCommand;             // the same for the user to run in a terminal
};

// A switch only for a service whose state is "enabled" or "disabled" (never for a static,
// alias, masked, generated or unknown one: its command would start it, or fail), whose
// rule allows it (not the never level), and whose service manager answered, since the
// switch starts or stops it now. The sessions' units are switched in their files for the
// sessions to come, which needs no manager.
std::optional<ServiceSwitch> serviceSwitch(const Service& service);

// A switch that did not complete, told on the row of its service (by folder and name).
struct SwitchFailure {
    ServiceDomain domain = ServiceDomain::user;
    QString label;
    QString text;
    bool isFor(const Service& service) const { return service.domain == domain && service.label == label; }
};

}  // namespace vantrel
