#include "platform/desktop/ApplicationDirs.h"

#include "platform/system/Home.h"
#include "platform/system/SystemPaths.h"

#include <QDir>

namespace vantrel::platform {

QStringList applicationsDirs() {
    QStringList dirs = {systemApplicationsDir(), userHome() + QStringLiteral("/Applications")};
    // Every entry the listing returns, unfiltered and unsorted; an unlistable volumes
    // folder adds nothing.
    const QString volumes = volumesRoot();
    const QStringList names =
        QDir(volumes).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : names) dirs << volumes + QLatin1Char('/') + name + QStringLiteral("/Applications");
    return dirs;
}

}  // namespace vantrel::platform
