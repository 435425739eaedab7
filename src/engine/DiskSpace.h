#pragma once
#include "storage/Volume.h"
#include "platform/tasks/Tasks.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <optional>

namespace vantrel {

// The home disk's capacity and free space, and the mounted volumes. Readings that
// move a figure by less than is worth a redraw publish nothing.
class DiskSpace : public QObject {
    Q_OBJECT
public:
    // Readings run on the pool's worker threads; the pool outlives this object.
    explicit DiskSpace(platform::TaskPool& pool, QObject* parent = nullptr);

    qint64 total() const { return total_; }
    qint64 free() const { return free_; }
    qint64 purgeable() const { return purgeable_; }
    const std::optional<QDateTime>& updatedAt() const { return updatedAt_; }
    const QList<Volume>& volumes() const { return volumes_; }
    // The name the home folder's volume is shown by (homeDiskName), as the last reading of
    // the volumes found it; empty until then.
    const QString& homeName() const { return homeName_; }

    // Reads the home disk (with the purgeable figure when asked) and the volume list (with
    // the home volume's name) on a worker thread, never on the calling one: a file system
    // that hangs (a dead network mount) must not freeze the window. The figures change, and changed() is emitted,
    // when the reading comes back. At most one reading of each kind runs at a time, so
    // readings stuck in the system cannot use up the pool's threads: a request made while
    // one runs is kept, merged with any other such request, and read once that one ends.
    void refreshHomeDisk(bool purgeable);
    void refreshVolumes();

    // Whether a reading asked for has not yet been applied.
    bool reading() const;

Q_SIGNALS:
    void changed();

private:
    struct HomeReading;
    struct VolumesReading;
    void readHomeDisk(bool purgeable);
    void readVolumes();
    void applyHomeDisk(const HomeReading& now);
    void applyVolumes(const VolumesReading& fresh);

    qint64 total_ = 0;
    qint64 free_ = 0;
    qint64 purgeable_ = 0;
    std::optional<QDateTime> updatedAt_;
    QList<Volume> volumes_;
    QString homeName_;

    // A home reading asked for while one runs, with the purgeable figure when any of the
    // requests wanted it; and whether a volume reading is asked for likewise.
    std::optional<bool> homeAgain_;
    bool volumesAgain_ = false;

    platform::TaskSlot homeReading_;
    platform::TaskSlot volumeReading_;
};

}  // namespace vantrel
