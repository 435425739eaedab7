#pragma once
#include "engine/Item.h"

#include <QSet>
#include <QString>
#include <optional>

namespace vantrel {

// The controls at either end of a finding's row.

// The leading control. On the clean page: a lock for never, a marker for a finding kept
// on purpose, an hourglass for one in use, else its tick box. On the cleanup page's
// review lists: a tick box, disabled (lockedBox) for a finding that cannot be chosen, or
// nothing at all on a list that is only looked at.
enum class RowLead { lock, marker, hourglass, checkbox, lockedBox, none };
// Which rule a list of findings follows for its leading controls: the clean page's, a
// review list to choose from, or a review list that is only looked at.
enum class LeadRule { cleanPage, reviewPickable, reviewOnly };
RowLead rowLead(const Item& item, LeadRule rule = LeadRule::cleanPage);

// The trailing control while a removal runs: the one being removed, the ones waiting,
// else the button that shows the finding in the file manager.
enum class RowTrail { removing, waiting, reveal };
RowTrail rowTrail(const QString& path, const std::optional<QString>& deletingPath, const QSet<QString>& deleting);

// The tooltip of a finding's leading symbol (the hourglass's only), and of its trailing
// control; `title` is the finding's title, which names the file-manager button.
QString rowLeadTip(RowLead lead);
QString rowTrailTip(RowTrail trail, const QString& title);

}  // namespace vantrel
