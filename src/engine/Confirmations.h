#pragma once
#include "engine/Item.h"
#include "storage/BasketItem.h"
#include "engine/TrashSnapshot.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The wording of the engine model's questions before files are removed or moved to the
// Trash.
struct Confirmation {
    QString title;
    QString message;
    QString button;
};

// Cleaning the selection: how many safe findings are emptied for good, the Trash with the
// number of items its chosen bins held when read for the question (`held`), when one is
// chosen, and, when there are any, how many findings to be weighed go to the Trash;
// titled with the size. The safe line counts no trash bin, and stands out when it would
// count none beside the Trash.
Confirmation cleanConfirmation(const QList<Item>& deletable, qint64 selectedKB,
                               const std::optional<TrashSnapshot>& held = std::nullopt);

// Emptying the trash bins: titled with what they hold as measured when asked (the number
// of items and their size), then how many bins there are, each in "~/" form, and that it
// is final.
Confirmation emptyTrashConfirmation(const TrashSnapshot& held);

// What is said in place of a question about emptying trash bins that hold no entry: why a
// bin could not be read (a warning: such a bin is never called empty), else that the
// Trash is empty. Nothing when the bins hold something to ask about.
struct TrashNotice {
    QString text;
    bool hasIssues = false;
};
std::optional<TrashNotice> emptyTrashNotice(const TrashSnapshot& held);

// Moving the whole basket to the Trash: the count and size in the title; the first
// `basketPathsListed` entries in basket order, in "~/" form, one a line, "…" under them
// when there are more; then that the Trash gives them back.
inline constexpr int basketPathsListed = 12;
Confirmation basketConfirmation(const QList<BasketItem>& basket, qint64 kb);

// Moving the selected large files (the files at `paths`) to the Trash; it names the file
// when there is one.
Confirmation trashBigConfirmation(const QStringList& paths);

}  // namespace vantrel
