#pragma once
#include <QtGlobal>

namespace vantrel {

// Free and total space of the volume that holds the home folder.
struct HomeDisk {
    qint64 free = 0;       // bytes available to the user
    qint64 total = 0;      // bytes
    qint64 purgeable = 0;  // bytes the system could free on demand
};
HomeDisk homeDisk();
HomeDisk homeDiskFree();  // free and total only; purgeable stays 0

}  // namespace vantrel
