/*
 * Runs external tools and collects their output. run decodes what runRaw returns, runRaw uses the
 * injected runner or else realRun, and runDirect goes straight to realRun. The mutex guards only
 * the runner slot, so tools can run at the same time on several threads.
 */
#include "platform/Process.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringDecoder>
#include <mutex>

namespace vantrel::platform {

namespace {
std::mutex runnerMutex;
Runner& injected() {
    static Runner* r = new Runner();  // never destroyed: workers may run tools during exit
    return *r;
}

RawProcessResult realRun(const QString& tool, const QStringList& args, bool discardErrors) {
    QProcess p;
    if (discardErrors) {
        p.setStandardErrorFile(QProcess::nullDevice());
    } else {
        p.setProcessChannelMode(QProcess::MergedChannels);
    }
    p.start(tool, args, QIODevice::ReadOnly);
    // Gives the default result: status -1 and no output.
    if (!p.waitForStarted(-1)) return {};
    QByteArray out;
    // Read to the end before taking the exit status.
    while (p.state() != QProcess::NotRunning) {
        // Reading while the tool runs keeps it from blocking on a full pipe; -1 means no time
        // limit.
        p.waitForReadyRead(-1);
        out += p.readAll();
    }
    p.waitForFinished(-1);
    // Picks up bytes that arrived after the loop's last read.
    out += p.readAll();
    // The output so far is kept. A tool may also exit with 255 itself, so the status alone does
    // not prove a signal.
    if (p.exitStatus() != QProcess::NormalExit) return {255, out};  // killed by a signal
    return {p.exitCode(), out};
}
}  // namespace

RawProcessResult runRaw(const QString& tool, const QStringList& args, bool discardErrors) {
    Runner r;
    {
        std::lock_guard lock(runnerMutex);
        // Copied so the lock is not held while a tool runs.
        r = injected();
    }
    return r ? r(tool, args, discardErrors) : realRun(tool, args, discardErrors);
}

ProcessResult run(const QString& tool, const QStringList& args) {
    RawProcessResult raw = runRaw(tool, args);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(raw.output);
    // Invalid UTF-8 empties the whole text but leaves the status; use runRaw when the bytes
    // matter.
    if (decoder.hasError()) text.clear();
    return {raw.status, text};
}

QString toolPath(const QString& name) {
    for (const char* dir : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
        const QString p = QLatin1String(dir) + name;
        if (QFileInfo(p).isExecutable()) return p;
    }
    // No folder had it, so this path lets the start fail and the caller sees -1.
    return QStringLiteral("/usr/bin/") + name;
}

RawProcessResult runDirect(const QString& tool, const QStringList& args, bool discardErrors) {
    return realRun(tool, args, discardErrors);
}

void setRunnerForTesting(Runner runner) {
    std::lock_guard lock(runnerMutex);
    injected() = std::move(runner);
}

}  // namespace vantrel::platform
