#include "apps/RunningApp.h"

#include "apps/GenericLaunchers.h"
#include "platform/files/FileFacts.h"
#include "platform/files/PathInside.h"

namespace vantrel {

namespace {

// A path as /proc names programs: links resolved; the path itself when it does not resolve.
QString resolved(const QString& path) { return platform::realPath(path).value_or(path); }

bool namesAppImage(const AppInfo& app, const QString& appImage) {
    if (appImage.isEmpty()) return false;
    return appImage == app.path || appImage == resolved(app.path);
}

}  // namespace

bool runningUnknowable(const AppInfo& app) {
    return (app.kind == AppKind::package || app.kind == AppKind::other) &&
           (app.executable.isEmpty() || isGenericLauncher(app.executable));
}

bool isProcessOf(const AppInfo& app, const platform::UserProcess& p) {
    switch (app.kind) {
    case AppKind::flatpak: return !app.package.isEmpty() && p.flatpakId == app.package;
    case AppKind::appImage:
        // Through a link, the program file is the link's target, which other entries or
        // programs may run too: only the AppImage's own mark counts then.
        if (namesAppImage(app, p.appImage)) return true;
        return !app.viaLink && !p.executable.isEmpty() && p.executable == resolved(app.path);
    case AppKind::folder: {
        if (p.executable.isEmpty() || app.path.isEmpty()) return false;
        const QString real = app.viaLink ? app.linkTarget : resolved(app.path);
        return platform::isInside(p.executable, app.path) || (!real.isEmpty() && platform::isInside(p.executable, real));
    }
    case AppKind::snap:
        return !app.package.isEmpty() &&
               platform::isInside(p.executable, QStringLiteral("/snap/") + app.package);
    case AppKind::package:
    case AppKind::other:
        return !runningUnknowable(app) && !p.executable.isEmpty() && p.executable == resolved(app.executable);
    }
    return false;
}

QList<platform::UserProcess> processesOf(const AppInfo& app, const QList<platform::UserProcess>& processes) {
    QList<platform::UserProcess> out;
    for (const platform::UserProcess& p : processes)
        if (isProcessOf(app, p)) out << p;
    return out;
}

}  // namespace vantrel
