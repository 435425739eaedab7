/*
 * Reports a volume's total and available bytes from statvfs, or from an injected reader when one
 * is set.
 */
#include "platform/VolumeCapacity.h"

#include <sys/statvfs.h>
#include <QFile>
#include <mutex>

namespace vantrel::platform {

namespace {
std::mutex readerMutex;
CapacityReader& injected() {
    static CapacityReader r;
    return r;
}

std::optional<Capacity> realCapacity(const QString& path) {
    struct statvfs s {};
    if (path.isEmpty() || ::statvfs(QFile::encodeName(path).constData(), &s) != 0) return std::nullopt;
    // Block counts are in units of f_frsize, with f_bsize used if that is zero: 1000 blocks of
    // 4096 give 4096000 bytes.
    const auto unit = static_cast<qint64>(s.f_frsize ? s.f_frsize : s.f_bsize);
    Capacity c;
    c.total = static_cast<qint64>(s.f_blocks) * unit;
    c.available = static_cast<qint64>(s.f_bavail) * unit;
    return c;
}
}  // namespace

std::optional<Capacity> volumeCapacity(const QString& path) {
    CapacityReader r;
    {
        // The reader is copied under the lock and called after its release, so a slow reader holds
        // up no other thread.
        std::lock_guard lock(readerMutex);
        r = injected();
    }
    return r ? r(path) : realCapacity(path);
}

void setCapacityReaderForTesting(CapacityReader reader) {
    std::lock_guard lock(readerMutex);
    injected() = std::move(reader);
}

}  // namespace vantrel::platform
