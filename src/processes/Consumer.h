#pragma once
#include <QString>
#include <optional>

namespace vantrel {

// The resource use of one application (all its processes together) or of one process
// that belongs to no application.
struct Consumer {
    QString id;        // the grouping key: "unit:" and the application's unit, or "process:" and the process's name
    QString name;      // the name of the application's first process, or of the lone process
    qint64 rssKB = 0;  // resident memory summed over the group, KB of 1024 bytes
    double cpu = 0;    // processor use summed over the group, percent of one core (may exceed 100)
    qint64 procs = 0;  // processes in the group, at least 1
    // The application's first process, which the user may ask to quit: absent for a lone
    // process, for this program itself and for another user's application.
    std::optional<qint32> pid;
    // That process's start time as the list was read: with the pid, the process the row
    // shows, so that a pid given to another process since is never acted on. 0 without a pid.
    quint64 startTime = 0;
};

}  // namespace vantrel
