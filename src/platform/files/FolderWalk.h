#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace vantrel::platform {

// Walks the folders below `root` depth first, each folder before its contents, and hands
// each one's path to `stopAt`; the walk ends at the first folder for which it returns
// true, and that folder's path is returned. Links are never followed: a link is not a
// folder here, and a folder swapped for a link before it is opened is not entered. A folder
// that cannot be opened is passed over; a folder on another mount is not entered
// (MountBoundary.h). At most `maxEntries` entries (of any kind) are
// examined, so the walk stays bounded on large trees. It keeps its place on the walkers'
// shared stack (FolderStack.h) with a bounded number of descriptors, so a chain of folders
// of any depth is walked; a folder left for a deeper one that is no longer where it was on
// the way back is passed over. Nothing is returned when the walk ends without stopping.
std::optional<QString> findFolderBelow(const QString& root, int maxEntries,
                                       const std::function<bool(const QString& folder)>& stopAt);

}  // namespace vantrel::platform
