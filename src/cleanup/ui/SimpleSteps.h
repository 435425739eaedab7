#pragma once
#include "core/Level.h"
#include "engine/SimpleStep.h"
#include "engine/TrashSnapshot.h"

#include <optional>

namespace vantrel {

class VM;

// The cleanup page's moves from step to step, as its buttons make them. The step lives in
// the engine model, so it survives leaving the page and closing the window.

// What a review or a confirmation is about: a level, or the trash bins (safe).
struct ListScope {
    Level level = Level::safe;
    bool trashOnly = false;
    bool operator==(const ListScope&) const = default;
};
// The scope of a review step, of a confirmation step; nothing for the other steps.
std::optional<ListScope> reviewScope(SimpleStep step);
std::optional<ListScope> confirmScope(SimpleStep step);

// Overview → review of a level: safe and caution open with nothing selected, the
// protected list leaves the selection as it is.
void openLevel(VM& vm, Level level);
// Overview → review of the trash bins, with nothing selected.
void openTrash(VM& vm);
// Review → overview, with nothing selected.
void leaveReview(VM& vm);
// Review → its confirmation; the selection is kept. The Trash's confirmation has the
// chosen bins measured as it opens: it states what they hold then.
void continueToConfirm(VM& vm, ListScope scope);
// Confirmation → its review; the selection is kept.
void backToReview(VM& vm, ListScope scope);
// Confirmation → result, once the removal of the selection has started. The engine
// refuses to start while files are being changed or when nothing can be removed (a scan
// that began meanwhile empties what can be): the step then stays on the confirmation,
// which shows the list as it now is. Returns whether the removal started. With `asked`,
// the chosen trash bins lose only what that snapshot of them lists.
bool confirmRemoval(VM& vm, const std::optional<TrashSnapshot>& asked = std::nullopt);
// Result → overview.
void finishResult(VM& vm);

}  // namespace vantrel
