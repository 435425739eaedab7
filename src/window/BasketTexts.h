#pragma once
#include "storage/BasketItem.h"
#include "window/Confirmations.h"

#include <QList>
#include <QString>

namespace vantrel {

// The wording of the basket page.

// "<n> mục · <size>": the number of entries and their total size.
QString basketSummary(qsizetype count, qint64 kb);
QString basketNote();
QString basketEmptyText();

// The question before the whole basket goes to the Trash: the count and size in the
// title; the first `basketPathsListed` entries in basket order, in "~/" form, one a
// line, "…" under them when there are more; then that the Trash gives them back.
inline constexpr int basketPathsListed = 12;
Confirmation basketConfirmation(const QList<BasketItem>& basket, qint64 kb);

}  // namespace vantrel
