#pragma once
#include <QDateTime>
#include <optional>

namespace vantrel {

// The height of the application list's scrolling area on a page `availableHeight` high:
// what is left under the header card and the rows shown above the panes (the result card,
// the drive row, which takes its room on every tab), never less than 180.
int appPaneHeight(double availableHeight, bool hasMessage, int volumeCount);

// Whether an application last opened at `lastUsed` counts as long unused at `now` (more
// than 180 days earlier); never for an application whose last use is unknown.
bool longUnused(const std::optional<QDateTime>& lastUsed, const QDateTime& now);

}  // namespace vantrel
