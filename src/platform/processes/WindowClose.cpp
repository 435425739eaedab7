/*
 * Runs wmctrl once to list the windows with their pids, then once more for each window of a wanted
 * process, naming it by its id.
 */
#include "platform/processes/WindowClose.h"

#include "platform/processes/Process.h"

#include <QSet>
#include <chrono>

namespace vantrel::platform {

bool askWindowsToClose(const QList<int>& pids) {
    if (pids.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY")) return false;
    const QString tool = toolPath(QStringLiteral("wmctrl"));
    const RunOptions options{true, std::chrono::seconds(5), {}};
    // "0x03a00003  0 12345 host Title": window, desktop, pid, machine, title.
    const RawProcessResult list = runRaw(tool, {QStringLiteral("-l"), QStringLiteral("-p")}, options);
    if (list.status != 0) return false;
    const QSet<int> wanted(pids.begin(), pids.end());
    bool asked = false;
    for (const QByteArray& line : list.output.split('\n')) {
        // simplified() folds runs of padding into single spaces, which keeps the pid at index 2:
        // the line above gives f[2] = "12345".
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 3 || !f[0].startsWith("0x")) continue;
        bool ok = false;
        const int pid = f[2].toInt(&ok);
        if (!ok || !wanted.contains(pid)) continue;
        const RawProcessResult r =
            runRaw(tool, {QStringLiteral("-i"), QStringLiteral("-c"), QString::fromLatin1(f[0])}, options);
        // One success is enough for true and a later failure does not undo it; the loop goes on,
        // since a process may have several windows.
        asked = asked || r.status == 0;
    }
    return asked;
}

}  // namespace vantrel::platform
