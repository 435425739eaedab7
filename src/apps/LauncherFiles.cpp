#include "apps/LauncherFiles.h"

#include "platform/desktop/ThemeIconFiles.h"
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
        if (QDir::cleanPath(icon) == icon && platform::isInside(icon, icons) && QFileInfo(icon).isFile()) out << icon;
    } else if (plainIconName(icon)) {
        out << platform::themeIconFiles(icons, icon);
    }
    return out;
}

}  // namespace vantrel
