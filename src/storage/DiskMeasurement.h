#pragma once
#include <QtGlobal>

namespace vantrel {

// The size of one path as du counts it, and whether the whole tree could be read.
struct DiskMeasurement {
    qint64 kb = 0;
    bool complete = false;
};

}  // namespace vantrel
