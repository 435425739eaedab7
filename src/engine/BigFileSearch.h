#pragma once
#include "engine/BigFile.h"

#include <QList>
#include <stop_token>

namespace vantrel {

// Every regular file under the home folder, outside its Library and the trash folders, larger than
// minMB × 1,000,000 bytes, largest first. A path is listed only when its text names
// exactly the file find printed (NativeName.h): one that does not round-trip would be
// sized, shown and trashed as a different file, so it is left out and counted in
// `skippedNames`, which makes the search incomplete.
struct BigFileSearch {
    bool started = false;  // find could be started
    int exitStatus = 0;
    QList<BigFile> files;
    int skippedNames = 0;

    // Whether something may be missing: find reported an error, or a path was left out.
    bool incomplete() const { return exitStatus != 0 || skippedNames > 0; }
};
BigFileSearch findBigFiles(int minMB, std::stop_token stop = {});

}  // namespace vantrel
