#pragma once

namespace vantrel {

// What asking a process to end did.
enum class QuitOutcome {
    refused,       // pid <= 1, this program, or another user's process: nothing asked
    gone,          // it had ended already (or its pid names another process now): nothing asked
    windowsAsked,  // its windows were asked to close, so it may ask to save its documents
    terminated,    // no window could be asked: it was sent SIGTERM
    killed,        // force quit only: it was sent SIGKILL
    failed,        // the system refused: nothing reached it
};

}  // namespace vantrel
