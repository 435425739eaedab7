#pragma once
#include "platform/tasks/Tasks.h"
#include "shell/AccessCheck.h"

#include <QList>
#include <QObject>

namespace vantrel {

// The access check as a model: tries, in the background at low priority, to list the
// three folders of checkAccess() and keeps the answer. Forgetting drops a check still
// running, so an answer never arrives after the one who asked went away.
class AccessChecker : public QObject {
    Q_OBJECT
public:
    // Checks on `pool`, which outlives the checker.
    explicit AccessChecker(platform::TaskPool& pool, QObject* parent = nullptr);

    bool checking() const { return slot_.running(); }
    const QList<AccessRow>& results() const { return results_; }

    // Starts a check unless one runs.
    void check();
    // Drops the answer and any check under way.
    void forget();

Q_SIGNALS:
    void changed();
    void checked();

private:
    QList<AccessRow> results_;
    platform::TaskSlot slot_;
};

}  // namespace vantrel
