#pragma once
#include "platform/processes/ProcessIdentity.h"
#include "processes/QuitOutcome.h"

namespace vantrel {

// Ends the process at once with SIGKILL: unsaved work is lost. Only for an application
// that no longer answers, after the user confirmed that very loss; the polite quit never
// comes here. The same checks as askToQuit, on the process pinned by its pidfd: still the
// one identified by pid and start time, not pid <= 1, not this program, and this user's.
// Returns `killed`, `refused`, `gone` or `failed`. Does not block.
QuitOutcome forceQuit(const platform::ProcessIdentity& process);

}  // namespace vantrel
