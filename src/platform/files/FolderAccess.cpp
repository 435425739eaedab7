/*
 * Tests whether a folder can be listed by opening a directory stream, reading no entries.
 */
#include "platform/files/FolderAccess.h"

#include <dirent.h>
#include <QFile>

namespace vantrel::platform {

bool canListFolder(const QString& path) {
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir) return false;
    ::closedir(dir);
    return true;
}

}  // namespace vantrel::platform
