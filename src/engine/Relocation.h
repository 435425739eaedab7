#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace vantrel {

// The points of a relocation's work where tests may step in (on the worker thread).
enum class RelocationStep {
    copied,      // the copy into the incoming folder has ended
    placed,      // the copy has its final name on the drive
    sourceKept,  // the source folder has its backup name
};

// What the relocation asks the user, answered by the view layer or by tests.
struct RelocationQuestion {
    QString title;
    QString message;
    QString button;
    bool destructive = false;
};
struct RelocationDialogs {
    // The confirmation; true only when the action was chosen.
    std::function<bool(const RelocationQuestion&)> confirm;
    // The destination chooser, opened at `startFolder` with `prompt` on its accept
    // button; nothing when cancelled.
    std::function<std::optional<QString>(const QString& startFolder, const QString& prompt)> chooseFolder;
};

// A relocation of a folder to an external drive, or the cleaning of a kept backup, in
// progress: while `relocating` holds, the engine changes files (VM::changingFiles); the
// status is the progress line shown meanwhile, empty otherwise.
class Relocation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool relocating() const { return relocating_; }
    const QString& status() const { return status_; }
    void setRelocating(bool on);
    void setStatus(const QString& text);

    // Tests step into the work at its steps; called on the worker thread.
    using StepHook = std::function<void(RelocationStep)>;
    void setStepHookForTesting(StepHook hook) { stepHook_ = std::move(hook); }
    const StepHook& stepHook() const { return stepHook_; }

Q_SIGNALS:
    void changed();

private:
    bool relocating_ = false;
    QString status_;
    StepHook stepHook_;
};

}  // namespace vantrel
