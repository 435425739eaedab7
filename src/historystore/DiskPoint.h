#pragma once
#include <QDateTime>

namespace vantrel {

// One free-space sample of the home folder's volume.
struct DiskPoint {
    QDateTime t;
    qint64 free = 0;   // available bytes
    qint64 total = 0;  // total bytes
};

}  // namespace vantrel
