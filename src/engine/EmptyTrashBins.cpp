/*
 * Empties each bin of a snapshot in turn, gathering sizes, failures and notes on what was left in
 * one result, then measures the bins again for what remains. Free space is read before the first
 * removal and again after the last measurement, and the report carries both.
 */
#include "engine/EmptyTrashBins.h"
#include "core/Sizes.h"
#include "engine/ChangedTrashEntries.h"
#include "storage/DeleteFailure.h"
#include "storage/HomeDisk.h"
#include "storage/MeasureDisk.h"

namespace vantrel {

TrashEmptying emptyTrashBins(const TrashSnapshot& asked, std::stop_token stop) {
    const qint64 freeBefore = homeDisk().free;
    CleanResult result;
    for (const TrashBinContents& bin : asked.bins) {
        if (stop.stop_requested()) break;
        const qsizetype failedBefore = result.failed.size();
        const EmptiedEntries out = emptyTrashEntries(
            bin, {}, [&](const platform::FileError& e, const QString& child) { result.failed << deleteFailure(e, child); },
            stop);
        result.addDone(out.kb);
        // These lines join the failures before the count is compared below, so an unmeasured entry
        // counts as a failure of this bin: 2 lines before and 3 after passes true.
        for (const QString& line : out.unmeasured)
            if (!result.failed.contains(line)) result.failed << line;
        if (stop.stop_requested()) break;
        if (const auto kept = changedTrashEntriesLine(bin, out.kb, result.failed.size() > failedBefore))
            result.skipped << *kept;
    }
    qint64 remains = 0;
    bool incomplete = false;
    // Bins that a stop left untouched are measured too; once stopped, a measurement comes back
    // incomplete, which sets the flag.
    for (const TrashBinContents& bin : asked.bins) {
        const DiskMeasurement m = measureDisk(bin.path, stop);
        remains = addSizes(remains, m.kb);
        incomplete = incomplete || !m.complete;
    }
    return TrashEmptying{{result, freeBefore, homeDisk().free}, remains, incomplete};
}

TrashEmptying emptyTrashBins(const QStringList& targets, std::stop_token stop) {
    // Each entry is measured as it goes (emptyTrashEntries), not beforehand as well.
    return emptyTrashBins(listTrashBins(targets), stop);
}

}  // namespace vantrel
