#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <stop_token>

namespace vantrel::platform {

struct ProcessResult {
    int status = -1;        // exit status; -1 when the tool could not be started or did not finish
    QString output;         // standard output and errors together, decoded as UTF-8
    bool timedOut = false;  // killed when its time limit ran out (status is -1)
    bool stopped = false;   // killed, or never started, because its stop was requested (status is -1)
    bool tooLong = false;   // killed when its output passed the output bound (status is -1)
    bool missing = false;   // never started: no program file can be run at the tool's path (status is -1)
};

// Same, with the raw bytes (for NUL-separated output).
struct RawProcessResult {
    int status = -1;
    QByteArray output;
    bool timedOut = false;
    bool stopped = false;
    bool tooLong = false;
    bool missing = false;
};

// How long a child may run when the caller does not say otherwise.
inline constexpr std::chrono::milliseconds defaultTimeLimit = std::chrono::minutes(10);

// How much output a child may write when the caller does not say otherwise.
inline constexpr qint64 defaultOutputLimit = 8 * 1024 * 1024;

// A time limit that never runs out: the child runs until it ends or its stop is requested.
inline constexpr std::chrono::milliseconds noTimeLimit = std::chrono::milliseconds::max();

struct RunOptions {
    bool discardErrors = false;  // errors go nowhere instead of joining the output
    std::chrono::milliseconds timeLimit = defaultTimeLimit;  // noTimeLimit: none
    std::stop_token stop;  // a requested stop kills the child (or keeps it from starting)
    qint64 outputLimit = defaultOutputLimit;  // bytes of output kept; more kills the child
};

// Runs a tool by absolute path, without a shell, output and errors on one pipe, and waits
// for it while reading all its output. Blocks the calling thread; safe to call from many
// threads at once. A child still running at its time limit, or when its stop is requested,
// is killed: the result then has status -1 and says which of the two happened; the
// output read until then is kept. A stop is noticed within about a tenth of a second.
// Output is read only up to the call's bound: a child that writes more is killed, and the
// result has status -1, says "too long" and keeps the first `outputLimit` bytes.
ProcessResult run(const QString& tool, const QStringList& args, const RunOptions& options);
// The same, calling `whileRunning` on the waiting thread about every tenth of a second
// while the child runs, for a caller that tells how far the child has come. An injected
// runner is not waited for in slices: it never calls `whileRunning`.
ProcessResult run(const QString& tool, const QStringList& args, const RunOptions& options,
                  const std::function<void()>& whileRunning);
RawProcessResult runRaw(const QString& tool, const QStringList& args, const RunOptions& options);

// The same with the default time limit and no stop.
ProcessResult run(const QString& tool, const QStringList& args);
RawProcessResult runRaw(const QString& tool, const QStringList& args, bool discardErrors = false);

// Absolute path of a standard tool ("du", "find", "lsof", "ps"), looked for in the tool
// folders: file-system work, never on the window's thread.
QString toolPath(const QString& name);
// Tests look for standard tools in folders of their own; an empty list restores the
// system's folders.
void setToolFoldersForTesting(const QStringList& folders);

// Always runs the real tool, bypassing a runner set for tests (fakes delegate to it), with
// the default time limit and no stop.
RawProcessResult runDirect(const QString& tool, const QStringList& args, bool discardErrors = false);

// Tests replace the runner; pass an empty function to restore the real one.
// An injected runner sees the tool, the arguments and discardErrors only: the time limit
// does not apply to it, and a stop only in that a run whose stop was requested before it
// starts does not reach the runner (it returns "stopped" at once). A fake that must
// honour the time limit delegates to runDirect.
using Runner = std::function<RawProcessResult(const QString& tool, const QStringList& args, bool discardErrors)>;
void setRunnerForTesting(Runner runner);
// The same for a runner that also sees the call's options, such as a fake of a tool that
// never answers: it waits for the call's time limit or stop as the real runner does.
using BoundedRunner = std::function<RawProcessResult(const QString& tool, const QStringList& args, const RunOptions& options)>;
void setBoundedRunnerForTesting(BoundedRunner runner);

}  // namespace vantrel::platform
