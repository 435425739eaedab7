#pragma once
#include <QDateTime>

// One free-space sample of the home folder's volume.
struct DiskPoint {
    QDateTime t;
    qint64 free = 0;    // available bytes
    qint64 total = 0;   // total bytes
};
