#pragma once
#include "cleanup/RelocationWork.h"
#include "engine/RelocationBackup.h"
#include "platform/tasks/Tasks.h"

#include <QObject>
#include <QString>
#include <functional>

namespace vantrel {

class FileJobs;
class SavedRecords;
class StatusMessage;
class VM;

// The relocation model: moves a folder of the home volume to an external drive, and
// cleans the backups kept after such moves. Its state: `relocating` holds while one of
// them runs (under the file-work lock); the status is the progress line shown meanwhile,
// empty otherwise.
//
// It works with the engine model's parts, taken by reference when it is made (the engine
// model outlives it): the runner of file jobs, whose lock and announcements every change
// goes through; the message line, which receives each outcome; and the saved records,
// which hold the kept backups. Lives on the main thread; its work runs on the pool.
class RelocationVM : public QObject {
    Q_OBJECT
public:
    RelocationVM(platform::TaskPool& pool, VM& vm, QObject* parent = nullptr);

    bool relocating() const { return relocating_; }
    const QString& status() const { return status_; }
    // Set by the model's own work; tests set them to show a state.
    void setRelocating(bool on);
    void setStatus(const QString& text);

    // Moves a folder of the home volume (canRelocate) to a folder the user chooses on
    // another drive: asks, lets the user choose (both through the question port), checks
    // the destination (a refusal is reported in the message line), then copies, verifies,
    // renames and links in the background while relocating() holds; the outcome is
    // reported in the message line and a success adds a kept backup. Asks nothing while
    // files are changing; a change begun while a question was open refuses the relocation
    // aloud after the answer. The folder and the destination are examined on the pool
    // (before each question and right before the job), never on the caller's thread.
    void relocateToExternal(const QString& path, qint64 kb);
    // Moves a kept backup to the Trash after asking, once its link and copy are checked
    // again; the record leaves the list on success. Asks nothing while files are changing,
    // refuses aloud when a change began while the question was open, and refuses silently
    // a record not of the relocation's own form.
    void trashRelocationBackup(const RelocationBackup& record);

    // Whether an examination of the folder, the destination or a backup runs on the pool;
    // the next question or the job waits for its result.
    bool examining() const { return examining_.running(); }

    // Tests step into the work at its steps; called on the worker thread.
    void setStepHookForTesting(RelocationStepHook hook) { stepHook_ = std::move(hook); }

Q_SIGNALS:
    void changed();

private:
    // The relocation's and the backup cleaning's work, once the user has answered.
    // Examines the folder on the pool, then runs `then` when it may still be moved.
    void examine(const QString& source, std::function<void()> then);
    // Examines the folder and the picked destination on the pool, then starts the job.
    void startRelocation(const QString& source, const QString& picked, qint64 kb);
    void startJob(const QString& source, const QString& chosen, qint64 kb);
    void startBackupCleaning(const RelocationBackup& record);
    // A job's end: the progress line goes.
    void finished();
    // The runner's refusal on the message line.
    void sayRefused();

    FileJobs& jobs_;
    StatusMessage& message_;
    SavedRecords& records_;

    bool relocating_ = false;
    QString status_;
    RelocationStepHook stepHook_;

    // Its file changes never overlap (the runner refuses a second one), so the slot never
    // supersedes a run; the model's end stops the one in progress.
    platform::TaskSlot work_;
    // The examinations before the questions and the job: one at a time, each on the way
    // to the next step.
    platform::TaskSlot examining_;
};

}  // namespace vantrel
