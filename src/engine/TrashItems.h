#pragma once
#include "engine/BasketItem.h"
#include "engine/CleanResult.h"
#include "platform/FileError.h"

#include <QList>
#include <QSet>
#include <functional>
#include <optional>

namespace vantrel {

struct TrashItemsOutcome {
    CleanResult result;
    QSet<QString> moved;
};

// Moves entries to the Trash one after another. `allowed` decides which paths may move
// (a refused path adds its "~/" form to the failures); `move` does the move (the default
// is the platform's trash mover) and returns the error when it fails; `progress` is told
// each path before it is handled.
using TrashMove = std::function<std::optional<platform::FileError>(const QString& path)>;
TrashItemsOutcome processTrashItems(const QList<BasketItem>& entries,
                                    const std::function<bool(const QString&)>& allowed, const TrashMove& move = {},
                                    const std::function<void(const QString&)>& progress = {});

// The platform's trash mover as a TrashMove.
std::optional<platform::FileError> moveItemToTrash(const QString& path);

}  // namespace vantrel
