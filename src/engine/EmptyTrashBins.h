#pragma once
#include "storage/CleanResult.h"

#include <QStringList>
#include <stop_token>

namespace vantrel {

// What emptying the trash bins did, and what they hold afterwards.
struct TrashEmptying {
    CleanReport report;
    qint64 remains = 0;       // KB still in the bins
    bool incomplete = false;  // some of the bins could not be measured whole
};

// Empties the given trash bins off the main thread: each keeps its "files/", "info/" and
// size cache and loses what they hold, reached without following any link (a bin that
// has become a link, or lies behind one, is refused whole). The freed size of a bin is
// its measurement before less after; a bin that cannot be measured whole is reported.
TrashEmptying emptyTrashBins(const QStringList& targets, std::stop_token stop);

}  // namespace vantrel
