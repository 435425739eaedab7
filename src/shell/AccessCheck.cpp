#include "shell/AccessCheck.h"

#include "core/Home.h"
#include "core/Tr.h"

#include <QFile>

#include <dirent.h>

namespace vantrel {

bool canListFolder(const QString& path) {
    // Opening the folder itself tells a refusal apart from an empty folder.
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir) return false;
    ::closedir(dir);
    return true;
}

QList<AccessRow> checkAccess() {
    const QString h = home();
    QList<AccessRow> rows;
    for (const QString& path : {h, h + QStringLiteral("/Library/Caches"), h + QStringLiteral("/.Trash")}) {
        const bool readable = canListFolder(path);
        const QString state = readable ? Vantrel::tr("Đọc được") : Vantrel::tr("Chưa đọc được hoặc không tồn tại");
        rows << AccessRow{displayPath(path) + QStringLiteral(" · ") + state, readable};
    }
    return rows;
}

}  // namespace vantrel
