#pragma once
#include "optimizer/Service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <stop_token>

namespace vantrel {

// How far a load of the services reached the two service managers.
struct ServicesReach {
    bool systemctlMissing = false;  // systemctl is not installed: nothing can be listed
    bool systemListed = true;       // the system's manager listed its units
    bool userListed = true;         // the user's manager listed its units
    bool systemLate = false;        // the read's time ran out before the system's listing
    bool userLate = false;          // and before the user's
    // Whether each manager itself answered: units are listed from their files when no
    // manager runs, but only a running manager starts, stops and reports its units.
    bool systemAnswers = true;
    bool userAnswers = true;
    // pkexec is installed: units outside the user's can be switched (unknown counts as
    // installed: a switch then tells what pkexec answered).
    bool consentAvailable = true;

    // What the tab says about them, one line each, or nothing when all answered.
    QStringList notes() const;
};

// The service units the two service managers know, as one load.
struct ServicesLoad {
    // The system's units, then the sessions' units, then the user's own; within each by
    // name (code points).
    QList<Service> services;
    ServicesReach reach;
};

// Asks the system's and the user's service managers for their service units with their
// states (one listing each), finds each unit's file, asks whether each manager answers,
// and asks the user's manager for the main pids of its running units. A unit of the
// user's manager whose file lies in the user's own folder is the user's; its others are
// the sessions'. The whole read takes at most `limit`: a query still running then is
// ended, later ones are not started, and what they would have given is told as left out.
// A manager that cannot be asked contributes nothing. Blocks the calling thread: meant
// for a worker; a requested stop ends the calls under way.
ServicesLoad loadServices(std::stop_token stop = {}, std::chrono::milliseconds limit = platform::unitReadLimit);

// One unit's state read again (after a switch): its unit file's state and its running
// main process, when the manager answers.
struct ServiceReread {
    std::optional<QString> state;  // unknown when it could not be read
    std::optional<qint64> pid;
    bool managerAnswered = false;  // the pid query was answered (no pid then: not running)
};
ServiceReread rereadService(const Service& service, std::stop_token stop = {});

}  // namespace vantrel
