#pragma once
#include "platform/processes/ProcessIdentity.h"
#include "processes/QuitOutcome.h"

#include <QList>

namespace vantrel {

// Asks the processes to quit, the way the user confirmed, and never forces them. Each is
// the process identified by the pid and start time read with the list the user chose
// from, and each is checked again now, through a pidfd that pins it: still that process,
// not pid <= 1, not this program, and this user's. When one fails a check other than
// having ended, none is asked (`refused` or `failed`); when all have ended, `gone`.
// Otherwise their windows are asked to close first (so an application may ask to save its
// documents): `windowsAsked` when at least one window was; else each gets SIGTERM through
// its pidfd: `terminated` when it reached at least one. Never SIGKILL (see ForceQuit.h).
//
// Blocks while the window manager is asked (a few seconds at most): meant for a worker.
QuitOutcome askToQuit(const QList<platform::ProcessIdentity>& processes);
inline QuitOutcome askToQuit(const platform::ProcessIdentity& process) {
    return askToQuit(QList<platform::ProcessIdentity>{process});
}

}  // namespace vantrel
