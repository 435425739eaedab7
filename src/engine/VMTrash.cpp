#include "core/Home.h"
#include "core/Sizes.h"
#include "core/Tr.h"
#include "engine/HomeDisk.h"
#include "engine/MeasureDisk.h"
#include "engine/TrashBinPaths.h"
#include "engine/VM.h"
#include "engine/DeleteFailure.h"
#include "platform/Trash.h"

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
    if (changingFiles()) return;
    const QStringList bins = trashBinPaths();
    QStringList targets;
    for (const QString& p : paths)
        if (bins.contains(p) && !targets.contains(p)) targets << p;
    std::sort(targets.begin(), targets.end());
    if (targets.isEmpty()) return;
    FileWork::Lease lease = work_.begin(FileWorker::trashEmptying);
    if (!lease) return;

    trash_.beginEmptying();
    status_.set(Vantrel::tr("Đang dọn Thùng rác…"), false);

    struct Outcome {
        CleanResult result;
        qint64 remains = 0;
        bool incomplete = false;
        qint64 freeBefore = 0;
        qint64 freeAfter = 0;
    };
    const auto work = [targets](std::stop_token stop) {
        const qint64 freeBefore = homeDisk().free;
        CleanResult result;
        for (const QString& target : targets) {
            if (stop.stop_requested()) break;
            const DiskMeasurement before = measureDisk(target, stop);
            // Its "files/", "info/" and size cache, reached without following any link: a
            // trash folder that has become a link, or lies behind one, is refused whole.
            const auto openError = platform::emptyTrashFolder(
                target, {},
                [&](const platform::FileError& e, const QString& child) { result.failed << deleteFailure(e, child); });
            if (openError) result.failed << deleteFailure(*openError, target);
            const DiskMeasurement after = measureDisk(target, stop);
            if (before.complete && after.complete) {
                result.addDone(std::max<qint64>(0, before.kb - after.kb));
            } else {
                const QString line = displayPath(target);
                if (!result.failed.contains(line)) result.failed << line;
            }
        }
        qint64 remains = 0;
        bool incomplete = false;
        for (const QString& target : targets) {
            const DiskMeasurement m = measureDisk(target, stop);
            remains = addSizes(remains, m.kb);
            incomplete = incomplete || !m.complete;
        }
        return Outcome{result, remains, incomplete, freeBefore, homeDisk().free};
    };
    fileChanges_.start(work, [this, lease, targets](const Outcome& out) mutable {
        trash_.finishEmptying(out.remains, out.incomplete);
        lease.finish(targets);
        scan();  // clears the message line as it starts: the summary follows it
        status_.set(out.result.summary(out.freeBefore, out.freeAfter), !out.result.failed.isEmpty());
    });
}

}  // namespace vantrel
