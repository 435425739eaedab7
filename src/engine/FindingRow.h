#pragma once
#include "engine/Item.h"

#include <QSet>
#include <QString>
#include <optional>

namespace vantrel {

// The controls at either end of a finding's row on the clean page.

// The leading control: a lock for never, a marker for a finding kept on purpose, an
// hourglass for one in use, else its tick box.
enum class RowLead { lock, marker, hourglass, checkbox };
RowLead rowLead(const Item& item);

// The trailing control while a removal runs: the one being removed, the ones waiting,
// else the button that shows the finding in the file manager.
enum class RowTrail { removing, waiting, reveal };
RowTrail rowTrail(const QString& path, const std::optional<QString>& deletingPath, const QSet<QString>& deleting);

}  // namespace vantrel
