#pragma once
#include "apps/AppInfo.h"

#include <QList>
#include <QStringList>

namespace vantrel {

// The user's own launcher files of an application whose bundle moves to the Trash, which
// go with it (else the menu keeps a launcher of nothing, and the list a ghost): its entry
// when it lies in the user's "applications" folder, and the icon files its integration
// wrote (the user's hicolor icon theme and pixmaps folder) when no other application
// (`others`) names the same icon and no other theme or system folder provides an icon of
// that name (iconProvidedElsewhere): a theme's icons are never an application's. An entry
// or icon outside the home is never among them; for the other kinds the list is empty.
QStringList launcherFiles(const AppInfo& app, const QList<AppInfo>& others);

}  // namespace vantrel
