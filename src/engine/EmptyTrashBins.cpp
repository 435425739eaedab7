#include "engine/EmptyTrashBins.h"
#include "core/Home.h"
#include "core/Sizes.h"
#include "storage/DeleteFailure.h"
#include "storage/HomeDisk.h"
#include "storage/MeasureDisk.h"
#include "platform/files/Trash.h"

#include <algorithm>

namespace vantrel {

TrashEmptying emptyTrashBins(const QStringList& targets, std::stop_token stop) {
    const qint64 freeBefore = homeDisk().free;
    CleanResult result;
    for (const QString& target : targets) {
        if (stop.stop_requested()) break;
        const DiskMeasurement before = measureDisk(target, stop);
        // Its "files/", "info/" and size cache, reached without following any link: a
        // trash folder that has become a link, or lies behind one, is refused whole.
        const auto openError = platform::emptyTrashFolder(
            target, {},
            [&](const platform::FileError& e, const QString& child) { result.failed << deleteFailure(e, child); },
            stop);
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
    return TrashEmptying{{result, freeBefore, homeDisk().free}, remains, incomplete};
}

}  // namespace vantrel
