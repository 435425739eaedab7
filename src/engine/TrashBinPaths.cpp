#include "engine/DiskProbes.h"

#include "core/Home.h"
#include "platform/FileFacts.h"
#include "platform/SystemPaths.h"

#include <QDir>
#include <QSet>

namespace vantrel {

QStringList trashBinPaths() {
    QStringList candidates{home() + QStringLiteral("/.Trash")};
    const QString volumes = platform::volumesRoot();
    const QString uid = QString::number(platform::currentUserId());
    // Sorted by name, so which of two paths to one folder is kept does not depend on
    // the order the directory happens to return.
    const QStringList names =
        QDir(volumes).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        candidates << volumes + QLatin1Char('/') + name + QStringLiteral("/.Trashes/") + uid;

    QStringList kept;
    QSet<QString> identities;
    for (const QString& path : candidates) {
        const auto facts = platform::resolvedFactsOf(path);
        if (!facts) continue;
        const QString identity = QString::number(facts->device) + QLatin1Char(':') + QString::number(facts->inode);
        if (identities.contains(identity)) continue;
        identities.insert(identity);
        kept << path;
    }
    return kept;
}

}  // namespace vantrel
