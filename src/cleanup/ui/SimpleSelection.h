#pragma once
#include "core/Level.h"
#include "engine/Item.h"

#include <QList>
#include <QUuid>

namespace vantrel {

class VM;

// The cleanup page's selection: the `selected` flags of the engine model's findings,
// shared with the clean page. Only selectable findings (not never, not kept on purpose,
// not in use) are ever selected or deselected here.

// The findings each control writes, from the current findings `items`:
// every selectable finding, of any level (to deselect them all);
QList<QUuid> everySelectable(const QList<Item>& items);
// the selectable findings of a review list: its level and, for safe, the trash bins or
// everything else (select all allowed);
QList<QUuid> allowedTargets(const QList<Item>& items, Level level, bool trashOnly);
// the finding of a row, when it is still there and selectable.
QList<QUuid> rowSelectable(const QList<Item>& items, const QUuid& id);

void clearSelection(VM& vm);
void selectAllAllowed(VM& vm, Level level, bool trashOnly);
void setRowSelected(VM& vm, const QUuid& id, bool on);

}  // namespace vantrel
