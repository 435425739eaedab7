/*
 * The path form only opens the folder; the descriptor form does the reading for both.
 */
#include "platform/files/DirListing.h"

#include "platform/files/FolderReader.h"

#include <fcntl.h>
#include <QFile>
#include <cerrno>

namespace vantrel::platform {

FolderEntries folderEntries(const QString& path) {
    // O_DIRECTORY makes the open fail on anything but a folder, so a plain file ends as an error
    // here.
    const FolderHandle folder(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        FolderEntries out;
        out.error = FileError::fromErrno(path, errno);
        return out;
    }
    return folderEntriesAt(folder.fd(), path);
}

FolderEntries folderEntriesAt(int folderFd, const QString& shownPath) {
    FolderEntries out;
    FolderReader reader(folderFd);
    out.opened = reader.isOpen();
    while (const char* name = reader.next()) out.names << QByteArray(name);
    // A failure part way leaves opened true and keeps the names so far; only error tells a partial
    // list from a full one.
    if (reader.error() != 0) out.error = FileError::fromErrno(shownPath, reader.error());
    return out;
}

}  // namespace vantrel::platform
