#pragma once
#include "platform/files/FileError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vantrel::platform {

// The entry names of one folder, as the file system's bytes ("." and ".." left out), in
// the order the file system returns them.
struct FolderEntries {
    bool opened = false;             // the folder could be opened for reading
    QList<QByteArray> names;         // every name read, also when reading stopped early
    std::optional<FileError> error;  // why the folder could not be opened, or read to its end
};

// Lists the folder at the path; a link at the path is followed, as opendir(3) does.
FolderEntries folderEntries(const QString& path);

// Lists the folder open at the descriptor, which stays open and owned by the caller. The
// listing reads on from the descriptor's position, so the folder should be freshly opened.
// `shownPath` names the folder in the error.
FolderEntries folderEntriesAt(int folderFd, const QString& shownPath);

}  // namespace vantrel::platform
