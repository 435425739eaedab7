#pragma once
#include "storage/MeasureDisk.h"
#include "storage/TrashBinPaths.h"
#include "engine/Item.h"

#include <QList>
#include <stop_token>

namespace vantrel {

// The trash bins a scan lists: each of trashBinPaths() that holds an entry (in "files/" or
// "info/") and measures at least 1 KB, as a safe finding. The home trash carries the rule
// table's ".Trash" text; the others are named after their volume. An emptied bin is left
// out even though its folders measure a few KB. `found`, when given, receives the
// sub-folders that removal may not touch, found while each bin was measured.
QList<Item> trashBinFindings(std::stop_token stop, const BlockersFound& found = {});

}  // namespace vantrel
