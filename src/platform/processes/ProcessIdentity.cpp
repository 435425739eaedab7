/*
 * Reads a process's stat line, takes from it the pid and start time that identify the process, and
 * signals a process only on the strength of that pair. processStat, processIdentity and isAlive
 * each take a fresh reading by pid, so an answer may be out of date once it is returned.
 * signalProcess therefore pins the process with a pidfd first and checks it afterwards. Nothing is
 * remembered between calls.
 */
#include "platform/processes/ProcessIdentity.h"

#include "platform/files/FileFacts.h"
#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <csignal>

namespace vantrel::platform {

std::optional<ProcessStat> parseProcessStat(const QByteArray& line) {
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open <= 0 || close < open) return std::nullopt;
    const auto pid = boundedInteger(QByteArrayView(line).first(open), 1, maxPid);
    if (!pid) return std::nullopt;
    ProcessStat st;
    st.pid = int(*pid);
    st.name = QString::fromUtf8(line.mid(open + 1, close - open - 1));
    // After the name: state (field 3), ppid (4) … starttime (22).
    const QList<QByteArray> rest = line.mid(close + 1).simplified().split(' ');
    // The list starts at field 3, so field n sits at index n - 3: the parent (4) is rest[1] and
    // the start time (22) is rest[19], which takes at least 20 entries.
    if (rest.size() < 20 || rest[0].size() != 1) return std::nullopt;
    const auto parent = boundedInteger(rest[1], 0, maxPid);
    const auto start = boundedCount(rest[19], maxStartTime);
    if (!parent || !start) return std::nullopt;
    st.state = rest[0][0];
    st.parentPid = int(*parent);
    st.startTime = *start;
    return st;
}

std::optional<ProcessStat> processStat(int pid) {
    if (pid <= 0) return std::nullopt;
    const auto line =
        readKernelFile(procRoot() + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/stat"), 4096);
    if (!line) return std::nullopt;
    const auto st = parseProcessStat(*line);
    if (!st || st->pid != pid) return std::nullopt;
    return st;
}

std::optional<ProcessIdentity> processIdentity(int pid) {
    const auto st = processStat(pid);
    if (!st) return std::nullopt;
    return ProcessIdentity{pid, st->startTime};
}

bool isAlive(const ProcessIdentity& process) {
    const auto st = processStat(process.pid);
    // A zombie keeps its pid and start time until its parent reaps it, so the pair alone would
    // still match; the state tells that it has ended.
    return st && st->startTime == process.startTime && st->state != 'Z' && st->state != 'X';
}

int ownPid() { return static_cast<int>(::getpid()); }

namespace {

// What the pid's /proc folder says now, read through one handle: the user it runs as and
// its stat line.
struct ProcFolder {
    uint owner = 0;
    ProcessStat stat;
};

std::optional<ProcFolder> readProcFolder(int pid) {
    const QByteArray path = QFile::encodeName(procRoot() + QLatin1Char('/') + QString::number(pid));
    // Owner and stat line must both come through this one handle: two lookups by path could meet
    // two different processes if the pid changed hands in between.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<ProcFolder> out;
    struct stat st {};
    if (::fstat(fd, &st) == 0)
        if (const auto line = readKernelFileAt(fd, "stat", 4096))
            if (const auto parsed = parseProcessStat(*line); parsed && parsed->pid == pid)
                out = ProcFolder{static_cast<uint>(st.st_uid), *parsed};
    ::close(fd);
    return out;
}

// The checks on a pinned process: still the one identified, and this user's.
SignalOutcome checkPinned(const ProcessIdentity& process) {
    const auto folder = readProcFolder(process.pid);
    if (!folder || folder->stat.startTime != process.startTime || folder->stat.state == 'Z' ||
        folder->stat.state == 'X')
        return SignalOutcome::gone;
    // Nothing has been sent at this point: here "sent" only tells signalProcess that it may go
    // ahead.
    return folder->owner == currentUserId() ? SignalOutcome::sent : SignalOutcome::refused;
}

}  // namespace

SignalOutcome signalProcess(const ProcessIdentity& process, int signal) {
    if (process.pid <= 1 || process.pid == ownPid()) return SignalOutcome::refused;
    const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(process.pid), 0u);
    if (fd < 0) return errno == ESRCH ? SignalOutcome::gone : SignalOutcome::failed;
    // Read after the pidfd pins the process: a match means the pidfd holds that process.
    SignalOutcome outcome = checkPinned(process);
    if (outcome == SignalOutcome::sent) {
        const long r = ::syscall(SYS_pidfd_send_signal, static_cast<int>(fd), signal, nullptr, 0u);
        // The process may still end after the checks, which gives ESRCH and counts as gone. errno
        // is read here, before close can change it.
        outcome = r == 0 ? SignalOutcome::sent : (errno == ESRCH ? SignalOutcome::gone : SignalOutcome::failed);
    }
    ::close(static_cast<int>(fd));
    return outcome;
}

}  // namespace vantrel::platform
