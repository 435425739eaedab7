#pragma once
#include "optimizer/Service.h"

#include <QList>
#include <stop_token>

namespace vantrel {

// The service units the two service managers know, as one load.
struct ServicesLoad {
    // The system's units, then the sessions' units, then the user's own; within each by
    // name (code points).
    QList<Service> services;
    bool userManagerReached = true;    // false: no user manager answered (none runs)
    bool systemManagerReached = true;  // false: the system's manager did not answer
    bool consentAvailable = true;      // pkexec is installed: units outside the user's can be switched
    bool systemctlMissing = false;     // neither manager answered because systemctl is not installed
};

// Asks the system's and the user's service managers for their service units with their
// states (one listing each), finds each unit's file, and asks the user's manager for the
// main pids of its running units. A unit of the user's manager whose file lies in the
// user's own folder is the user's; its others are the sessions'. A manager that cannot be
// asked contributes nothing and is told as unreached. Blocks the calling thread: meant
// for a worker; a requested stop ends the calls under way.
ServicesLoad loadServices(std::stop_token stop = {});

}  // namespace vantrel
