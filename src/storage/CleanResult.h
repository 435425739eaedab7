#pragma once
#include <QString>
#include <QStringList>

namespace vantrel {

// What a removal did: KB freed for good, KB moved to the Trash, busy folders skipped,
// and one reason line per failure in the order they happened.
struct CleanResult {
    qint64 doneKB = 0;
    qint64 trashedKB = 0;
    int busy = 0;
    QStringList failed;
    QStringList skipped;  // one line per finding left as it was (gone, or moved out of reach), with the reason
    // Items moved to the Trash, counted apart from their size: an empty or sparse file takes
    // no block, and its move is still something done.
    int trashedItems = 0;

    // Count KB removed for good or moved to the Trash (one item per addTrashed); the sums
    // are held at the largest size rather than wrapping round.
    void addDone(qint64 kb);
    void addTrashed(qint64 kb);

    bool anyTrashed() const { return trashedKB > 0 || trashedItems > 0; }

    QString summary(qint64 freeBefore, qint64 freeAfter) const;
};

// A removal's result with the free space of the home volume before and after.
struct CleanReport {
    CleanResult result;
    qint64 freeBefore = 0;
    qint64 freeAfter = 0;
};

}  // namespace vantrel
