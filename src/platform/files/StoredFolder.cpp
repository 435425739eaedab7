/*
 * Checks that the home exists before Qt makes the missing folders, since mkpath would create the
 * home too.
 */
#include "platform/files/StoredFolder.h"

#include "platform/files/PathInside.h"
#include "platform/system/Home.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace vantrel::platform {

std::optional<FileError> makeStoredFolder(const QString& folder) {
    const QString home = userHome();
    if (isAtOrInside(QDir::cleanPath(folder), home) && !QFileInfo(home).isDir()) return FileError::fromErrno(home, ENOENT);
    // mkpath returns only a bool: clearing errno keeps an earlier call's code out of the error.
    errno = 0;
    if (!QDir().mkpath(folder)) return FileError::fromErrno(folder, errno != 0 ? errno : EIO);
    return std::nullopt;
}

}  // namespace vantrel::platform
