/*
 * Answers by probing for files on disk, without reading a theme's index. The search narrows from
 * an icon folder to its themes, then to at most two levels of folders inside each theme, and ends
 * at the first hit, so an icon that nobody provides costs the full walk. No result is kept between
 * calls.
 */
#include "platform/desktop/IconProviders.h"

#include "platform/desktop/DesktopEntry.h"
#include "platform/files/FileFacts.h"
#include "platform/system/Home.h"

#include <QDir>
#include <QStringList>

namespace vantrel::platform {

namespace {

// A folder that is missing or unreadable lists as empty, so callers need no check of their own.
// Hidden folders are not listed.
QStringList subFolders(const QString& folder) { return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

// An icon file of that name right in the folder, whatever its type (a link counts).
bool holdsIcon(const QString& folder, const QString& name) {
    for (const char* suffix : {".png", ".svg", ".svgz", ".xpm"})
        if (factsOf(folder + QLatin1Char('/') + name + QLatin1String(suffix))) return true;
    return false;
}

bool themeHolds(const QString& theme, const QString& name) {
    if (holdsIcon(theme, name)) return true;
    for (const QString& a : subFolders(theme)) {
        const QString first = theme + QLatin1Char('/') + a;
        if (holdsIcon(first, name)) return true;
        for (const QString& b : subFolders(first))
            if (holdsIcon(first + QLatin1Char('/') + b, name)) return true;
    }
    return false;
}

// Whether a theme of the icon folder other than `except` holds the icon.
bool themesHold(const QString& icons, const QString& name, const QString& except = {}) {
    // An empty `except` leaves no theme out, since a listed folder always has a name.
    for (const QString& theme : subFolders(icons))
        if (theme != except && themeHolds(icons + QLatin1Char('/') + theme, name)) return true;
    return false;
}

}  // namespace

bool iconProvidedElsewhere(const QString& iconName) {
    if (themesHold(userDataHome() + QStringLiteral("/icons"), iconName, QStringLiteral("hicolor"))) return true;
    if (themesHold(userHome() + QStringLiteral("/.icons"), iconName)) return true;
    for (const QString& data : systemDataDirs())
        if (themesHold(data + QStringLiteral("/icons"), iconName) || holdsIcon(data + QStringLiteral("/pixmaps"), iconName))
            return true;
    return false;
}

}  // namespace vantrel::platform
