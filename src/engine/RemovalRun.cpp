/*
 * Tracks a removal from begin() through setCurrent() and done() for each path to finish(),
 * emitting changed() as the state moves.
 */
#include "engine/RemovalRun.h"

#include "core/Assign.h"

namespace vantrel {

void RemovalRun::begin(const QSet<QString>& paths) {
    deleting_ += paths;
    Q_EMIT changed();
}

void RemovalRun::setCurrent(const QString& path) {
    deletingPath_ = path;
    Q_EMIT changed();
}

void RemovalRun::done(const QString& path) {
    if (deleting_.remove(path)) Q_EMIT changed();
}

void RemovalRun::finish() {
    deletingPath_.reset();
    deleting_.clear();
    Q_EMIT changed();
}

// Clearing an already empty report is silent; a given report is announced even if it equals the
// last.
void RemovalRun::setLastReport(const std::optional<CleanReport>& report) {
    if (!report && !lastReport_) return;
    lastReport_ = report;
    Q_EMIT changed();
}

void RemovalRun::noteRemoved() {
    if (assign(removedSinceStart_, true)) Q_EMIT changed();
}

void RemovalRun::setDeletingForTesting(const QSet<QString>& paths) {
    if (assign(deleting_, paths)) Q_EMIT changed();
}

}  // namespace vantrel
