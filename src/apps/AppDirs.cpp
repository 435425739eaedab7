#include "apps/AppDirs.h"

#include "engine/Home.h"
#include "platform/SystemPaths.h"

#include <QDir>

QStringList appDirs() {
    QStringList dirs = {platform::systemApplicationsDir(), home() + QStringLiteral("/Applications")};
    // Every entry the listing returns, unfiltered and unsorted; an unlistable volumes
    // folder adds nothing.
    const QString volumes = platform::volumesRoot();
    const QStringList names =
        QDir(volumes).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : names) dirs << volumes + QLatin1Char('/') + name + QStringLiteral("/Applications");
    return dirs;
}
