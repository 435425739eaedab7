/*
 * Records an open folder's device and inode, so that a walk climbing back through ".." takes up
 * only that same folder.
 */
#include "platform/files/FolderStack.h"

#include "platform/files/FolderReader.h"

#include <sys/stat.h>

namespace vantrel::platform {

bool identify(StackedFolder& level) {
    struct stat st {};
    if (::fstat(level.folder.fd(), &st) != 0) return false;
    level.device = static_cast<quint64>(st.st_dev);
    level.inode = static_cast<quint64>(st.st_ino);
    return true;
}

bool reopenAbove(int childFd, StackedFolder& above) {
    // Under Mounts::stay, climbing out of a mount's root would fail with EXDEV.
    StackedFolder again{openChildFolder(childFd, "..", FolderUse::list, Mounts::cross), 0, 0};
    if (!again.folder.isOpen() || !identify(again) || again.device != above.device || again.inode != above.inode)
        return false;
    above.folder = std::move(again.folder);
    return true;
}

}  // namespace vantrel::platform
