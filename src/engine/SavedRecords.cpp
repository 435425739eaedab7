/*
 * Keeps the basket and the relocation backups in memory and stores the user's basket edits as they
 * are made. An addition waits in waiting_, is examined on the pool by examineNext, enters through
 * add and is confirmed or undone by settle once its write reports back. The lists are touched on
 * the main thread only; pool tasks get copies.
 */
#include "engine/SavedRecords.h"

#include "core/Assign.h"
#include "core/Nesting.h"
#include "core/Settings.h"
#include "core/Sizes.h"
#include "engine/BasketEdits.h"
#include "engine/RecordFiles.h"
#include "engine/Rule.h"
#include "platform/files/Defaults.h"
#include "platform/files/FileFacts.h"

namespace vantrel {

SavedRecords::SavedRecords(platform::TaskPool& pool, QObject* parent)
    : QObject(parent), checking_(pool, this), writing_(pool, this) {
    // A stored list that does not decode is kept under a second key before the list
    // starts afresh, so no later save can destroy it.
    if (const auto kept = keepUndecodableBasketAside()) keptAside_.append({settings::basket.name, *kept});
    if (const auto kept = keepUndecodableRelocationBackupsAside())
        keptAside_.append({settings::relocationBackups.name, *kept});
    // Assigned directly, since nothing can be connected to changed() during construction.
    basket_ = loadBasket();
    relocationBackups_ = loadRelocationBackups();
}

void SavedRecords::setBasket(const QList<BasketItem>& list) {
    if (assign(basket_, list)) Q_EMIT changed();
}

void SavedRecords::setRelocationBackups(const QList<RelocationBackup>& list) {
    if (assign(relocationBackups_, list)) Q_EMIT changed();
}

void SavedRecords::saveBasket() {
    // The value is stored on this thread; the pool only flushes it. The copy in `written` lets
    // settle see whether the basket changed since.
    storeBasket(basket_);
    writing_.start([](std::stop_token) { return !platform::Defaults::shared().sync().has_value(); },
                   [this, written = basket_](bool ok) { settle(ok, written); });
}

void SavedRecords::saveRelocationBackups() { storeRelocationBackups(relocationBackups_); }

void SavedRecords::settle(bool ok, const QList<BasketItem>& written) {
    // Emptied whatever the outcome, so the next addition starts a new group with its own "before"
    // list.
    const QList<BasketItem> added = std::exchange(unconfirmed_, {});
    if (ok || added.isEmpty()) return;
    // Untouched since the last addition: back to the basket before the additions, with the
    // entries an added folder took in. Else only the added entries go.
    QList<BasketItem> restored = basket_;
    // Adding folder A to a basket holding A/x leaves only A; after a failed write this branch
    // brings A/x back. If another entry was taken out meanwhile, the other branch drops just A.
    if (written == afterUnconfirmed_ && basket_ == afterUnconfirmed_) {
        restored = beforeUnconfirmed_;
    } else {
        for (const BasketItem& entry : added) restored = basketWithout(restored, entry.path);
    }
    setBasket(restored);
    storeBasket(restored);  // the stored value as it was, so that no later write adds them
}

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

// Saves even when no entry matched, but emits changed() only when the list became shorter.
void SavedRecords::removeFromBasket(const QSet<QString>& paths) {
    QList<BasketItem> kept;
    for (const BasketItem& b : std::as_const(basket_))
        if (!paths.contains(b.path)) kept << b;
    const bool removed = kept.size() != basket_.size();
    basket_ = kept;
    saveBasket();
    if (removed) Q_EMIT changed();
}

void SavedRecords::addToBasket(const BasketItem& entry) {
    waiting_ << entry;
    // While a check is running, its completion calls examineNext and takes the next entry, which
    // keeps the order asked.
    if (!checking_.running()) examineNext();
}

void SavedRecords::examineNext() {
    if (waiting_.isEmpty()) return;
    const BasketItem entry = waiting_.takeFirst();
    checking_.start([path = entry.path](std::stop_token) { return canBasket(path); },
                    [this, entry](bool allowed) {
                        if (allowed) add(entry);
                        examineNext();
                    });
}

void SavedRecords::add(const BasketItem& entry) {
    const auto next = basketAdding(basket_, entry);
    if (!next) return;
    // Only the first unconfirmed addition records this list; later ones in the group must not
    // overwrite it.
    if (unconfirmed_.isEmpty()) beforeUnconfirmed_ = basket_;
    unconfirmed_ << entry;
    afterUnconfirmed_ = *next;
    setBasket(*next);
    saveBasket();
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
