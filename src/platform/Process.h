#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace vantrel::platform {

struct ProcessResult {
    int status = -1;     // exit status; -1 when the tool could not be started
    QString output;      // standard output and errors together, decoded as UTF-8
};

// Runs a tool by absolute path, without a shell, output and errors on one pipe, and
// waits for it. Blocks the calling thread; safe to call from many threads at once.
ProcessResult run(const QString& tool, const QStringList& args);

// Same, but returns the raw bytes (for NUL-separated output).
struct RawProcessResult {
    int status = -1;
    QByteArray output;
};
RawProcessResult runRaw(const QString& tool, const QStringList& args, bool discardErrors = false);

// Absolute path of a standard tool ("du", "find", "lsof", "ps", "cp").
QString toolPath(const QString& name);

// Always runs the real tool, bypassing a runner set for tests (fakes delegate to it).
RawProcessResult runDirect(const QString& tool, const QStringList& args, bool discardErrors = false);

// Tests replace the runner; pass an empty function to restore the real one.
using Runner = std::function<RawProcessResult(const QString& tool, const QStringList& args, bool discardErrors)>;
void setRunnerForTesting(Runner runner);

}  // namespace vantrel::platform
