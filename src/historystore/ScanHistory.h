#pragma once
#include "historystore/ScanSnapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

namespace vantrel {

// Per-scan sizes of the measured areas, one snapshot an hour at most, kept for 180 days
// in "scans.json" beside "history.json".
namespace ScanHistory {

// Home-relative folders the full scan measures only for its snapshot.
const QStringList& regions();

// The location of "scans.json"; runs the folder steps of DiskHistory::url().
QString url();

// The snapshots in the file, oldest first, without those dated after now; empty when
// anything is wrong with the file (a negative or too large size included).
QList<ScanSnapshot> load();
std::optional<QList<ScanSnapshot>> decode(const QByteArray& json);
QByteArray encode(const QList<ScanSnapshot>& snaps);

// Appends a snapshot of the map stamped now, replacing the last one when it is less than
// an hour old, and prunes snapshots older than 180 days. An empty map writes nothing; so
// does a file that cannot be read, and one that does not decode is set aside first.
void record(const QHash<QString, qint64>& kb);

struct GrowthRow {
    QString path;
    qint64 delta = 0;  // bytes, positive when the area grew
};
struct Growth {
    QDateTime since;
    QList<GrowthRow> rows;  // largest growth first, down to the largest shrinkage
};

// Areas that changed by more than 49,999,999 bytes between the oldest snapshot inside the
// last `days` days and the latest one; none when there are not two scans to compare.
std::optional<Growth> growth(const QList<ScanSnapshot>& snaps, int days);

}  // namespace ScanHistory

}  // namespace vantrel
