#include "storage/TrashBinPaths.h"

#include "platform/files/FileFacts.h"
#include "platform/files/Trash.h"

#include <QSet>

namespace vantrel {

QStringList trashBinPaths() {
    // Only real folders of the user's own, reached without following any link, are trash
    // folders: one that a link leads to could be any folder at all.
    QStringList kept;
    QSet<QString> identities;
    for (const platform::TrashFolder& bin : platform::trashFolders()) {
        const QString identity = QString::number(bin.device) + QLatin1Char(':') + QString::number(bin.inode);
        if (identities.contains(identity)) continue;
        identities.insert(identity);
        kept << bin.path;
    }
    return kept;
}

bool isTrashBinPath(const QString& path) {
    const QString uid = QString::number(platform::currentUserId());
    if (path.endsWith(QStringLiteral("/.Trash-") + uid) || path.endsWith(QStringLiteral("/.Trash/") + uid)) return true;
    return path.endsWith(QLatin1String("/Trash")) && path == platform::homeTrashFolder();
}

}  // namespace vantrel
