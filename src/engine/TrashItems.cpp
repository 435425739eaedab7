#include "engine/TrashItems.h"

#include "core/Home.h"
#include "platform/Trash.h"

namespace vantrel {

std::optional<platform::FileError> moveItemToTrash(const QString& path) {
    const platform::TrashOutcome out = platform::moveToTrash(path);
    if (out.ok) return std::nullopt;
    return out.error;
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
        const auto err = move ? move(e.path) : moveItemToTrash(e.path);
        if (err) {
            out.result.failed << deleteFailure(*err, e.path);
        } else {
            out.result.addTrashed(e.kb);
            out.moved.insert(e.path);
        }
    }
    return out;
}

}  // namespace vantrel
