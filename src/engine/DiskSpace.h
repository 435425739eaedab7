#pragma once
#include "engine/Volume.h"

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
    using QObject::QObject;

    qint64 total() const { return total_; }
    qint64 free() const { return free_; }
    qint64 purgeable() const { return purgeable_; }
    const std::optional<QDateTime>& updatedAt() const { return updatedAt_; }
    const QList<Volume>& volumes() const { return volumes_; }

    // Reads the home disk (with the purgeable figure when asked) and the volume list.
    // Both are quick system reads, made on the calling thread.
    void refreshHomeDisk(bool purgeable);
    void refreshVolumes();

Q_SIGNALS:
    void changed();

private:
    qint64 total_ = 0;
    qint64 free_ = 0;
    qint64 purgeable_ = 0;
    std::optional<QDateTime> updatedAt_;
    QList<Volume> volumes_;
};

}  // namespace vantrel
