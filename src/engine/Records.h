#pragma once
#include "engine/BasketItem.h"
#include "engine/RelocationBackup.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace vantrel {

// The basket and the kept relocation backups, stored as JSON arrays in the settings
// under settings::basket and settings::relocationBackups.
QList<BasketItem> loadBasket();  // entries whose path still exists
void storeBasket(const QList<BasketItem>& basket);
QList<RelocationBackup> loadRelocationBackups();
void storeRelocationBackups(const QList<RelocationBackup>& list);

// All-or-nothing decoding: any malformed element rejects the whole array, a size that is
// negative or beyond 64 bits included.
std::optional<QList<BasketItem>> decodeBasket(const QByteArray& json);
std::optional<QList<RelocationBackup>> decodeRelocationBackups(const QByteArray& json);
QByteArray encodeBasket(const QList<BasketItem>& basket);
QByteArray encodeRelocationBackups(const QList<RelocationBackup>& list);

}  // namespace vantrel
