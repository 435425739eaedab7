#include "engine/DiskProbes.h"
#include "engine/FdaNote.h"

#include "core/Home.h"
#include "core/Tr.h"

#include <QFile>
#include <dirent.h>
#include <sys/stat.h>

namespace vantrel {

const QString& fdaNote() {
    // Never destroyed: removal tasks may still build reason lines while the process exits.
    static const QString* note = new QString(Vantrel::tr("có thể cần cấp Full Disk Access"));
    return *note;
}

// Folders of protected user data: the first that exists is listed. Opening it as a
// directory tells an unreadable folder from an empty one.
bool hasFullDiskAccess() {
    for (const char* rel : {"/Library/Safari", "/Library/Containers/com.apple.stocks", "/Library/Mail"}) {
        const QByteArray path = QFile::encodeName(home() + QLatin1String(rel));
        struct stat st {};
        if (::stat(path.constData(), &st) != 0) continue;
        DIR* dir = ::opendir(path.constData());
        if (!dir) return false;
        ::closedir(dir);
        return true;
    }
    return true;
}

}  // namespace vantrel
