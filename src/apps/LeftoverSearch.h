#pragma once
#include "apps/Leftover.h"
#include "engine/ScanProbes.h"
#include "platform/desktop/ApplicationEntries.h"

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

    static InstalledSet of(const QList<platform::ApplicationEntry>& entries);

    // Whether an installed application owns data under this name: an identifier equals it,
    // begins with it and a dot, or it begins with an identifier and a dot; a key equals it;
    // or the name matches an installed name (matchesInstalled).
    bool owns(const QString& name) const;
};

// Data that no installed application owns any more: the Library's Application Support
// (any name) and its Caches, Preferences (".plist"), Containers and Saved Application State
// (".savedState") with reverse-DNS names; in the Linux places, reverse-DNS names in
// ~/.config, ~/.cache and ~/.local/share, and every entry of ~/.var/app and ~/snap. Names
// beginning with "." or with Apple's prefixes, names in skipAppSupport, the cleaning rules'
// own paths, never-level locations and owned names are left out. Measured in parallel,
// unselected, largest first (stable among equal sizes, in the order measured).
QList<Leftover> findLeftovers(const InstalledSet& installed, std::stop_token stop = {});

// The same with the installed applications read now.
QList<Leftover> findLeftovers(std::stop_token stop = {});

}  // namespace vantrel
