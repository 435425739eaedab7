#pragma once
#include <QString>
#include <QtGlobal>
#include <csignal>
#include <optional>

namespace vantrel::platform {

// The largest pid a kernel hands out (PID_MAX_LIMIT on 64-bit systems), and the latest
// start time read as one (2^60 clock ticks, far beyond any uptime).
constexpr qint64 maxPid = 4'194'304;
constexpr quint64 maxStartTime = quint64(1) << 60;

// A process as /proc/<pid>/stat describes it. The name (the "comm" field) may itself hold
// spaces and ")", so it runs from the first "(" to the LAST ")" of the line.
struct ProcessStat {
    int pid = 0;
    QString name;
    char state = '?';       // R, S, D, Z, T …
    int parentPid = 0;
    quint64 startTime = 0;  // clock ticks after boot: with the pid, the process's identity
};

// A process identified by its pid and start time: a pid given to another process after
// this one ended has another start time, so the pair never names that other process.
struct ProcessIdentity {
    int pid = 0;
    quint64 startTime = 0;
    bool operator==(const ProcessIdentity&) const = default;
};

// Reads <procRoot()>/<pid>/stat; nothing when it cannot be read or parsed, or when its
// pid (1 … maxPid), parent pid (0 … maxPid) or start time (up to maxStartTime) is out of
// bounds.
std::optional<ProcessStat> processStat(int pid);
// The parse of one stat line.
std::optional<ProcessStat> parseProcessStat(const QByteArray& line);

// The identity of the process now at `pid`; nothing when there is none.
std::optional<ProcessIdentity> processIdentity(int pid);

// Whether the process still runs: its pid holds the same start time and it is no zombie.
bool isAlive(const ProcessIdentity& process);

enum class SignalOutcome {
    sent,     // the signal was delivered to exactly that process (signal 0: it could be)
    refused,  // pid <= 1, this process's own pid, or another user's process: never signalled
    gone,     // the process has ended (or its pid now names another process): nothing sent
    failed,   // the system refused (permissions, no pidfd support): nothing sent
};

// Sends `signal` to the process only when it is still the one identified and runs as this
// user: a pidfd is opened for the pid first, then its /proc folder is read through one
// handle, its owner and its start time; a matching start time proves the pidfd and the
// folder hold that very process, and the signal goes through the pidfd, so it cannot reach
// a process that took the pid meanwhile. The owner is the folder's (the user the process
// runs as, as the process table reads it): a program that changed its user, or another
// user's, is refused even where the system would let the signal through. Signal 0 sends
// nothing and makes every check.
SignalOutcome signalProcess(const ProcessIdentity& process, int signal);

// The signals the process library sends: a polite end, which the program may handle, and the
// end it cannot refuse.
constexpr int terminateSignal = SIGTERM;
constexpr int killSignal = SIGKILL;

// This process's pid.
int ownPid();

}  // namespace vantrel::platform
