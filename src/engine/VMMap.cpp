#include "engine/MapListing.h"
#include "engine/VM.h"
#include "platform/MainThread.h"

namespace vantrel {

void VM::loadMap(const QString& path) {
    map_.begin(path);
    runInBackground([this, path] {
        const MapListing listing = listFolder(path);
        platform::onMain(this, [this, path, listing] {
            if (map_.path() != path) return;  // a newer listing owns the map
            map_.finish(listing);
        });
    });
}

}  // namespace vantrel
