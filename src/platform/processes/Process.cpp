#include "platform/processes/Process.h"

#include "platform/tasks/FileSystemWatch.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <type_traits>

namespace vantrel::platform {

namespace {

using std::chrono::milliseconds;

// How often a running child's stop and deadline are checked while waiting for its output.
constexpr milliseconds pollSlice{50};
// How long to wait for a killed child to be reaped.
constexpr milliseconds reapWait{5000};
// Limits beyond this are treated as this (a longer one would overflow the deadline's clock).
constexpr milliseconds longestLimit = std::chrono::hours(24 * 365);

// The runner a test has set. Only the pointer and the mutex live for the whole process,
// and both are trivially destructible: a worker that runs a tool while the program exits
// never meets a destroyed object. The runner itself is on the heap only while a test
// has one set.
struct Injection {
    std::mutex mutex;
    BoundedRunner* runner = nullptr;
    // Calls of the runner under way: a runner is replaced only once they have returned,
    // since it usually reaches into the test's own objects.
    std::atomic<int> calls{0};
};
static_assert(std::is_trivially_destructible_v<Injection>, "read by workers during exit: must never be destroyed");

Injection& injection() {
    static constinit Injection i;
    return i;
}

// A copy of the test's runner, counted as a call under way until it is destroyed.
struct InjectedCall {
    BoundedRunner runner;
    InjectedCall() {
        Injection& i = injection();
        std::lock_guard lock(i.mutex);
        if (!i.runner) return;
        runner = *i.runner;
        ++i.calls;
    }
    ~InjectedCall() {
        if (!runner) return;
        runner = {};
        --injection().calls;
    }
    InjectedCall(const InjectedCall&) = delete;
    InjectedCall& operator=(const InjectedCall&) = delete;
};

// Appends what the child has written, up to `limit` bytes in all; false (and the result
// marked too long) once it has written more.
bool readBounded(QProcess& p, RawProcessResult& result, qint64 limit) {
    if (result.tooLong) {
        p.readAll();  // dropped: the bound is already passed
        return false;
    }
    const QByteArray more = p.readAll();
    const qint64 room = std::max<qint64>(0, limit - result.output.size());
    if (more.size() <= room) {
        result.output += more;
        return true;
    }
    result.output += more.left(room);
    result.tooLong = true;
    return false;
}

RawProcessResult realRun(const QString& tool, const QStringList& args, const RunOptions& options,
                         const std::function<void()>& whileRunning = {}) {
    RawProcessResult result;
    if (options.stop.stop_requested()) {
        result.stopped = true;
        return result;
    }
    const QDeadlineTimer deadline =
        options.timeLimit == noTimeLimit
            ? QDeadlineTimer(QDeadlineTimer::Forever)
            : QDeadlineTimer(std::clamp(options.timeLimit, milliseconds(0), longestLimit), Qt::PreciseTimer);

    QProcess p;
    if (options.discardErrors) {
        p.setStandardErrorFile(QProcess::nullDevice());
    } else {
        p.setProcessChannelMode(QProcess::MergedChannels);
    }
    p.start(tool, args, QIODevice::ReadOnly);
    if (!p.waitForStarted(-1)) {
        // Not installed, as against installed but refused (a failing loader, no memory).
        result.missing = p.error() == QProcess::FailedToStart && !QFileInfo(tool).isExecutable();
        return result;
    }

    // Read while it runs (its output may exceed the pipe's buffer), in slices short
    // enough to notice a stop or the deadline promptly.
    while (p.state() != QProcess::NotRunning) {
        if (options.stop.stop_requested()) {
            result.stopped = true;
            break;
        }
        if (deadline.hasExpired()) {
            result.timedOut = true;
            break;
        }
        const qint64 wait =
            deadline.isForever() ? pollSlice.count() : std::min<qint64>(deadline.remainingTime(), pollSlice.count());
        p.waitForReadyRead(static_cast<int>(wait));
        if (!readBounded(p, result, options.outputLimit)) break;
        if (whileRunning && p.state() != QProcess::NotRunning) whileRunning();
    }
    if (result.stopped || result.timedOut || result.tooLong) {
        p.kill();
        p.waitForFinished(static_cast<int>(reapWait.count()));
        readBounded(p, result, options.outputLimit);
        return result;
    }
    if (!readBounded(p, result, options.outputLimit)) return result;
    result.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 255;  // 255: killed by a signal
    return result;
}

ProcessResult decoded(RawProcessResult raw) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(raw.output);
    if (decoder.hasError()) text.clear();
    return {raw.status, text, raw.timedOut, raw.stopped, raw.tooLong, raw.missing};
}

}  // namespace

