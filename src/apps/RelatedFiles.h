#pragma once
#include "apps/AppInfo.h"
#include "apps/KeyOwners.h"
#include "apps/Leftover.h"

#include <QList>
#include <QStringList>
#include <stop_token>

namespace vantrel {

// The files an installed application keeps in the home folder, for the user to choose
// from when uninstalling it: the Library kinds (support data, caches, logs, preferences,
// by-host preferences, containers, group containers, saved state, launch agents, web
// storage, WebKit data, cookies) and their Linux places (~/.config, ~/.local/share,
// ~/.cache, ~/.local/state and the home folder's own ~/.<key> under each key, its name
// matched in any case; ~/.var/app/<Flatpak ID>; ~/snap/<name>;
// ~/.config/autostart/<ID>*.desktop). Keys are relatedKeys(app) and the folders its own
// package alone installs (owners.packageFolderKeys(app)). A candidate is left out when it
// does not exist (links followed), is a cleaning rule's own path, was found before, lies
// at or inside a never-level location (or holds one), is one of the desktop's shared
// places (SharedPlaces), goes by a name that other software owns (owners.ownedElsewhere),
// or is shared: another installed application (`othersKeys`, one list of keys each)
// would claim it too. Each is measured, one after another, unselected; the list is sorted
// largest first (stable).
QList<Leftover> relatedFiles(const AppInfo& app, const QList<QStringList>& othersKeys, std::stop_token stop = {},
                             const KeyOwners& owners = {});

// Whether the path lies at or inside a never-level location of the cleaning rules (the
// row that covers it most closely is a never row), or holds one: nothing there is ever
// offered. The settings folders (~/.config, ~/Library/Preferences) are never-level
// themselves but hold each application's own settings: they cover only their own path,
// not the entries inside them. The table is read once, for callers that test many paths.
class NeverLocations {
public:
    NeverLocations();
    bool touches(const QString& path) const;

private:
    struct Place {
        QString path;
        bool never;
        bool coversInside;  // false: the row covers its own path only
    };
    QList<Place> places_;  // every row's locations, in table order
};
bool touchesNeverLocation(const QString& path);

}  // namespace vantrel
