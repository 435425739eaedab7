/*
 * Answers how a basket holds a path and computes edited copies of the list, leaving the caller's
 * list untouched. basketHold is the shared test: basketAdding uses it to refuse duplicates, and
 * basketMark turns its answer into what a button offers.
 */
#include "engine/BasketEdits.h"

#include "core/Nesting.h"

namespace vantrel {

BasketHold basketHold(const QList<BasketItem>& basket, const QString& path) {
    std::optional<QString> folder;
    for (const BasketItem& b : basket) {
        // An exact entry wins even after a containing folder was noted, so the loop continues past
        // the first folder. With entries /a and /a/b, the path /a/b gives entry, not inside.
        if (b.path == path) return {BasketHold::entry, {}};
        if (!folder && isInside(path, b.path)) folder = b.path;
    }
    if (folder) return {BasketHold::inside, *folder};
    return {};
}

std::optional<QList<BasketItem>> basketAdding(const QList<BasketItem>& basket, const BasketItem& entry) {
    if (basketHold(basket, entry.path).kind != BasketHold::none) return std::nullopt;
    QList<BasketItem> next;
    next.reserve(basket.size() + 1);
    for (const BasketItem& b : basket)
        if (!isInside(b.path, entry.path)) next << b;
    next << entry;
    return next;
}

QList<BasketItem> basketWithout(const QList<BasketItem>& basket, const QString& path) {
    QList<BasketItem> next;
    next.reserve(basket.size());
    for (const BasketItem& b : basket)
        if (b.path != path) next << b;
    return next;
}

BasketMark basketMark(bool allowed, const BasketHold& hold) {
    // A path refused by the basket has no button, held or not (the basket page takes
    // such entries out on its own).
    if (!allowed) return BasketMark::unavailable;
    switch (hold.kind) {
    case BasketHold::entry: return BasketMark::remove;
    case BasketHold::inside: return BasketMark::covered;
    case BasketHold::none: break;
    }
    return BasketMark::add;
}

}  // namespace vantrel