namespace {

RawProcessResult runRawWatched(const QString& tool, const QStringList& args, const RunOptions& options,
                               const std::function<void()>& whileRunning) {
    if (const InjectedCall call; call.runner) {
        if (options.stop.stop_requested()) return {.status = -1, .output = {}, .timedOut = false, .stopped = true};
        RawProcessResult r = call.runner(tool, args, options);
        if (r.output.size() > options.outputLimit) {
            r.output.truncate(options.outputLimit);
            r.status = -1;
            r.tooLong = true;
        }
        return r;
    }
    return realRun(tool, args, options, whileRunning);
}

}  // namespace

RawProcessResult runRaw(const QString& tool, const QStringList& args, const RunOptions& options) {
    return runRawWatched(tool, args, options, {});
}

RawProcessResult runRaw(const QString& tool, const QStringList& args, bool discardErrors) {
    RunOptions options;
    options.discardErrors = discardErrors;
    return runRaw(tool, args, options);
}

ProcessResult run(const QString& tool, const QStringList& args, const RunOptions& options) {
    return decoded(runRaw(tool, args, options));
}

ProcessResult run(const QString& tool, const QStringList& args, const RunOptions& options,
                  const std::function<void()>& whileRunning) {
    return decoded(runRawWatched(tool, args, options, whileRunning));
}

ProcessResult run(const QString& tool, const QStringList& args) { return run(tool, args, RunOptions()); }

namespace {

QStringList systemToolFolders() {
    return {QStringLiteral("/usr/bin/"), QStringLiteral("/bin/"), QStringLiteral("/usr/sbin/"), QStringLiteral("/sbin/")};
}

// The folders standard tools are looked for in, in order; tests put their own in place.
QStringList& toolFolders() {
    static QStringList folders = systemToolFolders();
    return folders;
}

std::mutex& toolFoldersMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

QString toolPath(const QString& name) {
    fileSystemWork(FileSystemWork::programSearch);
    QStringList folders;
    {
        std::lock_guard lock(toolFoldersMutex());
        folders = toolFolders();
    }
    for (const QString& dir : folders) {
        const QString p = dir + name;
        if (QFileInfo(p).isExecutable()) return p;
    }
    return folders.value(0) + name;
}

void setToolFoldersForTesting(const QStringList& folders) {
    QStringList chosen = folders.isEmpty() ? systemToolFolders() : folders;
    for (QString& f : chosen)
        if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    std::lock_guard lock(toolFoldersMutex());
    toolFolders() = chosen;
}

RawProcessResult runDirect(const QString& tool, const QStringList& args, bool discardErrors) {
    RunOptions options;
    options.discardErrors = discardErrors;
    return realRun(tool, args, options);
}

void setRunnerForTesting(Runner runner) {
    BoundedRunner bounded;
    if (runner)
        bounded = [runner = std::move(runner)](const QString& tool, const QStringList& args, const RunOptions& options) {
            return runner(tool, args, options.discardErrors);
        };
    setBoundedRunnerForTesting(std::move(bounded));
}

void setBoundedRunnerForTesting(BoundedRunner runner) {
    BoundedRunner* fresh = runner ? new BoundedRunner(std::move(runner)) : nullptr;
    BoundedRunner* old = nullptr;
    {
        Injection& i = injection();
        std::lock_guard lock(i.mutex);
        old = i.runner;
        i.runner = fresh;
    }
    delete old;  // callers copied it under the lock
    // A task of a test's models may still be in the old runner as the test ends; wait for
    // it (bounded, in case a runner waits for the very thread that replaces it).
    const QDeadlineTimer bound(std::chrono::seconds(30));
    while (injection().calls.load() > 0 && !bound.hasExpired()) QThread::msleep(1);
}

}  // namespace vantrel::platform
