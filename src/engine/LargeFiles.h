#pragma once
#include "engine/BigFile.h"

#include <QList>
#include <stop_token>

namespace vantrel {

// Every regular file under the home folder, outside its Library, larger than
// minMB × 1,000,000 bytes, largest first.
struct LargeFileSearch {
    bool started = false;  // find could be started
    int exitStatus = 0;
    QList<BigFile> files;
};
LargeFileSearch findLargeFiles(int minMB, std::stop_token stop = {});

}  // namespace vantrel
