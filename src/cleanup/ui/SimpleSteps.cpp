/*
 * Moves the cleanup page between its steps by writing the next step into the model's navigation. A
 * step is turned into a ListScope by reviewScope or confirmScope, and continueToConfirm and
 * backToReview turn that scope back into the neighbouring step, so level and trash flag survive
 * the round trip. Opening a list to choose from and leaving it both clear the selection first;
 * going to the confirmation and back does not touch it.
 */
#include "cleanup/ui/SimpleSteps.h"

#include "cleanup/ui/SimpleSelection.h"
#include "engine/VM.h"

namespace vantrel {

std::optional<ListScope> reviewScope(SimpleStep step) {
    if (step.kind == SimpleStep::review) return ListScope{step.level, false};
    if (step.kind == SimpleStep::reviewTrash) return ListScope{Level::safe, true};
    return std::nullopt;
}

std::optional<ListScope> confirmScope(SimpleStep step) {
    if (step.kind == SimpleStep::confirm) return ListScope{step.level, false};
    if (step.kind == SimpleStep::confirmTrash) return ListScope{Level::safe, true};
    return std::nullopt;
}

void openLevel(VM& vm, Level level) {
    if (level != Level::never) clearSelection(vm);
    vm.navigation().setSimpleStep(SimpleStep::reviewOf(level));
}

void openTrash(VM& vm) {
    clearSelection(vm);
    vm.navigation().setSimpleStep(SimpleStep::of(SimpleStep::reviewTrash));
}

void leaveReview(VM& vm) {
    clearSelection(vm);
    vm.navigation().setSimpleStep(SimpleStep::of(SimpleStep::overview));
}

void continueToConfirm(VM& vm, ListScope scope) {
    if (scope.trashOnly) vm.measureChosenTrash();
    vm.navigation().setSimpleStep(scope.trashOnly ? SimpleStep::of(SimpleStep::confirmTrash) : SimpleStep::confirmOf(scope.level));
}

void backToReview(VM& vm, ListScope scope) {
    vm.navigation().setSimpleStep(scope.trashOnly ? SimpleStep::of(SimpleStep::reviewTrash) : SimpleStep::reviewOf(scope.level));
}

bool confirmRemoval(VM& vm, const std::optional<TrashSnapshot>& asked) {
    // deleteSelected() starts nothing while files change (it says so on the message line);
    // when it starts, the paths it removes are being changed from the moment it returns.
    const bool busyBefore = vm.fileJobs().changingFiles();
    vm.deleteSelected(asked);
    // Both tests are needed: deleting() may already hold the paths of an earlier removal, which
    // busyBefore rules out, and an empty deleting() means this call began nothing. busyBefore is
    // read ahead of the call because a removal that starts here could itself count as changing
    // files.
    if (busyBefore || vm.removal().deleting().isEmpty()) return false;
    vm.navigation().setSimpleStep(SimpleStep::of(SimpleStep::result));
    return true;
}

void finishResult(VM& vm) { vm.navigation().setSimpleStep(SimpleStep::of(SimpleStep::overview)); }

}  // namespace vantrel
