#include "engine/DiskProbes.h"

#include "core/Home.h"
#include "platform/SystemPaths.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

QStringList trashBinPaths() {
    QStringList candidates{home() + QStringLiteral("/.Trash")};
    const QString volumes = platform::volumesRoot();
    const QString uid = QString::number(getuid());
    // Sorted by name, so which of two paths to one folder is kept does not depend on
    // the order the directory happens to return.
    const QStringList names =
        QDir(volumes).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names)
        candidates << volumes + QLatin1Char('/') + name + QStringLiteral("/.Trashes/") + uid;

    QStringList kept;
    QSet<QString> identities;
    for (const QString& path : candidates) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) continue;
        const QString identity = QString::number(st.st_dev) + QLatin1Char(':') + QString::number(st.st_ino);
        if (identities.contains(identity)) continue;
        identities.insert(identity);
        kept << path;
    }
    return kept;
}

}  // namespace vantrel
