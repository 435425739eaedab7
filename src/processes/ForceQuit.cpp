/*
 * Sends the kill signal through the checked call that askToQuit also uses and translates its
 * outcome; `killed` means sent, not that the process has ended.
 */
#include "processes/ForceQuit.h"

namespace vantrel {

QuitOutcome forceQuit(const platform::ProcessIdentity& process) {
    switch (platform::signalProcess(process, platform::killSignal)) {
    case platform::SignalOutcome::sent: return QuitOutcome::killed;
    case platform::SignalOutcome::refused: return QuitOutcome::refused;
    case platform::SignalOutcome::gone: return QuitOutcome::gone;
    case platform::SignalOutcome::failed: break;
    }
    return QuitOutcome::failed;
}

}  // namespace vantrel
