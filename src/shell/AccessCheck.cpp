#include "shell/AccessCheck.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/FolderAccess.h"

namespace vantrel {

// Opening the folder itself tells a refusal apart from an empty folder.
bool canListFolder(const QString& path) { return platform::canListFolder(path); }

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
