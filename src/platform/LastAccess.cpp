/*
 * Reads a path's last access time where the file system keeps one.
 */
#include "platform/LastAccess.h"

#include "platform/FileFacts.h"
#include "platform/Volumes.h"

namespace vantrel::platform {

std::optional<QDateTime> lastAccessed(const QString& path) {
    const auto facts = resolvedFactsOf(path);
    if (!facts) return std::nullopt;
    // Under noatime, reading a file does not update its time. Unknown mount facts do not block the
    // answer.
    if (const auto mount = mountFactsOf(path); mount && mount->options.contains(QLatin1String("noatime")))
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(facts->accessedSecs);
}

}  // namespace vantrel::platform
