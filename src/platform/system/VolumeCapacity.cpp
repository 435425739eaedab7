/*
 * Asks statvfs for a file system's total and available bytes, after announcing the work to
 * fileSystemWork(), so that the watch sees the call even when a test's reader gives the answer.
 */
#include "platform/system/VolumeCapacity.h"

#include "platform/tasks/FileSystemWatch.h"
#include "platform/tasks/TestHook.h"

#include <sys/statvfs.h>
#include <QFile>

namespace vantrel::platform {

namespace {
TestHook<CapacityReader>& capacityHook() {
    static TestHook<CapacityReader> hook;
    return hook;
}

std::optional<Capacity> realCapacity(const QString& path) {
    struct statvfs s {};
    if (path.isEmpty() || ::statvfs(QFile::encodeName(path).constData(), &s) != 0) return std::nullopt;
    // Both block counts are in units of f_frsize, with f_bsize standing in when that is 0: 1,000
    // blocks of 4,096 bytes give 4,096,000.
    const auto unit = static_cast<qint64>(s.f_frsize ? s.f_frsize : s.f_bsize);
    Capacity c;
    c.total = static_cast<qint64>(s.f_blocks) * unit;
    c.available = static_cast<qint64>(s.f_bavail) * unit;
    return c;
}
}  // namespace

std::optional<Capacity> volumeCapacity(const QString& path) {
    fileSystemWork(FileSystemWork::volumeFigures);
    const CapacityReader r = capacityHook().get();
    return r ? r(path) : realCapacity(path);
}

void setCapacityReaderForTesting(CapacityReader reader) {
    capacityHook().set(std::move(reader));
}

}  // namespace vantrel::platform
