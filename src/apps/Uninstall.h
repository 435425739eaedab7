#pragma once
#include "apps/AppInfo.h"
#include "storage/BasketItem.h"
#include "storage/TrashItems.h"

#include <QList>
#include <QString>
#include <optional>
#include <stop_token>

namespace vantrel {

// Whether the application's bundle lies where an uninstall may move it: a folder
// application's folder in one of the application folders, an AppImage in the home
// folder or one of those folders. Always true for the kinds that move no file (a Flatpak,
// a package, a snap); false for an entry nothing installed.
bool bundleMayMove(const AppInfo& app);

// Whether a related file or leftover may move: it leads (links resolved) into the home
// folder, and neither it nor what it leads to is at or inside a never-level location.
bool relatedMayMove(const QString& path);

struct UninstallOutcome {
    bool running = false;     // the application ran at the move: nothing was touched
    bool appRemoved = false;  // the bundle went to the Trash, or the Flatpak is gone
    std::optional<QString> appError;  // why the application was not removed; then no
                                      // related file was touched
    TrashItemsOutcome related;
    TrashItemsOutcome launcher;  // the application's own launcher files (LauncherFiles.h)
};

// Removes the application as its kind allows and then moves the related files (in order,
// each admitted by relatedMayMove, the move itself through the no-link walk): an AppImage
// or folder goes to the Trash (a link there moves itself, never its target); a Flatpak is
// removed with `flatpak uninstall` and counts as removed only once `flatpak info` no
// longer finds it; packages and snaps are left to the user's package manager, so only
// their related files move. Once the bundle has gone, its `launcher` files follow it
// (admitted as related files are).
UninstallOutcome uninstallApp(const AppInfo& app, const QList<BasketItem>& related, std::stop_token stop = {},
                              const QStringList& launcher = {});

}  // namespace vantrel
