/*
 * Holds the listing state of one folder: begin switches the path but leaves the previous entries
 * in place until progress or finish replaces them, and only finish ends the loading state.
 */
#include "engine/SpaceMap.h"

#include "core/Assign.h"
#include "core/Nesting.h"

namespace vantrel {

bool SpaceMap::shows(const QStringList& paths) const {
    // An idle map without entries answers false, whatever its path.
    return (loading_ || !entries_.isEmpty()) && overlapsAny(path_, paths);
}

void SpaceMap::setHighlightedPath(const std::optional<QString>& path) {
    if (assign(highlightedPath_, path)) Q_EMIT changed();
}

void SpaceMap::begin(const QString& path) {
    path_ = path;
    loading_ = true;
    Q_EMIT changed();
}

void SpaceMap::progress(const MapListing& soFar) {
    entries_ = soFar.entries;
    readIssue_ = soFar.readIssue;
    Q_EMIT changed();
}

void SpaceMap::finish(const MapListing& listing) {
    entries_ = listing.entries;
    loading_ = false;
    readIssue_ = listing.readIssue;
    Q_EMIT changed();
}

}  // namespace vantrel
