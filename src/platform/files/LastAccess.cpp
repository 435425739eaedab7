/*
 * Reads a file's last access time, but gives nothing where the mount options say that reads are
 * not recorded.
 */
#include "platform/files/LastAccess.h"

#include "platform/files/FileFacts.h"
#include "platform/system/Volumes.h"

namespace vantrel::platform {

std::optional<QDateTime> accessTime(const QString& path) {
    const auto facts = resolvedFactsOf(path);
    if (!facts) return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(facts->accessedSecs);
}

bool recordsAccessTimes(const QString& path) {
    const auto mount = mountFactsOf(path);
    // A path whose mount cannot be found counts as recording; only a noatime that was seen gives
    // false.
    return !(mount && mount->options.contains(QLatin1String("noatime")));
}

std::optional<QDateTime> lastAccessed(const QString& path) {
    if (!recordsAccessTimes(path)) return std::nullopt;
    return accessTime(path);
}

}  // namespace vantrel::platform
