#include "engine/SavedRecords.h"

#include "core/Assign.h"
#include "core/Nesting.h"
#include "core/Settings.h"
#include "core/Sizes.h"
#include "engine/BasketEdits.h"
#include "engine/RecordFiles.h"
#include "engine/Rule.h"
#include "platform/files/FileFacts.h"

namespace vantrel {

SavedRecords::SavedRecords(QObject* parent) : QObject(parent) {
    // A stored list that does not decode is kept under a second key before the list
    // starts afresh, so no later save can destroy it.
    if (const auto kept = keepUndecodableBasketAside()) keptAside_.append({settings::basket.name, *kept});
    if (const auto kept = keepUndecodableRelocationBackupsAside())
        keptAside_.append({settings::relocationBackups.name, *kept});
    basket_ = loadBasket();
    relocationBackups_ = loadRelocationBackups();
}

void SavedRecords::setBasket(const QList<BasketItem>& list) {
    if (assign(basket_, list)) Q_EMIT changed();
}

void SavedRecords::setRelocationBackups(const QList<RelocationBackup>& list) {
    if (assign(relocationBackups_, list)) Q_EMIT changed();
}

bool SavedRecords::saveBasket() { return storeBasket(basket_); }

bool SavedRecords::saveRelocationBackups() { return storeRelocationBackups(relocationBackups_); }

bool SavedRecords::inBasket(const QString& path) const {
    for (const BasketItem& b : basket_)
        if (isAtOrInside(path, b.path)) return true;
    return false;
}

qint64 SavedRecords::basketKB() const {
    qint64 sum = 0;
    for (const BasketItem& b : basket_) sum = addSizes(sum, b.kb);
    return sum;
}

void SavedRecords::forgetGone(const QStringList& changed) {
    QSet<QString> gone;
    for (const BasketItem& b : std::as_const(basket_))
        if (overlapsAny(b.path, changed) && !platform::factsOf(b.path)) gone.insert(b.path);
    if (!gone.isEmpty()) removeFromBasket(gone);
}

void SavedRecords::removeFromBasket(const QSet<QString>& paths) {
    QList<BasketItem> kept;
    for (const BasketItem& b : std::as_const(basket_))
        if (!paths.contains(b.path)) kept << b;
    const bool removed = kept.size() != basket_.size();
    basket_ = kept;
    saveBasket();
    if (removed) Q_EMIT changed();
}

bool SavedRecords::addToBasket(const BasketItem& entry) {
    if (!canBasket(entry.path)) return false;
    const auto next = basketAdding(basket_, entry);
    if (!next) return false;
    const QList<BasketItem> before = basket_;
    setBasket(*next);
    if (saveBasket()) return true;
    setBasket(before);
    static_cast<void>(saveBasket());  // the stored value as it was, so no later write adds it
    return false;
}

void SavedRecords::takeFromBasket(const QString& path) {
    setBasket(basketWithout(basket_, path));
    saveBasket();
}

void SavedRecords::clearBasket() {
    setBasket({});
    saveBasket();
}

}  // namespace vantrel
