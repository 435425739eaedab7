#pragma once
#include <QString>

namespace vantrel {

// Sizes for display, formatted like C's printf with no locale (a point as the decimal
// separator; an exact half rounds to the even neighbour).
QString fmt(qint64 kb);       // KB of 1024 bytes, shown in decimal KB / MB / GB
QString bytes(qint64 count);  // bytes, shown in decimal KB / MB / GB / TB

}  // namespace vantrel
