/*
 * Takes basket entries in list order and ends each as trashed, with its path and kilobytes
 * recorded, or as failed, with a line of text. A failure passes on to the next entry, while a stop
 * request ends the loop. A move supplied by the caller replaces both the platform's trash call and
 * the measuring after it.
 */
#include "storage/TrashItems.h"
#include "storage/DeleteFailure.h"

#include "core/Home.h"
#include "storage/MeasureDisk.h"
#include "platform/files/Trash.h"

namespace vantrel {

platform::TrashOutcome moveItemToTrash(const QString& path, const std::function<bool(const QString&)>& allowed) {
    return platform::moveToTrash(
        path, [&allowed](const QString& reached, const platform::FileFacts&) { return allowed(reached); });
}

qint64 movedKB(const platform::TrashOutcome& moved, std::stop_token stop) {
    // A successful move that reports no destination also counts as 0, since there is no path to
    // measure.
    if (!moved.ok || moved.destination.isEmpty()) return 0;
    return measureDisk(moved.destination, stop).kb;
}

TrashItemsOutcome processTrashItems(const QList<BasketItem>& entries,
                                    const std::function<bool(const QString&)>& allowed, std::stop_token stop,
                                    const TrashMove& move, const std::function<void(const QString&)>& progress) {
    TrashItemsOutcome out;
    for (const BasketItem& e : entries) {
        // Tested only before an entry starts, so a stop that arrives during the last one leaves
        // `stopped` false.
        if (stop.stop_requested()) {
            out.stopped = true;
            break;
        }
        if (progress) progress(e.path);
        if (!allowed(e.path)) {
            out.result.failed << displayPath(e.path);
            continue;
        }
        std::optional<platform::FileError> err;
        qint64 kb = e.kb;
        if (move) {
            err = move(e.path);
        } else {
            const platform::TrashOutcome moved = moveItemToTrash(e.path, allowed);
            // The path passed the check above but was refused during the move; it is listed the
            // same way, without an error text.
            if (moved.refused) {
                out.result.failed << displayPath(e.path);
                continue;
            }
            if (!moved.ok) err = moved.error;
            kb = movedKB(moved, stop);
        }
        if (err) {
            out.result.failed << deleteFailure(*err, e.path);
        } else {
            out.result.addTrashed(kb);
            out.moved.insert(e.path);
        }
    }
    return out;
}

}  // namespace vantrel
