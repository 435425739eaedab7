#pragma once
#include "processes/QuitOutcome.h"

#include <QString>

namespace vantrel {

// The texts of a quit's outcome, the same wherever a process is ended; `name` is the
// application's. Whether the outcome is reported as a problem: quitTextIsIssue.

// What was done, for a message line: "" when nothing is to be said (the process had ended
// already).
QString quitText(QuitOutcome outcome, const QString& name);

// The same for a caller that waits for the application to close before it goes on (the
// uninstaller): a request that reached it says that it is awaited, one that did not asks
// the user to quit it.
QString quitWaitText(QuitOutcome outcome, const QString& name);

// The quit did not reach the process although it still runs.
inline bool quitTextIsIssue(QuitOutcome outcome) {
    return outcome == QuitOutcome::refused || outcome == QuitOutcome::failed;
}

}  // namespace vantrel
