/*
 * Builds the system folder paths under an optional root prefix taken from VANTREL_ROOT on each
 * call.
 */
#include "platform/SystemPaths.h"

#include <pwd.h>
#include <unistd.h>

namespace platform {

QString systemRoot() {
    // Trailing slashes go because callers append a path that starts with one: "/srv/t/" becomes
    // "/srv/t", and "/" becomes empty.
    QString r = QString::fromLocal8Bit(qgetenv("VANTREL_ROOT"));
    while (r.endsWith(QLatin1Char('/'))) r.chop(1);
    return r;
}

QString underRoot(const QString& absolutePath) { return systemRoot() + absolutePath; }

QString volumesRoot() {
    QString user;
    // Without a passwd entry the name stays empty and the result ends in "/media/".
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) user = QString::fromLocal8Bit(pw->pw_name);
    return underRoot(QStringLiteral("/media/") + user);
}

QString tmpRoot() { return underRoot(QStringLiteral("/tmp")); }
QString procRoot() { return underRoot(QStringLiteral("/proc")); }
QString sysRoot() { return underRoot(QStringLiteral("/sys")); }
QString systemApplicationsDir() { return underRoot(QStringLiteral("/Applications")); }

}  // namespace platform
