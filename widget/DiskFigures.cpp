/*
 * Turns a disk entry into the texts, colour and fraction that the widget paints. The total is
 * tested before any division, so an unreadable volume yields blue, 0 and a dash.
 */
#include "DiskFigures.h"

#include "core/Tr.h"

#include <algorithm>

namespace vantrel::widget {

namespace {
constexpr qint64 criticalFreeBytes = 10'000'000'000;
constexpr double criticalShare = 0.05;
constexpr double cautionShare = 0.15;
constexpr qint64 smallestReclaimShown = 100'000'000;
}  // namespace

QString sizeText(qint64 bytes) {
    const double b = double(bytes);
    // The unit is chosen before rounding, so 999,999,999 bytes read "1000 MB".
    if (bytes < 1'000'000'000) return QString::asprintf("%.0f MB", b / 1e6);
    if (bytes < 1'000'000'000'000) return QString::asprintf("%.2f GB", b / 1e9);
    return QString::asprintf("%.2f TB", b / 1e12);
}

BarColour barColour(const DiskEntry& e) {
    if (e.total < 1) return BarColour::blue;
    // The absolute limit comes before the share: 9 GB free of 20 GB is red although 45 % is free.
    if (e.free < criticalFreeBytes) return BarColour::red;
    const double share = double(e.free) / double(e.total);
    if (share < criticalShare) return BarColour::red;
    if (share < cautionShare) return BarColour::orange;
    return BarColour::green;
}

double usedFraction(const DiskEntry& e) {
    if (e.total < 1) return 0.0;
    // A free size above the total would give a negative share, which the clamp turns into 0.
    return std::clamp(double(e.total - e.free) / double(e.total), 0.0, 1.0);
}

QString valueText(const DiskEntry& e) { return e.total < 1 ? QStringLiteral("—") : sizeText(e.free); }

QString captionText(const DiskEntry& e) {
    if (e.total < 1) return Vantrel::tr("Không đọc được dung lượng");
    return Vantrel::tr("trống / %1").arg(sizeText(e.total));
}

std::optional<QString> reclaimText(const DiskEntry& e, Family family) {
    if (family == Family::small || e.purgeable < smallestReclaimShown) return std::nullopt;
    return Vantrel::tr("+%1 macOS có thể giải phóng").arg(sizeText(e.purgeable));
}

int valuePointSize(Family family) { return family == Family::small ? 26 : 30; }

}  // namespace vantrel::widget
