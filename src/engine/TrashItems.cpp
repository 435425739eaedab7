/*
 * Moves basket entries to the Trash in list order, gathering failure lines and moved paths; one
 * entry's failure does not stop the rest.
 */
#include "engine/TrashItems.h"
#include "engine/DeleteFailure.h"

#include "core/Home.h"
#include "platform/Trash.h"

namespace vantrel {

platform::TrashOutcome moveItemToTrash(const QString& path, const std::function<bool(const QString&)>& allowed) {
    // The callback holds `allowed` by reference, so it is usable only while the caller's function
    // lives.
    return platform::moveToTrash(
        path, [&allowed](const QString& reached, const platform::FileFacts&) { return allowed(reached); });
}

TrashItemsOutcome processTrashItems(const QList<BasketItem>& entries,
                                    const std::function<bool(const QString&)>& allowed, const TrashMove& move,
                                    const std::function<void(const QString&)>& progress) {
    TrashItemsOutcome out;
    for (const BasketItem& e : entries) {
        if (progress) progress(e.path);
        if (!allowed(e.path)) {
            out.result.failed << displayPath(e.path);
            continue;
        }
        std::optional<platform::FileError> err;
        if (move) {
            err = move(e.path);
        } else {
            const platform::TrashOutcome moved = moveItemToTrash(e.path, allowed);
            // A refusal is told apart from an error: it adds the bare path, as the check above
            // does, not a deleteFailure() text.
            if (moved.refused) {
                out.result.failed << displayPath(e.path);
                continue;
            }
            if (!moved.ok) err = moved.error;
        }
        if (err) {
            out.result.failed << deleteFailure(*err, e.path);
        } else {
            // Credits the size the entry came with; nothing is measured here.
            out.result.addTrashed(e.kb);
            out.moved.insert(e.path);
        }
    }
    return out;
}

}  // namespace vantrel
