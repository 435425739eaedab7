#include "shell/AccessCheck.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/files/FolderAccess.h"
#include "platform/files/Trash.h"

namespace vantrel {

// Opening the folder itself tells a refusal apart from an empty folder.
bool canListFolder(const QString& path) { return platform::canListFolder(path); }

QList<AccessRow> checkAccess() {
    const QString h = home();
    QList<AccessRow> rows;
    // The folders a scan and an emptying need: the home folder, the shared cache folder
    // and the home trash.
    for (const QString& path : {h, h + QStringLiteral("/.cache"), platform::homeTrashFolder()}) {
        const bool readable = canListFolder(path);
        const QString state = readable ? Vantrel::tr("Đọc được") : Vantrel::tr("Chưa đọc được hoặc không tồn tại");
        rows << AccessRow{displayPath(path) + QStringLiteral(" · ") + state, readable};
    }
    return rows;
}

}  // namespace vantrel
