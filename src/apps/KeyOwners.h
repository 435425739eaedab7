#pragma once
#include "apps/AppInfo.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>

namespace vantrel {

// Who else on the machine goes by a name under which one application's files would be
// found: an installed distribution package, a command on PATH, a Flatpak, a snap, the
// folders of installed software (/usr/share/<name>, /usr/lib/<name> …) or this program.
// A folder under such a name belongs to that owner, never to the application: uninstalling
// an AppImage named git must not offer ~/.config/git. The same owners make a folder no
// leftover (InstalledSet). Read once with the catalog, off the main thread; a default one
// knows of no owner.
class KeyOwners {
public:
    KeyOwners() = default;

    // Owners that could not be read at all: every name may be a package's, so none is
    // taken for an application's own.
    static KeyOwners unknown();

    // The owners on this machine, from the answers the catalog's load got: the installed
    // packages (nothing: unknown), the installed Flatpaks, the folders of installed
    // software by lower-cased name and the packages that ship each (nothing: unknown). The
    // snaps are read now; the commands on PATH when a name is checked.
    static KeyOwners ofMachine(std::optional<QSet<QString>> packages, const QSet<QString>& flatpaks,
                               QHash<QString, QStringList> software,
                               std::optional<QHash<QString, QStringList>> folderOwners);

    // Whether the key names something other than the application: this program; a Flatpak
    // or a snap that is not the application; a command on PATH that is not its program;
    // an installed package other than its own, or one whose name begins with the key
    // (evolution-data-server keeps ~/.local/share/evolution); a folder of installed
    // software of that name or whose name begins with it, unless the application's own
    // package alone installs it. The name of its own package or program stays its own
    // (its package may share it with another of the same suite). Read from the machine
    // without the installed packages (the package manager failed), every key may be a
    // package's.
    bool ownedElsewhere(const AppInfo& app, const QString& key) const;

    // Names of the folders of installed software that only the application's own package
    // installs, as found in the home's data places: its keys too (/usr/lib/mozilla of
    // firefox-esr names ~/.mozilla). Lists the home's data places.
    QStringList packageFolderKeys(const AppInfo& app) const;

    // Tests set the owners directly.
    std::optional<QSet<QString>> packages;             // lower-cased; nothing when they cannot be read
    QSet<QString> flatpaks;                            // lower-cased IDs
    QSet<QString> snaps;                               // lower-cased names
    QHash<QString, QStringList> softwareFolders;       // lower-cased name -> its folders
    std::optional<QHash<QString, QStringList>> folderOwners;  // folder -> the packages that ship it
    bool readCommands = false;                         // look for commands on PATH
    bool fromMachine = false;                          // packages missing means unreadable, so no key is sure

private:
    // Whether the application's own package alone ships every folder of that name.
    bool ownPackageFolder(const AppInfo& app, const QString& lowerName) const;
};

// The names this program's own folders have (Vantrel, and the older names): nobody else's.
bool isOwnProgramName(const QString& name);

}  // namespace vantrel
