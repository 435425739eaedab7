#include "engine/DiskSpace.h"

#include "core/Tr.h"
#include "engine/DiskProbes.h"
#include "platform/Clock.h"
#include "platform/VolumeCapacity.h"
#include "platform/Volumes.h"

namespace vantrel {

namespace {
// Movements smaller than these are not worth a redraw.
constexpr qint64 freeStep = 10'000'000;
constexpr qint64 purgeableStep = 100'000'000;

qint64 distance(qint64 a, qint64 b) { return a > b ? a - b : b - a; }

bool sameVolumes(const QList<Volume>& a, const QList<Volume>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].path != b[i].path || a[i].total != b[i].total) return false;
        if (distance(a[i].free, b[i].free) >= freeStep) return false;
    }
    return true;
}
}  // namespace

void DiskSpace::refreshHomeDisk(bool purgeable) {
    const HomeDisk now = homeDiskFree();
    if (now.total <= 0) return;
    bool moved = false;
    if (distance(now.free, free_) >= freeStep) {
        free_ = now.free;
        moved = true;
    }
    if (now.total != total_) {
        total_ = now.total;
        moved = true;
    }
    // The time of the reading is kept at every valid reading, but on its own it does not
    // republish: the 5-second refresh must not redraw the pages for nothing.
    updatedAt_ = platform::now();
    if (purgeable) {
        const qint64 p = homeDisk().purgeable;
        if (distance(p, purgeable_) >= purgeableStep) {
            purgeable_ = p;
            moved = true;
        }
    }
    if (moved) Q_EMIT changed();
}

void DiskSpace::refreshVolumes() {
    QList<Volume> fresh;
    for (const platform::MountedVolume& m : platform::mountedVolumes()) {
        const auto capacity = platform::volumeCapacity(m.path);
        if (!capacity || capacity->total < 1 || m.diskImage) continue;
        Volume v;
        // Only the root has neither label nor folder name: it is the start-up volume.
        v.name = m.name.isEmpty() ? Vantrel::tr("Ổ khởi động") : m.name;
        v.path = m.path;
        v.total = capacity->total;
        v.free = capacity->available;
        fresh << v;
    }
    if (sameVolumes(fresh, volumes_)) return;
    volumes_ = fresh;
    Q_EMIT changed();
}

}  // namespace vantrel
