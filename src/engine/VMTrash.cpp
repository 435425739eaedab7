#include "core/Sizes.h"
#include "core/Tr.h"
#include "storage/MeasureDisk.h"
#include "storage/TrashBinPaths.h"
#include "engine/EmptyTrashBins.h"
#include "engine/VM.h"

#include <algorithm>

namespace vantrel {

void VM::refreshTrash() {
    if (trash_.measuring() || trash_.emptying()) return;
    measureTrash();
}

void VM::remeasureTrash() {
    // A measurement under way may have read the bins before the change: it is superseded.
    if (trash_.emptying()) return;
    measureTrash();
}

void VM::measureTrash() {
    const int generation = trash_.beginMeasurement();
    trashMeasurement_.start(
        [](std::stop_token stop) {
            DiskMeasurement sum{0, true};
            for (const QString& bin : trashBinPaths()) {
                const DiskMeasurement m = measureDisk(bin, stop);
                sum.kb = addSizes(sum.kb, m.kb);
                sum.complete = sum.complete && m.complete;
            }
            return sum;
        },
        [this, generation](const DiskMeasurement& sum) {
            trash_.finishMeasurement(generation, sum.kb, !sum.complete);
        });
}

void VM::emptyTrash(const QStringList& paths) {
    const QStringList bins = trashBinPaths();
    QStringList targets;
    for (const QString& p : paths)
        if (bins.contains(p) && !targets.contains(p)) targets << p;
    std::sort(targets.begin(), targets.end());
    if (targets.isEmpty()) return;
    startEmptying(targets, [targets](std::stop_token stop) { return emptyTrashBins(targets, stop); });
}

void VM::emptyTrash(const TrashSnapshot& asked) {
    // The snapshot lists only trash bins, and the removal opens each again as one: no
    // second look at the mounts on the window's thread.
    if (asked.bins.isEmpty()) return;
    startEmptying(asked.paths(), [asked](std::stop_token stop) { return emptyTrashBins(asked, stop); });
}

void VM::startEmptying(const QStringList& targets, std::function<TrashEmptying(std::stop_token)> work) {
    const bool started =
        jobs_.start(FileWorker::trashEmptying, fileChanges_, std::move(work), [this, targets](const TrashEmptying& out) {
            trash_.finishEmptying(out.remains, out.incomplete);
            scan();  // clears the message line as it starts: the summary follows it
            // A bin left as it was (its counted entries had all changed) is a warning too.
            status_.set(out.report.result.summary(out.report.freeBefore, out.report.freeAfter),
                        !out.report.result.failed.isEmpty() || !out.report.result.skipped.isEmpty());
            return targets;
        });
    if (!started) return sayRefused();
    trash_.beginEmptying();
    status_.setProgress(Vantrel::tr("Đang dọn Thùng rác…"));
}

QStringList VM::chosenTrashBins() const {
    QStringList bins;
    for (const Item& it : results_.deletable())
        if (it.group() == CleanGroup::trash && !bins.contains(it.path)) bins << it.path;
    std::sort(bins.begin(), bins.end());
    return bins;
}

void VM::measureChosenTrash() {
    const QStringList bins = chosenTrashBins();
    trash_.beginChosenMeasurement(bins);
    chosenTrash_.start([bins](std::stop_token stop) { return takeTrashSnapshot(bins, stop); },
                       [this](const TrashSnapshot& held) { trash_.finishChosenMeasurement(held); });
}

}  // namespace vantrel
