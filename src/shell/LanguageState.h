#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace vantrel {

// The interface language in force for this process and the one last chosen. The one
// in force never changes while the process runs; a choice applies at the next start.
class LanguageState : public QObject {
    Q_OBJECT
public:
    // Created on first use (first thing at launch), kept for the process.
    static LanguageState& shared();
    // Reads the stored choice as it stands now.
    explicit LanguageState(QObject* parent = nullptr);

    const std::optional<QString>& runningChoice() const { return running_; }
    const std::optional<QString>& desiredChoice() const { return desired_; }
    void setDesiredChoice(const std::optional<QString>& code);

    // The choice differs from the language in force (none equals none only).
    bool pending() const { return desired_ != running_; }

    // How this process hands over to a fresh one. Given at launch; tests give their own.
    struct Relauncher {
        std::function<void()> releaseInstance;  // let the new process become the one instance
        std::function<bool()> startInstance;    // true once the new process has started
        std::function<void()> reclaimInstance;  // the start failed: stay the one instance
        std::function<void()> terminate;        // quit this process through the quit guard
    };
    void setRelauncher(Relauncher relauncher) { relauncher_ = std::move(relauncher); }
    const Relauncher& relauncher() const { return relauncher_; }

    // After the interface language was changed: asks the user through the question port
    // whether to restart now, and restarts when they agree and no file change started
    // while the question was open; while files are being changed, says (through the same
    // port) that the language applies at the next start instead.
    void offerRelaunch();

Q_SIGNALS:
    void changed();

private:
    const std::optional<QString> running_;
    std::optional<QString> desired_;
    Relauncher relauncher_;
};

// Files are being changed somewhere: a relaunch (like quitting) must wait.
bool languageRelaunchBusy();

// Starts a new instance and quits this one, unless files are being changed. This
// process quits only once the new one has started; when it could not be started,
// this one keeps running as the one instance. True when this process is quitting. The
// settings the new instance reads must be on disk already: see relaunchWhenWritten.
bool relaunchApp();

// Writes the settings on the program's task pool, then, on the main thread once the
// write has landed, relaunches (relaunchApp). A write that failed relaunches nothing (the
// settings' writeFailed says so); a change to files begun meanwhile is said through the
// question port, as while the question was open.
void relaunchWhenWritten();

}  // namespace vantrel
