#pragma once
#include "apps/Leftover.h"
#include "engine/ScanProbes.h"
#include "platform/desktop/ApplicationEntries.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <stop_token>

namespace vantrel {

// What the leftover search knows of the installed applications, read once per search.
struct InstalledSet {
    QStringList names;        // installedApps(): lower-cased names
    InstalledNames matcher;   // matchesInstalled against them
    QSet<QString> ids;        // lower-cased identifiers
    QSet<QString> keys;       // lower-cased related keys (identifiers, program and snap names)
    QSet<QString> idPrefixes; // every identifier's leading dot-separated parts ("a.b" of "a.b.c")
    QSet<QString> programs;   // lower-cased names of installed packages, snaps, commands on
                              // PATH and folders of installed software (softwareFolders)
    QStringList packagesInOrder;  // lower-cased names of the packages and software folders, sorted
    bool packagesKnown = true;  // false: the package manager could not tell what is installed

    // From the launcher's entries alone (no packages or commands), with the developers
    // their AppStream metadata names by desktop-file ID.
    static InstalledSet of(const QList<platform::ApplicationEntry>& entries,
                           const QHash<QString, QString>& developers = {});
    // Everything installed, read now: the launcher's entries and their developers, the
    // distribution's packages, the snaps, the commands on PATH, the folders of installed
    // software and the Flatpaks.
    static InstalledSet read(std::stop_token stop = {});

    // Counts a lower-cased identifier as installed, with its leading parts.
    void addId(const QString& lowerId);

    // Whether an installed application owns data under this name: it is this program's;
    // an identifier equals it, begins with it and a dot, or it begins with an identifier
    // and a dot; a key, a package, a snap, a command or a software folder equals it (any
    // case); a package or a software folder begins with it (evolution-data-server keeps
    // ~/.local/share/evolution); or the name matches an installed name (matchesInstalled).
    bool owns(const QString& name) const;
};

// Data that no installed application owns any more: the Library's Application Support
// (any name) and its Caches, Preferences (".plist"), Containers and Saved Application State
// (".savedState") with reverse-DNS names; the Linux places of application data, ~/.config,
// ~/.local/share and ~/.cache, with any name; every entry of ~/.var/app and ~/snap. Names
// beginning with "." or with Apple's prefixes, names in skipAppSupport, the desktop's
// shared folders (SharedPlaces::sharedName), the cleaning rules' own paths, what lies at or
// inside or holds a never-level location (the settings folders excepted, see
// NeverLocations) and owned names are left out. When the installed packages are unknown
// (installed.packagesKnown false), only ~/.var/app and ~/snap are searched: a package may
// own any name elsewhere. Measured in parallel, unselected, largest first (stable among
// equal sizes, in the order measured).
QList<Leftover> findLeftovers(const InstalledSet& installed, std::stop_token stop = {});

// The same with the installed applications read now.
QList<Leftover> findLeftovers(std::stop_token stop = {});

}  // namespace vantrel
