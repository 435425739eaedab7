/*
 * Computes the list's height from fixed deductions and judges disuse against a time the caller
 * supplies.
 */
#include "apps/AppPaneFigures.h"

#include <algorithm>

namespace vantrel {

int appPaneHeight(double availableHeight, bool hasMessage, int volumeCount) {
    // 800 with a message and two volumes gives 800 - 220 - 70 - 40 = 470; 300 gives the floor of
    // 180.
    double h = availableHeight - 220;
    if (hasMessage) h -= 70;
    if (volumeCount >= 2) h -= 40;
    return int(std::max(h, 180.0));
}

bool longUnused(const std::optional<QDateTime>& lastUsed, const QDateTime& now) {
    constexpr qint64 kHalfYear = 15'552'000;  // 180 days in seconds
    return lastUsed && lastUsed->isValid() && *lastUsed < now.addSecs(-kHalfYear);
}

}  // namespace vantrel
