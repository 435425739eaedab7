#pragma once
#include "apps/AppInfo.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace vantrel {

// Who else on the machine goes by a name under which one application's files would be
// found: an installed distribution package, a command on PATH, a Flatpak, a snap, the
// folders of installed software (/usr/share/<name>, /usr/lib/<name> …) or this program.
// A folder under such a name belongs to that owner, never to the application: uninstalling
// an AppImage named git must not offer ~/.config/git. The same owners make a folder no
// leftover (InstalledSet). Read off the main thread; a default one knows of no owner.
class KeyOwners {
public:
    KeyOwners() = default;
    // Reads the owners now, for that application: also the names of the folders that only
    // its own package installs (/usr/lib/mozilla of firefox-esr), as found in the home's
    // data places, which are its keys too.
    static KeyOwners read(const AppInfo& app, std::stop_token stop = {});

    // Whether the key names something other than the application: this program; a Flatpak
    // or a snap that is not the application; a command on PATH that is not its program;
    // an installed package other than its own (its own program's name, which its package
    // may share with another of the same suite, stays its own); for an application that
    // no package installed, a folder of installed software. Read from the machine without
    // the installed packages (the package manager failed), every key may be a package's.
    bool ownedElsewhere(const AppInfo& app, const QString& key) const;

    // Names of the folders the application's own package alone installs.
    const QStringList& packageFolderKeys() const { return packageFolderKeys_; }

    // Tests set the owners directly.
    std::optional<QSet<QString>> packages;  // lower-cased; nothing when they cannot be read
    QSet<QString> flatpaks;                 // lower-cased IDs
    QSet<QString> snaps;                    // lower-cased names
    QSet<QString> softwareFolders;          // lower-cased names
    bool readCommands = false;              // look for commands on PATH
    bool fromMachine = false;               // read(): packages missing means unreadable, so no key is sure

private:
    QStringList packageFolderKeys_;
};

// The names this program's own folders have (Vantrel, and the older names): nobody else's.
bool isOwnProgramName(const QString& name);

}  // namespace vantrel
