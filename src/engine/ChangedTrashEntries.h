#pragma once
#include "engine/TrashSnapshot.h"

#include <QString>
#include <optional>

namespace vantrel {

// The line said for a trash bin whose emptying freed nothing although the question counted
// entries in it, with no failure there: none of the counted entries was still the one
// listed (each was put back, renamed or replaced since), so each stayed. Without it such an
// emptying would report nothing done, and not why. Nothing in every other case; the caller
// asks only for an emptying that was not stopped.
std::optional<QString> changedTrashEntriesLine(const TrashBinContents& listed, qint64 creditedKB, bool failed);

}  // namespace vantrel
