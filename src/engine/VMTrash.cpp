#include "core/Home.h"
#include "core/Sizes.h"
#include "core/Tr.h"
#include "storage/HomeDisk.h"
#include "storage/MeasureDisk.h"
#include "storage/TrashBinPaths.h"
#include "engine/EmptyTrashBins.h"
#include "engine/VM.h"
#include "storage/DeleteFailure.h"
#include "platform/files/Trash.h"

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

    const auto work = [targets](std::stop_token stop) { return emptyTrashBins(targets, stop); };
    const bool started =
        jobs_.start(FileWorker::trashEmptying, fileChanges_, work, [this, targets](const TrashEmptying& out) {
            trash_.finishEmptying(out.remains, out.incomplete);
            scan();  // clears the message line as it starts: the summary follows it
            status_.set(out.report.result.summary(out.report.freeBefore, out.report.freeAfter),
                        !out.report.result.failed.isEmpty());
            return targets;
        });
    if (!started) return sayRefused();
    trash_.beginEmptying();
    status_.setProgress(Vantrel::tr("Đang dọn Thùng rác…"));
}

}  // namespace vantrel
