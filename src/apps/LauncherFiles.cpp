#include "apps/LauncherFiles.h"

#include "platform/files/PathInside.h"
#include "platform/system/Home.h"

#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace vantrel {

namespace {

// The files named after a theme icon in the user's icon folders (every size and theme).
QStringList themeIconFiles(const QString& iconsDir, const QString& name) {
    QStringList out;
    QDirIterator it(iconsDir, {name + QStringLiteral(".png"), name + QStringLiteral(".svg"),
                               name + QStringLiteral(".svgz"), name + QStringLiteral(".xpm")},
                    QDir::Files | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    return out;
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
        if (platform::isInside(icon, icons) && QFileInfo(icon).isFile()) out << icon;
    } else if (!icon.contains(QLatin1Char('/')) && icon != QLatin1String(".") && icon != QLatin1String("..")) {
        out << themeIconFiles(icons, icon);
    }
    return out;
}

}  // namespace vantrel
