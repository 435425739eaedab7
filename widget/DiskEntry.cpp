/*
 * Builds the entries the widget shows, one from fixed sample figures and one from the volume that
 * holds the home folder.
 */
#include "DiskEntry.h"

#include "core/DiskName.h"
#include "platform/system/Home.h"
#include "platform/system/VolumeCapacity.h"
#include "platform/system/Volumes.h"

namespace vantrel::widget {

DiskEntry sampleDiskEntry() {
    return DiskEntry{QDateTime::currentDateTime(), 120'000'000'000, 500'000'000'000, 4'000'000'000,
                     homeDiskName(QString(), QStringLiteral("/"))};
}

DiskEntry readDisk() {
    const QString home = platform::userHome();
    DiskEntry e;
    e.date = QDateTime::currentDateTime();
    // On failure the three sizes keep their zero defaults, and the total below 1 marks the entry
    // as unreadable.
    if (const auto capacity = platform::volumeCapacity(home)) {
        e.free = capacity->available;
        e.total = capacity->total;
        // The space beyond `free` that the system could give back on request.
        const qint64 important = capacity->available + capacity->purgeable;
        // Equals the reported purgeable figure, except that a negative one becomes 0.
        e.purgeable = important - e.free >= 1 ? important - e.free : 0;
    }
    const auto volume = platform::volumeHolding(home);
    e.volumeName = volume ? homeDiskName(volume->label, volume->point) : homeDiskName(QString(), QString());
    return e;
}

}  // namespace vantrel::widget
