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

// A relocation of a folder to an external drive, or the cleaning of a kept backup, in
// progress: `relocating` holds while it runs (under the file-work lock); the status is the
// progress line shown meanwhile, empty otherwise.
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
