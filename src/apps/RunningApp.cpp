#include "apps/RunningApp.h"

#include "apps/GenericLaunchers.h"
#include "platform/files/FileFacts.h"
#include "platform/files/PathInside.h"

namespace vantrel {

namespace {

// A path as /proc names programs: links resolved; the path itself when it does not resolve.
QString resolved(const QString& path) { return platform::realPath(path).value_or(path); }

// What a process is compared with, read from the file system once for all processes.
struct AppMarks {
    QString realPath;     // the bundle, links resolved
    QString realProgram;  // the entry's program, links resolved
    bool unknowable = false;
};

AppMarks marksOf(const AppInfo& app) {
    AppMarks m;
    if (app.kind == AppKind::appImage || app.kind == AppKind::folder) m.realPath = resolved(app.path);
    if (app.kind == AppKind::package || app.kind == AppKind::other) {
        m.unknowable = runningUnknowable(app);
        if (!m.unknowable) m.realProgram = resolved(app.executable);
    }
    return m;
}

bool matches(const AppInfo& app, const AppMarks& m, const platform::UserProcess& p) {
    switch (app.kind) {
    case AppKind::flatpak: return !app.package.isEmpty() && p.flatpakId == app.package;
    case AppKind::appImage:
        // Through a link, the program file is the link's target, which other entries or
        // programs may run too: only the AppImage's own mark counts then.
        if (!p.appImage.isEmpty() && (p.appImage == app.path || p.appImage == m.realPath)) return true;
        return !app.viaLink && !p.executable.isEmpty() && p.executable == m.realPath;
    case AppKind::folder: {
        if (p.executable.isEmpty() || app.path.isEmpty()) return false;
        const QString real = app.viaLink ? app.linkTarget : m.realPath;
        return platform::isInside(p.executable, app.path) || (!real.isEmpty() && platform::isInside(p.executable, real));
    }
    case AppKind::snap:
        return !app.package.isEmpty() &&
               platform::isInside(p.executable, QStringLiteral("/snap/") + app.package);
    case AppKind::package:
    case AppKind::other: return !m.unknowable && !p.executable.isEmpty() && p.executable == m.realProgram;
    }
    return false;
}

}  // namespace

bool runningUnknowable(const AppInfo& app) {
    return (app.kind == AppKind::package || app.kind == AppKind::other) &&
           (app.executable.isEmpty() || isGenericLauncher(app.executable));
}

bool isProcessOf(const AppInfo& app, const platform::UserProcess& p) { return matches(app, marksOf(app), p); }

QList<platform::UserProcess> processesOf(const AppInfo& app, const QList<platform::UserProcess>& processes) {
    const AppMarks marks = marksOf(app);
    QList<platform::UserProcess> out;
    for (const platform::UserProcess& p : processes)
        if (matches(app, marks, p)) out << p;
    return out;
}

}  // namespace vantrel
