#include "apps/LauncherFiles.h"

#include "platform/desktop/IconProviders.h"
#include "platform/desktop/ThemeIconFiles.h"
#include "platform/files/FileFacts.h"
#include "platform/files/PathInside.h"
#include "platform/system/Home.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vantrel {

namespace {

// A theme icon's name looked for only when it is a plain name: a "*", "?" or "[" in it, taken
// as a pattern anywhere, would match other applications' icons.
bool plainIconName(const QString& name) {
    static const QString special = QStringLiteral("/*?[]\\");
    if (name == QLatin1String(".") || name == QLatin1String("..")) return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return special.contains(c) || c.unicode() < 0x20; });
}

}  // namespace

QStringList launcherFiles(const AppInfo& app, const QList<AppInfo>& others) {
    if (!app.trashable()) return {};
    const QString data = platform::userDataHome();
    const QString entries = data + QStringLiteral("/applications");
    const QString icons = data + QStringLiteral("/icons");
    // Where an application's own integration puts its icon: the hicolor theme every icon
    // theme falls back to, and the pixmaps folder. The other themes are the user's.
    const QString hicolor = icons + QStringLiteral("/hicolor");
    const QString pixmaps = data + QStringLiteral("/pixmaps");
    const QString home = platform::userHome();
    QStringList out;
    if (platform::isInside(app.entryPath, entries) && platform::isInside(app.entryPath, home)) out << app.entryPath;

    const QString icon = app.iconName;
    const bool shared = std::any_of(others.begin(), others.end(), [&app, &icon](const AppInfo& o) {
        return o.path != app.path && o.entryPath != app.entryPath && o.iconName == icon;
    });
    if (icon.isEmpty() || shared || !platform::isInside(icons, home)) return out;
    if (icon.startsWith(QLatin1Char('/'))) {
        // Taken as written only when it names its place plainly: "..", "." or "//" could
        // lead out of the icon folder while the text still starts inside it.
        if (QDir::cleanPath(icon) == icon && (platform::isInside(icon, hicolor) || platform::isInside(icon, pixmaps)) &&
            QFileInfo(icon).isFile())
            out << icon;
    } else if (plainIconName(icon) && !platform::iconProvidedElsewhere(icon)) {
        // A name that a theme or a package provides too (folder, firefox) is not this
        // application's own: the files of that name are not its integration's alone.
        out << platform::themeIconFiles(hicolor, icon);
        for (const char* suffix : {".png", ".svg", ".svgz", ".xpm"}) {
            const QString file = pixmaps + QLatin1Char('/') + icon + QLatin1String(suffix);
            const auto facts = platform::factsOf(file);
            if (facts && facts->kind == platform::FileKind::regular) out << file;
        }
    }
    return out;
}

}  // namespace vantrel
