#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace vantrel {

// What installed an application, which decides how it is measured and uninstalled.
enum class AppKind {
    appImage,  // one AppImage file: measured, moved to the Trash
    folder,    // a self-contained folder: measured, moved to the Trash
    flatpak,   // removed with flatpak uninstall
    package,   // a distribution package: the user removes it with apt
    snap,      // a snap: the user removes it with snap
    other,     // a launcher entry nothing above installed: never uninstalled
};

// One installed application of the launcher.
struct AppInfo {
    QString name;      // the entry's name
    QString path;      // identity: the bundle (AppImage file, folder, Flatpak's deployed
                       // folder), else the launcher entry's file
    QString bundleID;  // the desktop-file ID without ".desktop"
    QString version;   // from the package manager or the AppImage's entry; "" when unknown
    qint64 kb = 0;     // the bundle as the walker measures it, or the package's installed size
    std::optional<QDateTime> lastUsed;  // the program's last access time
    QString volume = QStringLiteral("?");
    bool external = false;
    bool measured = false;  // kb is complete

    AppKind kind = AppKind::other;
    QString entryPath;   // the launcher entry's file
    QString executable;  // the program the entry starts
    QString package;     // the package, snap name or Flatpak ID that installed it
    bool flatpakSystem = false;  // a Flatpak of the system's installation
    bool viaLink = false;  // the bundle path is a symbolic link: only the link moves
    QString linkTarget;    // where that link leads
    QString iconName;      // the entry's icon: a theme name or a file
    QString wmClass;       // the entry's StartupWMClass: the class its windows carry
    QString publisher;     // the developer its AppStream metadata names; "" when none does
    bool system = false;   // the desktop's own: never listed or offered
    // The entry starts a shared launcher or interpreter (xdg-open, sh, python3 …) or no
    // known program: the program's size and access time are not the application's, so it
    // has no last use and, unless a package's, no size (kb 0, counted as measured).
    bool sharedProgram = false;

    // Whether uninstalling moves the bundle to the Trash (the other kinds are removed by
    // their package manager, or not at all).
    bool trashable() const { return kind == AppKind::appImage || kind == AppKind::folder; }
};

}  // namespace vantrel
