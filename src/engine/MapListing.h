#pragma once
#include "engine/Entry.h"

#include <QList>
#include <QString>
#include <functional>
#include <stop_token>

namespace vantrel {

// The children of one folder with their sizes, largest first (equal sizes in the order
// their measurements finished). `readIssue` is set when the folder cannot be listed, a
// child was measured incompletely, or a child was left out because its name is not text
// exactly (never measured or listed under the text of another file: NativeName.h).
// The children are measured in one walk of the folder, on several threads, each child as
// `du -skx` measures it alone; a child on another file system (a mount point) is measured
// on its own. `partial`, when given, receives the listing so far (entries keep their ids
// from one to the next) at most every 0.2 s while the walk goes on, and the last children
// measured within 0.2 s even when the walk then runs long without another; it is called
// from a thread of the listing's own, one call at a time, never after the listing
// returned. A requested stop ends the walk soon; the listing is
// then partial and must not be used.
struct MapListing {
    QList<Entry> entries;
    bool readIssue = false;
};
using MapProgress = std::function<void(const MapListing& soFar)>;
MapListing listFolder(const QString& path, std::stop_token stop = {}, const MapProgress& partial = {});

}  // namespace vantrel
