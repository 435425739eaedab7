/*
 * Sums the swap areas, listed anew at each call, through addSizes; the disk figure skips the zram
 * ones.
 */
#include "storage/SwapUsage.h"

#include "core/Sizes.h"
#include "platform/system/SwapAreas.h"

namespace vantrel {

namespace {

// Compressed swap in memory: a zram device.
bool inMemory(const platform::SwapArea& area) {
    // Only the last path section counts: "/dev/zram0" matches, "/zram/swapfile" does not.
    return area.path.section(QLatin1Char('/'), -1).startsWith(QLatin1String("zram"));
}

}  // namespace

SwapUsage swapUsage() {
    SwapUsage usage;
    for (const platform::SwapArea& a : platform::swapAreas()) {
        usage.total = addSizes(usage.total, a.sizeBytes);
        usage.used = addSizes(usage.used, a.usedBytes);
    }
    return usage;
}

qint64 diskSwapInUse() {
    qint64 used = 0;
    for (const platform::SwapArea& a : platform::swapAreas())
        if (!inMemory(a)) used = addSizes(used, a.usedBytes);
    return used;
}

}  // namespace vantrel
