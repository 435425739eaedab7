#include "engine/MapListing.h"
#include "engine/VM.h"

namespace vantrel {

void VM::loadMap(const QString& path) {
    map_.begin(path);
    // A newer listing, even of the same folder, supersedes this one.
    mapListing_.start([path](std::stop_token stop) { return listFolder(path, stop); },
                      [this](const MapListing& listing) { map_.finish(listing); });
}

}  // namespace vantrel
