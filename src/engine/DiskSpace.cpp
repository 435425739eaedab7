/*
 * Keeps the home disk's figures and the list of mounted volumes, and announces a change once it is
 * big enough to show. Each refresh call starts a reading in its own slot or, while that slot is
 * busy, leaves a flag behind. The worker part builds a plain result without touching the object;
 * the completion part applies it to the members, then starts the reading the flag asks for.
 */
#include "engine/DiskSpace.h"

#include "core/DiskName.h"
#include "core/Home.h"
#include "storage/HomeDisk.h"
#include "platform/tasks/Clock.h"
#include "platform/system/VolumeCapacity.h"
#include "platform/system/Volumes.h"

namespace vantrel {

namespace {
// Movements smaller than these are not worth a redraw.
constexpr qint64 freeStep = 10'000'000;
constexpr qint64 purgeableStep = 100'000'000;

qint64 distance(qint64 a, qint64 b) { return a > b ? a - b : b - a; }

// Lists match by position, so the same volumes in another order count as a change. Free space may
// differ by less than freeStep: 9,999,999 bytes apart is the same, 10,000,000 is not.
bool sameVolumes(const QList<Volume>& a, const QList<Volume>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].path != b[i].path || a[i].total != b[i].total) return false;
        if (distance(a[i].free, b[i].free) >= freeStep) return false;
    }
    return true;
}
}  // namespace

struct DiskSpace::VolumesReading {
    QList<Volume> volumes;
    QString homeName;
};

struct DiskSpace::HomeReading {
    HomeDisk disk;
    bool withPurgeable = false;
};

DiskSpace::DiskSpace(platform::TaskPool& pool, QObject* parent)
    : QObject(parent), homeReading_(pool, this), volumeReading_(pool, this) {}

// A request kept for later counts as well, so a changed() emitted between two chained readings
// still finds this true.
bool DiskSpace::reading() const {
    return homeReading_.running() || volumeReading_.running() || homeAgain_.has_value() || volumesAgain_;
}

void DiskSpace::refreshHomeDisk(bool purgeable) {
    if (homeReading_.running()) {
        // Once one kept request wants the purgeable figure, a later one without it cannot drop it:
        // false, then true, then false leaves true.
        homeAgain_ = homeAgain_.value_or(false) || purgeable;
        return;
    }
    readHomeDisk(purgeable);
}

void DiskSpace::refreshVolumes() {
    if (volumeReading_.running()) {
        volumesAgain_ = true;
        return;
    }
    readVolumes();
}

void DiskSpace::readHomeDisk(bool purgeable) {
    homeReading_.start(
        [purgeable](std::stop_token) {
            // One system read: the purgeable figure comes with the same capacity.
            return HomeReading{purgeable ? homeDisk() : homeDiskFree(), purgeable};
        },
        [this](const HomeReading& now) {
            applyHomeDisk(now);
            if (!homeAgain_) return;
            // The flag is copied out and cleared before the next start; left set, it would make
            // each reading start another one without end.
            const bool again = *homeAgain_;
            homeAgain_.reset();
            readHomeDisk(again);
        });
}

void DiskSpace::readVolumes() {
    volumeReading_.start(
        [](std::stop_token stop) {
            VolumesReading reading;
            QList<Volume>& fresh = reading.volumes;
            const auto homeVolume = platform::volumeHolding(home());
            const QString homeMount = homeVolume ? homeVolume->path : QString();
            reading.homeName = homeVolume ? homeDiskName(homeVolume->label, homeVolume->point)
                                          : homeDiskName(QString(), QString());
            for (const platform::MountedVolume& m : platform::mountedVolumes()) {
                if (stop.stop_requested()) break;  // superseded or shutting down: dropped anyway
                if (m.diskImage) continue;
                const auto capacity = platform::volumeCapacity(m.path);
                if (!capacity || capacity->total < 1) continue;
                Volume v;
                // The home's disk by its label, else "Ổ chính" with its mount folder; another
                // volume without a label by its mount folder's name, the root by "/".
                if (m.path == homeMount)
                    v.name = homeDiskName(m.label, m.point);
                else
                    v.name = m.name.isEmpty() ? m.point : m.name;
                v.path = m.path;
                v.total = capacity->total;
                v.free = capacity->available;
                fresh << v;
            }
            return reading;
        },
        [this](const VolumesReading& fresh) {
            applyVolumes(fresh);
            if (!volumesAgain_) return;
            volumesAgain_ = false;
            readVolumes();
        });
}

void DiskSpace::applyHomeDisk(const HomeReading& now) {
    // A refused probe comes back with a total of zero; the figures and the time of the last good
    // reading then stay.
    if (now.disk.total <= 0) return;
    bool moved = false;
    // Compared with the figure last published, not the last one read, so slow drift adds up:
    // readings 4, 8 and 12 MB away from free_ publish at the third.
    if (distance(now.disk.free, free_) >= freeStep) {
        free_ = now.disk.free;
        moved = true;
    }
    if (now.disk.total != total_) {
        total_ = now.disk.total;
        moved = true;
    }
    // The time of the reading is kept at every valid reading, but on its own it does not
    // republish: the 5-second refresh must not redraw the pages for nothing.
    updatedAt_ = platform::now();
    // homeDiskFree leaves purgeable at 0; without the flag that zero would replace the figure
    // found earlier.
    if (now.withPurgeable && distance(now.disk.purgeable, purgeable_) >= purgeableStep) {
        purgeable_ = now.disk.purgeable;
        moved = true;
    }
    if (moved) Q_EMIT changed();
}

void DiskSpace::applyVolumes(const VolumesReading& fresh) {
    if (sameVolumes(fresh.volumes, volumes_) && fresh.homeName == homeName_) return;
    volumes_ = fresh.volumes;
    homeName_ = fresh.homeName;
    Q_EMIT changed();
}

}  // namespace vantrel
