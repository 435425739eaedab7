/*
 * Turns the home volume's capacity into a HomeDisk: default-valued when none is reported, with
 * purgeable space floored at 0 or left out.
 */
#include "engine/DiskProbes.h"

#include "engine/Home.h"
#include "platform/VolumeCapacity.h"

HomeDisk homeDisk() {
    const auto c = platform::volumeCapacity(home());
    if (!c) return {};
    return {c->available, c->total, c->purgeable > 0 ? c->purgeable : 0};
}

HomeDisk homeDiskFree() {
    const auto c = platform::volumeCapacity(home());
    if (!c) return {};
    return {c->available, c->total, 0};
}
