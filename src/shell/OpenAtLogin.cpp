/*
 * Runs reads and changes of the autostart entry through one task slot and publishes the results
 * from its callbacks. switching_ marks a change from toggle() until its answer and holds off both
 * refresh() and a second toggle().
 */
#include "shell/OpenAtLogin.h"

#include "platform/desktop/Autostart.h"

namespace vantrel {

OpenAtLogin::OpenAtLogin(platform::TaskPool& pool, QObject* parent) : QObject(parent), slot_(pool, this) {}

void OpenAtLogin::refresh() {
    if (switching_) return;
    slot_.start([](std::stop_token) { return platform::autostartEnabled(); },
                [this](bool enabled) {
                    enabled_ = enabled;
                    Q_EMIT changed();
                });
    // Announces the start as well as the answer, so a view can read busy() again.
    Q_EMIT changed();
}

namespace {
struct LoginSwitchOutcome {
    std::optional<QString> failure;
    bool enabled = false;
};
}  // namespace

void OpenAtLogin::toggle(const QString& program) {
    if (!enabled_ || switching_) return;
    const bool wanted = !*enabled_;
    switching_ = true;
    slot_.start(
        [wanted, program](std::stop_token) {
            LoginSwitchOutcome outcome;
            outcome.failure = platform::setAutostart(wanted, program);
            // Read back even after a failure, so enabled_ shows the entry's actual state rather
            // than the wanted one.
            outcome.enabled = platform::autostartEnabled();
            return outcome;
        },
        [this](const LoginSwitchOutcome& outcome) {
            // Cleared before the signals, so a receiver may call refresh() or toggle() at once.
            switching_ = false;
            enabled_ = outcome.enabled;
            Q_EMIT changed();
            Q_EMIT switched(outcome.failure, outcome.enabled);
        });
    Q_EMIT changed();
}

}  // namespace vantrel
