#pragma once
#include "optimizer/Service.h"

#include <QList>

namespace vantrel {

// The service units of the three folders with their states, the system's daemons first,
// then the sessions' units, then the user's; within a folder by name (code points).
// Asks the service managers through three calls (the user's manager's states and main
// pids, the system's states); a call that cannot run leaves those states unknown.
// Blocks the calling thread: meant for a worker.
QList<Service> loadServices();

}  // namespace vantrel
