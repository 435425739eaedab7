/*
 * Builds every path by putting systemRoot() in front of a fixed absolute one; the environment is
 * read on each call, so nothing is cached.
 */
#include "platform/system/SystemPaths.h"

#include "platform/files/FileFacts.h"

namespace vantrel::platform {

QString systemRoot() {
    // Trailing slashes go because the appended path brings its own: "/tmp/fix/" and "/proc" give
    // "/tmp/fix/proc". A root of "/" becomes empty, the same as unset.
    QString r = QString::fromLocal8Bit(qgetenv("VANTREL_ROOT"));
    while (r.endsWith(QLatin1Char('/'))) r.chop(1);
    return r;
}

QString underRoot(const QString& absolutePath) { return systemRoot() + absolutePath; }

QString volumesRoot() { return underRoot(QStringLiteral("/media/") + userName(currentUserId())); }

QString tmpRoot() { return underRoot(QStringLiteral("/tmp")); }
QString procRoot() { return underRoot(QStringLiteral("/proc")); }
QString sysRoot() { return underRoot(QStringLiteral("/sys")); }
QString systemApplicationsDir() { return underRoot(QStringLiteral("/Applications")); }
QString systemBundledApplicationsDir() { return underRoot(QStringLiteral("/System/Applications")); }

QStringList cellarDirs() {
    // Homebrew's cellar on Apple silicon, on Intel, and on Linux.
    return {underRoot(QStringLiteral("/opt/homebrew/Cellar")), underRoot(QStringLiteral("/usr/local/Cellar")),
            underRoot(QStringLiteral("/home/linuxbrew/.linuxbrew/Cellar"))};
}

}  // namespace vantrel::platform
