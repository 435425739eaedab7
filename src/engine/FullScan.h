#pragma once
#include "engine/Item.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <functional>
#include <stop_token>

namespace vantrel {

// What a full scan found: the findings, largest first, the paths measured incompletely
// (distinct, sorted), and the sizes of the measured areas for the scan history.
struct ScanOutcome {
    QList<Item> items;
    QStringList incompletePaths;
    QHash<QString, qint64> snapshot;
};

// Hands a copy of the findings so far and of the rule paths measured so far to the
// model; called at most every 0.3 s while the table's locations are measured, from a thread
// of its own, and once more with the last of them when all are measured.
using PartialSink = std::function<void(const QList<Item>& items, const QSet<QString>& measured)>;

// The scan of the home folder, run on a background thread: measures the table's
// locations on the home volume, orphaned application data, cellars, trash bins and the
// user's temporary folders, marks protected sub-folders and measures the areas the scan history keeps.
// A stop request ends every measurement under way (each then counts as incomplete) and
// starts no more; the outcome is then partial and must not be used. A name that is not
// text exactly is never a finding, and other users' sub-folders are kept as bytes
// (NativeName.h: never act on a decoded name).
ScanOutcome runFullScan(qint64 minKB, const PartialSink& partial, std::stop_token stop = {});

// The scan's size threshold: whole decimal megabytes in KB of 1024 bytes.
inline qint64 minKBFor(int minMB) { return static_cast<qint64>(minMB) * 1'000'000 / 1024; }

}  // namespace vantrel
