#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace vantrel::platform {

// When the file the path leads to (links followed) was last read, from its access time;
// nothing when it cannot be examined or its file system is mounted "noatime", which never
// records reads.
std::optional<QDateTime> lastAccessed(const QString& path);

// The two halves, for callers that ask about many files on few file systems: the access
// time as recorded, and whether the file system that holds the path records reads.
std::optional<QDateTime> accessTime(const QString& path);
bool recordsAccessTimes(const QString& path);

}  // namespace vantrel::platform
