#include "storage/FullDiskAccess.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/files/FileFacts.h"
#include "platform/files/FolderAccess.h"

namespace vantrel {

const QString& fdaNote() {
    static const QString note = Vantrel::tr("có thể cần cấp Full Disk Access");
    return note;
}

// Folders of protected user data: the first that exists is listed. Opening it as a
// directory tells an unreadable folder from an empty one.
bool hasFullDiskAccess() {
    for (const char* rel : {"/Library/Safari", "/Library/Containers/com.apple.stocks", "/Library/Mail"}) {
        const QString path = home() + QLatin1String(rel);
        if (!platform::resolvedFactsOf(path)) continue;
        return platform::canListFolder(path);
    }
    return true;
}

}  // namespace vantrel
