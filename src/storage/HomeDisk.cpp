/*
 * Reads the home volume's capacity at each call; a failed reading gives all zeros, which diskLevel
 * grades as 0.
 */
#include "storage/HomeDisk.h"

#include "core/Home.h"
#include "platform/system/VolumeCapacity.h"

namespace vantrel {

HomeDisk homeDisk() {
    const auto c = platform::volumeCapacity(home());
    if (!c) return {};
    // A negative purgeable figure becomes 0.
    return {c->available, c->total, c->purgeable > 0 ? c->purgeable : 0};
}

HomeDisk homeDiskFree() {
    const auto c = platform::volumeCapacity(home());
    if (!c) return {};
    return {c->available, c->total, 0};
}

}  // namespace vantrel
