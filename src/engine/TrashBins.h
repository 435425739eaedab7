#pragma once
#include "engine/TrashSnapshot.h"

#include <QObject>
#include <QStringList>
#include <optional>

namespace vantrel {

// The size of the trash bins together and their emptying. A measurement started before
// an emptying is dropped when it comes back (the generation tells them apart).
class TrashBins : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::optional<qint64> measuredKB() const { return measuredKB_; }
    bool measurementFailed() const { return measurementFailed_; }
    bool measuring() const { return measuring_; }
    int generation() const { return generation_; }
    bool emptying() const { return emptying_; }

    // A measurement's course; the result is kept only when no emptying began since.
    // Returns the generation to hand back with the result.
    int beginMeasurement();
    void finishMeasurement(int generation, qint64 kb, bool failed);

    // An emptying's course: it makes every measurement under way stale (its result will
    // be dropped when it comes back), and its end reports what remains in the bins.
    void beginEmptying();
    void finishEmptying(qint64 remainsKB, bool incomplete);

    // What the bins chosen on the cleanup page's confirmation held when it opened, which is
    // what that confirmation states and what its removal takes: measured for `bins`
    // (sorted), nothing while the measurement runs.
    const std::optional<TrashSnapshot>& chosenSnapshot() const { return chosen_; }
    const QStringList& chosenBins() const { return chosenBins_; }
    bool measuringChosen() const { return measuringChosen_; }
    void beginChosenMeasurement(const QStringList& bins);
    void finishChosenMeasurement(const TrashSnapshot& held);

    // Fixtures mark an emptying directly.
    void setEmptyingForTesting(bool on);

Q_SIGNALS:
    void changed();

private:
    std::optional<qint64> measuredKB_;
    bool measurementFailed_ = false;
    bool measuring_ = false;
    int generation_ = 0;
    bool emptying_ = false;
    std::optional<TrashSnapshot> chosen_;
    QStringList chosenBins_;
    bool measuringChosen_ = false;
};

}  // namespace vantrel
