#pragma once
#include "storage/BasketItem.h"

#include <QList>
#include <QString>
#include <optional>

namespace vantrel {

// The basket's membership and the edits its controls make, as pure functions of the list.

// How the basket holds a path: as an entry of its own, only by lying inside a folder
// entry (`by` names the first such entry, in basket order), or not at all.
struct BasketHold {
    enum Kind { none, entry, inside };
    Kind kind = none;
    QString by;  // inside only
    bool operator==(const BasketHold&) const = default;
};
BasketHold basketHold(const QList<BasketItem>& basket, const QString& path);

// The basket after adding `entry`: nothing when the basket already holds its path (as an
// entry, or inside a folder entry); otherwise the basket without the entries that lie
// inside the added path, in their order, with `entry` appended at the end.
std::optional<QList<BasketItem>> basketAdding(const QList<BasketItem>& basket, const BasketItem& entry);

// The basket without the entries whose path is exactly `path`, the others in order.
QList<BasketItem> basketWithout(const QList<BasketItem>& basket, const QString& path);

// What a path's basket button offers: nothing (the path may not enter the basket), to add
// it, to take its entry out, or nothing to do because a folder entry already holds it.
enum class BasketMark { unavailable, add, remove, covered };
BasketMark basketMark(bool allowed, const BasketHold& hold);

}  // namespace vantrel
