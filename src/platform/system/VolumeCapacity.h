#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace vantrel::platform {

// The capacity of the file system that holds a path, in bytes.
struct Capacity {
    qint64 total = 0;
    qint64 available = 0;  // what an unprivileged user may still write (df's "Available")
    qint64 purgeable = 0;  // space the system could free on demand; Linux has none, so 0
};

// statvfs of the path; nothing when the system refuses (missing path, dead mount...).
std::optional<Capacity> volumeCapacity(const QString& path);

// Tests replace the reader; pass an empty function to restore the real one.
using CapacityReader = std::function<std::optional<Capacity>(const QString& path)>;
void setCapacityReaderForTesting(CapacityReader reader);

}  // namespace vantrel::platform
