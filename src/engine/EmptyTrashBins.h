#pragma once
#include "storage/CleanResult.h"
#include "engine/TrashSnapshot.h"

#include <QStringList>
#include <stop_token>

namespace vantrel {

// What emptying the trash bins did, and what they hold afterwards.
struct TrashEmptying {
    CleanReport report;
    qint64 remains = 0;       // KB still in the bins
    bool incomplete = false;  // some of the bins could not be measured whole
};

// Empties the trash bins of a snapshot off the main thread: each loses the entries the
// snapshot lists, as long as each is still the one listed, and keeps its "files/" and
// "info/" and whatever came into it since (emptyTrashEntries). Each entry that went is
// credited with its size just before less what stayed of it; an entry that cannot be
// measured whole is reported, as is every failure to remove, however deep in an item; a
// bin whose counted entries had all changed is reported as left (changedTrashEntriesLine).
// What remains is each bin measured whole afterwards.
TrashEmptying emptyTrashBins(const TrashSnapshot& asked, std::stop_token stop);

// The same for what the given bins hold at the start.
TrashEmptying emptyTrashBins(const QStringList& targets, std::stop_token stop);

}  // namespace vantrel
