#pragma once
#include "storage/CleanResult.h"
#include "engine/Item.h"
#include "engine/TrashSnapshot.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel {

// Reports a finding reached (finished false) and done with (finished true).
using RemovalProgress = std::function<void(const QString& path, bool finished)>;

// Removes the chosen findings off the main thread, in the order given: a safe finding's
// contents are deleted (the folder itself and other users' sub-folders stay), a caution
// finding moves to the Trash, a trash bin keeps its "files/" and "info/". A finding that
// lies in a never-removed location, has become a symbolic link, lies outside the user's
// own places or (for a temporary folder) is in use by a running program is left as it is
// and reported. Stopped, the findings not yet reached stay as they are. Returns what was
// done with the home volume's free space before and after. With `asked`, a trash bin loses
// only the entries the snapshot lists for it (emptyTrashEntries), each credited as it goes
// (a bin whose counted entries had all changed is reported as left, changedTrashEntriesLine);
// a bin the snapshot does not list loses nothing.
CleanReport removeFindings(const QList<Item>& chosen, std::stop_token stop, const RemovalProgress& report,
                           const std::optional<TrashSnapshot>& asked = std::nullopt);

}  // namespace vantrel
