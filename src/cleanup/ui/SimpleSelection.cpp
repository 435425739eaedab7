/*
 * Works out which findings a choice in the review applies to and writes that choice to the scan
 * results. Each list of ids comes from selectableWhere(), so a finding that is not selectable() is
 * never passed on, whichever button or tick asked for it.
 */
#include "cleanup/ui/SimpleSelection.h"

#include "engine/CleanGroup.h"
#include "engine/VM.h"

namespace vantrel {

namespace {
template <typename Pred>
QList<QUuid> selectableWhere(const QList<Item>& items, Pred pred) {
    QList<QUuid> ids;
    for (const Item& it : items)
        if (it.selectable() && pred(it)) ids << it.id;
    return ids;
}
}  // namespace

QList<QUuid> everySelectable(const QList<Item>& items) {
    return selectableWhere(items, [](const Item&) { return true; });
}

QList<QUuid> allowedTargets(const QList<Item>& items, Level level, bool trashOnly) {
    return selectableWhere(items, [&](const Item& it) {
        if (it.level != level) return false;
        // Only the safe level is split by trashOnly: true takes the trash group, false the rest.
        // For Level::caution the flag has no effect.
        return level != Level::safe || inTrashGroup(it.path) == trashOnly;
    });
}

// Gives an empty list when the id is unknown or its finding is not selectable.
QList<QUuid> rowSelectable(const QList<Item>& items, const QUuid& id) {
    return selectableWhere(items, [&](const Item& it) { return it.id == id; });
}

// Covers all levels, not just the list on show.
void clearSelection(VM& vm) { vm.results().setItemsSelected(everySelectable(vm.results().items()), false); }

void selectAllAllowed(VM& vm, Level level, bool trashOnly) {
    vm.results().setItemsSelected(allowedTargets(vm.results().items(), level, trashOnly), true);
}

void setRowSelected(VM& vm, const QUuid& id, bool on) { vm.results().setItemsSelected(rowSelectable(vm.results().items(), id), on); }

}  // namespace vantrel
