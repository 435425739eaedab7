#pragma once
#include "engine/BigFile.h"

#include <QList>
#include <chrono>
#include <functional>
#include <stop_token>

namespace vantrel {

// Every regular file under the home folder, outside its Library and the trash folders, that
// occupies more than minMB × 1,000,000 bytes (its allocated blocks: a sparse file counts
// what it holds), largest first, sized by that space. The home folder is walked by every
// core (platform::measureUsage's walker), no link followed. A path is listed only when its
// text names exactly the file found (NativeName.h): one that does not round-trip would be
// sized, shown and trashed as a different file, so it is left out and counted in
// `skippedNames`, which makes the search incomplete.
struct BigFileSearch {
    bool started = false;  // the search ran
    int exitStatus = 0;    // 0 when every folder was read; 1 when one could not be or the search was stopped
    QList<BigFile> files;
    int skippedNames = 0;
    bool stopped = false;  // the user stopped it: `files` holds what was found until then

    // Whether something may be missing: a folder went unread, or a path was left out.
    bool incomplete() const { return exitStatus != 0 || skippedNames > 0; }
};
// `onFound`, when given, hears the files as the walk meets them, in batches at most every
// `batchEvery` (the walk's threads call it, one at a time); the result still lists every
// file, in order.
using BigFilesFound = std::function<void(QList<BigFile>)>;
BigFileSearch findBigFiles(int minMB, std::stop_token stop = {}, const BigFilesFound& onFound = {},
                           std::chrono::milliseconds batchEvery = std::chrono::milliseconds(250));

// The order of the list: largest first, equal sizes by path.
bool listedBefore(const BigFile& a, const BigFile& b);

}  // namespace vantrel
