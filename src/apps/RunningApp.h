#pragma once
#include "apps/AppInfo.h"
#include "platform/processes/UserProcesses.h"

#include <QList>

namespace vantrel {

// Whether a process is shown to be this application: its program lies inside the bundle
// folder (or is the AppImage file itself, not reached through a link); its APPIMAGE
// environment entry names this AppImage; it runs in this Flatpak's instance; it runs from
// this snap; or, for a package or an unclaimed entry, it runs the entry's program and that
// program is not a generic launcher. Anything else is some other program.
bool isProcessOf(const AppInfo& app, const platform::UserProcess& process);

// The processes among `processes` that are this application.
QList<platform::UserProcess> processesOf(const AppInfo& app, const QList<platform::UserProcess>& processes);

// Whether no process can be shown to be this application although it may run: its entry
// starts a generic launcher or interpreter (sh -c, python3, java -jar, env …) or nothing
// known. Such an application may be running; nothing is offered to quit.
bool runningUnknowable(const AppInfo& app);

}  // namespace vantrel
