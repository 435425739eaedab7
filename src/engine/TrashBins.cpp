/*
 * Keeps the trash total with its busy flags and emits changed() as work starts and ends; each
 * begin call is paired with a finish call that clears its flag.
 */
#include "engine/TrashBins.h"

#include "core/Assign.h"

namespace vantrel {

int TrashBins::beginMeasurement() {
    measuring_ = true;
    Q_EMIT changed();
    return generation_;
}

void TrashBins::finishMeasurement(int generation, qint64 kb, bool failed) {
    measuring_ = false;
    // Begun at generation 3, a measurement comes back with 3; an emptying since then made it 4, so
    // the total finishEmptying() stored stays, even once emptying_ is false again.
    if (!emptying_ && generation_ == generation) {
        measuredKB_ = kb;
        measurementFailed_ = failed;
    }
    Q_EMIT changed();
}

void TrashBins::beginEmptying() {
    generation_ += 1;
    emptying_ = true;
    Q_EMIT changed();
}

void TrashBins::finishEmptying(qint64 remainsKB, bool incomplete) {
    emptying_ = false;
    measuredKB_ = remainsKB;
    measurementFailed_ = incomplete;
    Q_EMIT changed();
}

void TrashBins::beginChosenMeasurement(const QStringList& bins) {
    chosen_.reset();
    chosenBins_ = bins;
    measuringChosen_ = true;
    Q_EMIT changed();
}

void TrashBins::finishChosenMeasurement(const TrashSnapshot& held) {
    chosen_ = held;
    measuringChosen_ = false;
    Q_EMIT changed();
}

void TrashBins::setEmptyingForTesting(bool on) {
    if (assign(emptying_, on)) Q_EMIT changed();
}

}  // namespace vantrel
