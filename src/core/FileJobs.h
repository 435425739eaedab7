#pragma once
#include "core/FileWork.h"
#include "platform/tasks/Tasks.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <stop_token>
#include <utility>

namespace vantrel {

// The one runner of the program's file changes (removal, moves to the Trash, emptying,
// relocation, duplicate and leftover moves, uninstalling, login items), and the one place
// that says whether files are changing and by whom.
//
// A job is started with start(): the runner takes the file-work lock for its worker, or,
// while another change holds it, refuses: the job is not started, start() returns false
// and the caller puts refusal() on its message line (a confirmed action is never dropped
// in silence). A started job runs on the caller's TaskSlot, so the slot's rules hold
// (platform/tasks/Tasks.h): its work gets the stop token that the slot's cancel, the
// owner's end and the pool's shutdown request, and its progress reaches the owner's thread
// in order. Its result is delivered once, on the owner's thread, to `done`, which returns
// the paths the job changed (removed, moved away, emptied or created); the lock is then
// released and those paths announced by pathsChanged(). A job whose result is never
// delivered (cancelled, superseded, stopped by the shutdown, or its owner gone) releases
// the lock all the same, announcing nothing.
//
// Lives on the main thread with the models; the work runs on the pool and captures
// values only.
class FileJobs : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether a change to files is running: the pages' file actions wait for its end.
    bool changingFiles() const { return work_.busy(); }
    // Whose change it is: a page shows its own job's progress.
    const std::optional<FileWorker>& owner() const { return work_.owner(); }

    // The message line's text for a job refused while another change runs.
    static QString refusal();

    // Starts work(std::stop_token) -> R on `slot` for `who`; then done(R) -> QStringList on
    // the owner's thread. False, with nothing started, while another change runs.
    template <typename Work, typename Done>
    [[nodiscard]] bool start(FileWorker who, platform::TaskSlot& slot, Work work, Done done) {
        FileWork::Lease lease = work_.begin(who);
        if (!lease) return false;
        slot.start(std::move(work), finisher(std::move(lease), std::move(done)));
        return true;
    }

    // The same, with progress: work(std::stop_token, const std::function<void(P)>& report)
    // -> R, each report(p) reaching progress(p) on the owner's thread before the result.
    template <typename Work, typename Progress, typename Done>
    [[nodiscard]] bool start(FileWorker who, platform::TaskSlot& slot, Work work, Progress progress, Done done) {
        FileWork::Lease lease = work_.begin(who);
        if (!lease) return false;
        slot.start(std::move(work), std::move(progress), finisher(std::move(lease), std::move(done)));
        return true;
    }

Q_SIGNALS:
    // A change began or ended.
    void changed();
    // A change has ended (the lock is already free): the paths it changed.
    void pathsChanged(const QStringList& paths);

private:
    friend struct FileWorkTestAccess;

    template <typename Done>
    static auto finisher(FileWork::Lease lease, Done done) {
        return [lease = std::move(lease), done = std::move(done)](auto result) mutable {
            const QStringList changed = done(std::move(result));
            lease.finish(changed);
        };
    }

    FileWork work_{this};
    // The lock's signals are the runner's.
    const QMetaObject::Connection changedLink_ = connect(&work_, &FileWork::changed, this, &FileJobs::changed);
    const QMetaObject::Connection pathsLink_ = connect(&work_, &FileWork::pathsChanged, this, &FileJobs::pathsChanged);
};

}  // namespace vantrel
