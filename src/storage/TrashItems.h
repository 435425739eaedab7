#pragma once
#include "storage/BasketItem.h"
#include "storage/CleanResult.h"
#include "platform/files/FileError.h"
#include "platform/files/Trash.h"

#include <QList>
#include <QSet>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel {

struct TrashItemsOutcome {
    CleanResult result;
    QSet<QString> moved;   // the entries that left their place
    bool stopped = false;  // the stop came before every entry was handled
};

// Moves entries to the Trash one after another. `allowed` decides which paths may move
// (a refused path adds its "~/" form to the failures); `move` does the move and returns the
// error when it fails; `progress` is told each path before it is handled. The default move
// is the platform's trash mover, which asks `allowed` once more on the handle of the
// folder it moves from, so what was allowed is what moves; each entry moved is credited
// with what it holds in the Trash (movedKB), whatever size it was listed with. A move given
// by the caller is credited with the listed size. A stop is obeyed between two entries:
// the entry under way finishes its move, and every entry after it stays where it was,
// neither moved nor counted as failed.
using TrashMove = std::function<std::optional<platform::FileError>(const QString& path)>;
TrashItemsOutcome processTrashItems(const QList<BasketItem>& entries,
                                    const std::function<bool(const QString&)>& allowed, std::stop_token stop,
                                    const TrashMove& move = {},
                                    const std::function<void(const QString&)>& progress = {});

// The platform's trash mover: the item's folder is reached without following a link and
// `allowed` decides on that folder's handle, just before the item moves from it.
platform::TrashOutcome moveItemToTrash(const QString& path, const std::function<bool(const QString&)>& allowed);

// What a successful move took into the Trash: the size of the item where it now lies,
// which is the very entry that left its place (a rename moves it whole). An item that
// changed since it was listed is counted as it was when it moved; nothing when the move
// failed. A stop ends the measurement with what it has counted so far.
qint64 movedKB(const platform::TrashOutcome& moved, std::stop_token stop);

}  // namespace vantrel
