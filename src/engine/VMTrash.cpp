#include "engine/DiskProbes.h"
#include "core/Home.h"
#include "engine/RemoveContents.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "platform/MainThread.h"

#include <algorithm>

namespace vantrel {

void VM::refreshTrash() {
    if (trash_.measuring() || trash_.emptying()) return;
    const int generation = trash_.beginMeasurement();
    runInBackground([this, generation] {
        qint64 total = 0;
        bool failed = false;
        for (const QString& bin : trashBinPaths()) {
            const DiskMeasurement m = measureDisk(bin);
            total += m.kb;
            failed = failed || !m.complete;
        }
        platform::onMain(this, [this, generation, total, failed] { trash_.finishMeasurement(generation, total, failed); });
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

    trash_.beginEmptying();
    status_.set(Vantrel::tr("Đang dọn Thùng rác…"), false);

    runInBackground([this, targets] {
        const qint64 freeBefore = homeDisk().free;
        CleanResult result;
        for (const QString& target : targets) {
            const DiskMeasurement before = measureDisk(target);
            // The folder's own path is never followed as a link, so a trash folder that
            // points elsewhere cannot make this empty another folder.
            const auto openError = removeContents(target, {}, [&](const platform::FileError& e, const QString& child) {
                result.failed << deleteFailure(e, child);
            });
            if (openError) result.failed << deleteFailure(*openError, target);
            const DiskMeasurement after = measureDisk(target);
            if (before.complete && after.complete) {
                result.doneKB += std::max<qint64>(0, before.kb - after.kb);
            } else {
                const QString line = displayPath(target);
                if (!result.failed.contains(line)) result.failed << line;
            }
        }
        qint64 remains = 0;
        bool incomplete = false;
        for (const QString& target : targets) {
            const DiskMeasurement m = measureDisk(target);
            remains += m.kb;
            incomplete = incomplete || !m.complete;
        }
        const qint64 freeAfter = homeDisk().free;
        platform::onMain(this, [this, result, remains, incomplete, freeBefore, freeAfter] {
            trash_.finishEmptying(remains, incomplete);
            scan();
            setMessage(result.summary(freeBefore, freeAfter), !result.failed.isEmpty());
            refreshHomeDisk(true);
            refreshVolumes();
        });
    });
}

}  // namespace vantrel
