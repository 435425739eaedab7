#pragma once
#include "history/ReportExport.h"
#include "historystore/DiskPoint.h"
#include "historystore/ScanSnapshot.h"
#include "platform/tasks/Tasks.h"

#include <QList>
#include <QObject>
#include <optional>

namespace vantrel {

// The two history files as the overview shows them. Each reload looks at the file off
// the main thread and reads and decodes it only when its identity, size or time differs
// from the last reading; the lists change, and their signal is emitted, only then. So a
// reload costs the main thread no file input, and asking again for an unchanged file
// reads nothing. It also holds the overview's export of the storage report (report()).
class HistoryFeed : public QObject {
    Q_OBJECT
public:
    // Reads on `pool`, which outlives the feed.
    explicit HistoryFeed(platform::TaskPool& pool, QObject* parent = nullptr);
    ~HistoryFeed() override;

    const QList<DiskPoint>& points() const { return points_; }
    const QList<ScanSnapshot>& snaps() const { return snaps_; }

    // Whether a reload of the file has answered once: until then the lists say nothing,
    // not even that the file is empty.
    bool pointsRead() const { return pointsKey_.has_value(); }
    bool snapsRead() const { return snapsKey_.has_value(); }

    void reloadPoints();  // "history.json"
    // Offers the history a free-space sample first (at most one an hour is written), on
    // the pool as well, then reloads it.
    void recordAndReloadPoints();
    void reloadSnaps();   // "scans.json"

    ReportExport& report() { return report_; }

    // What a file looked like when it was last read: missing, or its device, inode, size
    // and modification time.
    struct FileKey {
        bool present = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const FileKey&) const = default;
    };

Q_SIGNALS:
    void pointsChanged();
    void snapsChanged();
    // A reload has finished, whether or not the file was read again.
    void pointsChecked();
    void snapsChecked();

private:
    void startPoints(bool record);

    platform::TaskSlot pointsSlot_;
    platform::TaskSlot snapsSlot_;
    QList<DiskPoint> points_;
    QList<ScanSnapshot> snaps_;
    std::optional<FileKey> pointsKey_;
    std::optional<FileKey> snapsKey_;
    ReportExport report_;
};

}  // namespace vantrel
