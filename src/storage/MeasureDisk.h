#pragma once
#include "storage/DiskMeasurement.h"
#include "platform/files/DiskUsage.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <stop_token>

namespace vantrel {

// Size of a path as `du -skx` counts it (KB of 1024 bytes), and whether the whole tree
// could be read, measured in this process by the platform's walker. Unreadable keychain
// folders (by design) alone do not make a measurement incomplete. A stopped measurement is
// incomplete, with no size.
DiskMeasurement measureDisk(const QString& path);
DiskMeasurement measureDisk(const QString& path, std::stop_token stop);

// measureDisk that also finds, in the same walk, the sub-folders a removal of the path's
// contents may not touch (platform::UsageBlockers) and hands them to `found` with the path;
// nothing is handed on when the measurement was stopped.
using BlockersFound = std::function<void(const QString& path, const platform::UsageBlockers& blockers)>;
DiskMeasurement measureDisk(const QString& path, std::stop_token stop, const BlockersFound& found);

// The walker's request for measureDisk's rules at a path (the file system's bytes), for
// callers that measure more in the same walk.
platform::UsageRequest usageRequest(const QByteArray& nativePath);
inline DiskMeasurement fromUsage(const platform::DiskUsage& u) { return {u.kb, u.complete}; }

// The same figure as `du -skx` itself prints it, from a child process: the reference the
// walker is held to. A requested stop kills the child; a measurement stopped or cut short
// by its time limit is incomplete, with no size.
DiskMeasurement measureDiskByDu(const QString& path, std::stop_token stop = {});

}  // namespace vantrel
