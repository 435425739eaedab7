#pragma once
#include "storage/BasketItem.h"
#include "engine/RelocationBackup.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vantrel {

// The basket and the kept relocation backups, stored as JSON arrays in the settings
// under settings::basket and settings::relocationBackups.
QList<BasketItem> loadBasket();  // entries whose path still exists
// The store functions change the settings, which write their file soon after on the
// pool (a failed write is said by the settings' writeFailed).
void storeBasket(const QList<BasketItem>& basket);
QList<RelocationBackup> loadRelocationBackups();
void storeRelocationBackups(const QList<RelocationBackup>& list);

// When the stored value does not decode, keeps it under a second key
// (settings::keptAsideName) and removes the key, so the list starts afresh and the next
// save does not destroy it; answers that second key. Nothing when the value is absent,
// empty or decodes. Called once, before the list is loaded.
std::optional<QString> keepUndecodableBasketAside();
std::optional<QString> keepUndecodableRelocationBackupsAside();

// All-or-nothing decoding: any malformed element rejects the whole array, a size that is
// negative or beyond 64 bits included.
std::optional<QList<BasketItem>> decodeBasket(const QByteArray& json);
std::optional<QList<RelocationBackup>> decodeRelocationBackups(const QByteArray& json);
QByteArray encodeBasket(const QList<BasketItem>& basket);
QByteArray encodeRelocationBackups(const QList<RelocationBackup>& list);

}  // namespace vantrel
