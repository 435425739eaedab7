#include "engine/MapListing.h"
#include "engine/VM.h"
#include "platform/MainThread.h"

namespace vantrel {

void VM::loadMap(const QString& path) {
    mapPath_ = path;
    mapLoading_ = true;
    notify();
    runInBackground([this, path] {
        const MapListing listing = listFolder(path);
        platform::onMain(this, [this, path, listing] {
            if (mapPath_ != path) return;  // a newer listing owns the map
            mapEntries_ = listing.entries;
            mapLoading_ = false;
            mapReadIssue_ = listing.readIssue;
            notify();
        });
    });
}

}  // namespace vantrel
