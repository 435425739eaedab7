#pragma once
#include "platform/processes/ProcessTable.h"

#include <QHash>
#include <QList>
#include <chrono>
#include <optional>

namespace vantrel::platform {

// Processor use of each process between two readings of the process table, in percent
// of one core (a process busy on two cores shows 200). A process is known by its pid and
// start time, so a pid given to a new process starts afresh instead of being compared
// with the old one's time.
class ProcessCpu {
public:
    // The use of each entry of `table` (same order) since the previous call, over the
    // time between the two calls on the monotonic clock `at`. 0 for a process not seen at
    // the previous call, for every process at the first call, and when no time passed; a
    // time that fell (it cannot) counts as none.
    QList<double> update(const QList<ProcessEntry>& table, std::chrono::nanoseconds at);

    // Forgets the previous reading: the next update gives 0 everywhere.
    void reset();

private:
    QHash<QPair<qint32, quint64>, quint64> last_;  // (pid, start time) -> CPU ticks
    std::optional<std::chrono::nanoseconds> lastAt_;
};

}  // namespace vantrel::platform
