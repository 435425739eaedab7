#pragma once
#include <QString>

namespace vantrel {

// Sizes for display, formatted like C's printf with no locale (a point as the decimal
// separator; an exact half rounds to the even neighbour).
QString fmt(qint64 kb);       // KB of 1024 bytes, shown in decimal KB / MB / GB
QString bytes(qint64 count);  // bytes, shown in decimal KB / MB / GB / TB

// A size in KB whose fmt() form ("9994.24 GB") is as wide as any fmt() gives below 10 TB,
// for controls that keep one width whatever size they show.
inline constexpr qint64 kWidestFmtKB = 9'760'000'000;

}  // namespace vantrel
