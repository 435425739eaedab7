#pragma once
#include "platform/desktop/DesktopEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel::platform {

// What installed an application that the launcher shows.
enum class InstallKind {
    appImage,  // one "*.AppImage" file
    folder,    // a self-contained folder in ~/Applications, ~/.local/opt or /opt, owned by the user
    flatpak,   // a Flatpak of the user's or the system's installation
    snap,      // a snap
    other,     // none of these: perhaps a distribution package (asked of the package manager)
};

// One application of the launcher: a shown desktop entry with what installed it.
struct ApplicationEntry {
    QString id;          // the desktop-file ID without ".desktop" (reverse-DNS for Flatpaks)
    QString entryPath;   // the entry file, as found in its "applications" folder
    QString name;        // Name, localized for the current locale; the ID when it has none
    QString iconName;    // the Icon key as written (a theme name or an absolute path)
    QString wmClass;     // StartupWMClass: the window class the application's windows carry
    QStringList categories;
    QString executable;  // the program the entry starts: absolute, found on PATH when given
                         // by name; "" when there is none
    InstallKind kind = InstallKind::other;
    // What is uninstalled as a file: the AppImage file or the application's folder, as
    // reached (perhaps a symbolic link); a Flatpak's deployed folder. "" for the others.
    QString bundle;
    bool bundleIsLink = false;  // the bundle path itself is a symbolic link
    QString flatpakId;          // the Flatpak application ID (X-Flatpak)
    bool flatpakSystem = false; // installed in the system's Flatpak installation
    QString snapName;           // the snap's instance name
    QString entryVersion;       // the version the entry itself states (X-AppImage-Version)
};

// The folders whose sub-folders may be self-contained applications: ~/Applications,
// ~/.local/opt and /opt (under VANTREL_ROOT when set).
QStringList applicationFolderRoots();

// The Flatpak installations: the user's ($XDG_DATA_HOME/flatpak) and the system's
// (/var/lib/flatpak, under VANTREL_ROOT when set).
QString flatpakUserInstallation();
QString flatpakSystemInstallation();

// Where snapd writes the entries of installed snaps (under VANTREL_ROOT when set).
QString snapEntriesDir();

// The launcher's applications: the first entry file of each desktop-file ID (see
// applicationEntryFiles) that is of type Application, neither NoDisplay nor Hidden, and
// whose TryExec program (when named) exists; each classified by what installed it. An
// entry that is Hidden hides every later file of its ID as well.
QList<ApplicationEntry> applicationEntries();

// The classification of one entry file (applicationEntries uses it for every entry).
ApplicationEntry classifyEntry(const DesktopEntryFile& file, const DesktopEntry& entry);

// The program an Exec line starts: a leading "env" and its NAME=value settings skipped, a
// name without "/" searched on PATH, an absolute path made canonical (canonicalEntryPath).
// "" when there is none.
QString entryExecutable(const QStringList& execArguments);

// An absolute path from an entry, made canonical without following its last link: ".",
// ".." and repeated "/" resolved by the text; where a ".." comes after a link, the folder
// the system reaches (the link's target's parent) holds the last name instead.
QString canonicalEntryPath(const QString& path);

}  // namespace vantrel::platform
