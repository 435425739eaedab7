#include "engine/MapListing.h"
#include "engine/VM.h"

namespace vantrel {

void VM::loadMap(const QString& path) {
    map_.begin(path);
    // A newer listing, even of the same folder, supersedes this one and stops its walk.
    // The children measured so far are shown while a large folder is walked.
    mapListing_.start(
        [path](std::stop_token stop, const std::function<void(MapListing)>& report) {
            return listFolder(path, stop, [&report](const MapListing& soFar) { report(soFar); });
        },
        [this](const MapListing& soFar) { map_.progress(soFar); },
        [this](const MapListing& listing) { map_.finish(listing); });
}

}  // namespace vantrel
