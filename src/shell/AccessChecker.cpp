/*
 * Runs checkAccess() in a task slot and keeps the rows it delivers; changed() goes out at the
 * start, on delivery and on forgetting, checked() only with an answer.
 */
#include "shell/AccessChecker.h"

namespace vantrel {

AccessChecker::AccessChecker(platform::TaskPool& pool, QObject* parent)
    : QObject(parent), slot_(pool, this, QThread::LowPriority) {}

void AccessChecker::check() {
    if (slot_.running()) return;
    slot_.start([](std::stop_token) { return checkAccess(); },
                [this](const QList<AccessRow>& rows) {
                    results_ = rows;
                    Q_EMIT changed();
                    Q_EMIT checked();
                });
    // Sent after the start, so that listeners read checking() with the check already handed over.
    Q_EMIT changed();
}

void AccessChecker::forget() {
    slot_.cancel();
    results_.clear();
    Q_EMIT changed();
}

}  // namespace vantrel
