#pragma once
#include "historystore/DiskPoint.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vantrel {

// The free-space history: at most one sample an hour of the home volume's free and total
// space, kept for 180 days in "history.json" in the support folder.
namespace DiskHistory {

// The location of "history.json" in the support folder (platform::supportFolder()). Each
// call first moves a legacy folder into place when the support folder does not exist
// (the newest legacy folder that is a real folder; never over anything), then creates
// the folder; failures of both are ignored.
QString url();

// The samples in the file, oldest first, without those dated after now; empty when the
// file is missing, unreadable or holds anything malformed (there is no partial result).
QList<DiskPoint> load();
// Strict decoding: a missing member, a mistyped or negative number, a number beyond 64
// bits or a date in another form rejects the whole array.
std::optional<QList<DiskPoint>> decode(const QByteArray& json);
QByteArray encode(const QList<DiskPoint>& points);

// Free and total bytes of the home volume, as the sample records them.
struct VolumeSpace {
    qint64 free = 0;
    qint64 total = 0;
};

// Writes a sample when an hour has passed since the last one, prunes samples older than
// 180 days and notifies HistoryNotifier after a successful write. Samples dated after
// now are dropped, never waited for. A file that cannot be read is left alone (nothing is
// written); one that does not decode is set aside before a fresh start. Main thread only.
void record();
void record(const std::function<VolumeSpace()>& homeVolume);

// The change of free space over `days` days (positive: more free space now), or none when
// the samples cannot answer: no sample within two hours before the target, no recent
// sample, or a different volume size at the two ends.
std::optional<qint64> change(const QList<DiskPoint>& points, int days);

// Forgets the time of the last sample written, as a fresh launch would.
void resetForTesting();

}  // namespace DiskHistory

}  // namespace vantrel
