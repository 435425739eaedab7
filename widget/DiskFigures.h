#pragma once
#include "DiskEntry.h"
#include "WidgetFamily.h"

#include <QString>
#include <optional>

namespace vantrel::widget {

// A byte count in decimal units, with a point as decimal separator whatever the locale:
// "%.0f MB" below 1 GB, "%.2f GB" below 1 TB, else "%.2f TB" (no kilobyte step).
QString sizeText(qint64 bytes);

// The colour of the usage bar's fill, from fixed thresholds equal to the application's
// default alerts (caution under 15 %, critical under 5 % or 10 GB); the first rule that
// holds wins: unreadable blue, under 10 GB red, under 5 % red, under 15 % orange, else green.
enum class BarColour { blue, red, orange, green };
BarColour barColour(const DiskEntry& e);

// The used share of the volume, 0 to 1; 0 when the capacity is unreadable.
double usedFraction(const DiskEntry& e);

// The large figure: the free size, or "—" when the capacity is unreadable.
QString valueText(const DiskEntry& e);

// The line under it: "trống / <total>", or "Không đọc được dung lượng".
QString captionText(const DiskEntry& e);

// The line of space the system could free: only in the medium size and from 100 MB up.
std::optional<QString> reclaimText(const DiskEntry& e, Family family);

// The point size of the large figure: 26 in the small size, 30 in the medium one.
int valuePointSize(Family family);

}  // namespace vantrel::widget
