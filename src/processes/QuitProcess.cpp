#include "processes/QuitProcess.h"

#include "platform/processes/WindowClose.h"

#include <optional>

namespace vantrel {

namespace {

using platform::SignalOutcome;

// The processes that pass every check now; `refusal` is set when one fails a check other
// than having ended.
QList<platform::ProcessIdentity> stillThere(const QList<platform::ProcessIdentity>& processes,
                                            std::optional<QuitOutcome>& refusal) {
    QList<platform::ProcessIdentity> live;
    for (const platform::ProcessIdentity& p : processes) {
        // Signal 0 sends nothing and makes every check on the pinned process.
        switch (platform::signalProcess(p, 0)) {
        case SignalOutcome::sent: live << p; break;
        case SignalOutcome::gone: break;
        case SignalOutcome::refused: refusal = QuitOutcome::refused; break;
        case SignalOutcome::failed:
            if (!refusal) refusal = QuitOutcome::failed;
            break;
        }
    }
    return live;
}

}  // namespace

QuitOutcome askToQuit(const QList<platform::ProcessIdentity>& processes) {
    std::optional<QuitOutcome> refusal;
    const QList<platform::ProcessIdentity> live = stillThere(processes, refusal);
    if (refusal) return *refusal;
    if (live.isEmpty()) return QuitOutcome::gone;
    QList<int> pids;
    for (const platform::ProcessIdentity& p : live) pids << p.pid;
    if (platform::askWindowsToClose(pids)) return QuitOutcome::windowsAsked;
    QList<SignalOutcome> outcomes;
    // Each checked again by the signal itself: the window manager took its time.
    for (const platform::ProcessIdentity& p : live) outcomes << platform::signalProcess(p, platform::terminateSignal);
    if (outcomes.contains(SignalOutcome::sent)) return QuitOutcome::terminated;
    if (outcomes.contains(SignalOutcome::refused)) return QuitOutcome::refused;
    return outcomes.contains(SignalOutcome::failed) ? QuitOutcome::failed : QuitOutcome::gone;
}

}  // namespace vantrel
