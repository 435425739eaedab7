#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>

namespace vantrel {

// One full scan's sizes: absolute path to KB (1024 bytes), with the time it was recorded.
struct ScanSnapshot {
    QDateTime t;
    QHash<QString, qint64> kb;
};

}  // namespace vantrel
