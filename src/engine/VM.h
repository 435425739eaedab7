#pragma once
#include "core/FileJobs.h"
#include "storage/BasketItem.h"
#include "engine/BigFile.h"
#include "engine/BigFiles.h"
#include "engine/Confirmations.h"
#include "engine/CleanGroup.h"
#include "storage/CleanResult.h"
#include "engine/DiskSpace.h"
#include "engine/EmptyTrashBins.h"
#include "engine/Entry.h"
#include "engine/Item.h"
#include "engine/Navigation.h"
#include "engine/Page.h"
#include "engine/RemovalRun.h"
#include "engine/SavedRecords.h"
#include "engine/ScanResults.h"
#include "engine/SimpleStep.h"
#include "engine/SpaceMap.h"
#include "engine/StatusMessage.h"
#include "engine/TrashBins.h"
#include "engine/TrashSnapshot.h"
#include "storage/Volume.h"
#include "platform/tasks/Tasks.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vantrel {

// The engine's one model: the findings of the last scan, removal in progress, the trash
// measurement, the home-disk figures, the volume list, the space map, the large-file
// search, the basket and the kept relocation backups, the page on show and the last
// outcome text.
// Each concern's state lives in a part with its own changed() signal (a view connects to
// the parts it shows and reads and writes them directly); the model runs the work that
// spans parts and emits changed() whenever any part changes. Lives on the main thread.
//
// Its file changes (removal, moves to the Trash, emptying) run as the program's
// file jobs (FileJobs), which announce what they changed; the parts that show those paths
// refresh themselves from the announcement, whoever made the change. A change asked for
// while another runs is refused with the runner's text on the message line.
class VM : public QObject {
    Q_OBJECT
public:
    // Its background work runs on `pool`, which outlives it; with a runner of file jobs of
    // its own (tests), or sharing the program's.
    explicit VM(platform::TaskPool& pool, QObject* parent = nullptr);
    VM(platform::TaskPool& pool, FileJobs& jobs, QObject* parent = nullptr);
    ~VM() override;

    // ---- the parts ----
    FileJobs& fileJobs() { return jobs_; }
    const FileJobs& fileJobs() const { return jobs_; }
    ScanResults& results() { return results_; }
    const ScanResults& results() const { return results_; }
    RemovalRun& removal() { return removal_; }
    const RemovalRun& removal() const { return removal_; }
    TrashBins& trash() { return trash_; }
    const TrashBins& trash() const { return trash_; }
    DiskSpace& disk() { return disk_; }
    const DiskSpace& disk() const { return disk_; }
    SpaceMap& map() { return map_; }
    const SpaceMap& map() const { return map_; }
    BigFiles& big() { return big_; }
    const BigFiles& big() const { return big_; }
    SavedRecords& records() { return records_; }
    const SavedRecords& records() const { return records_; }
    Navigation& navigation() { return navigation_; }
    const Navigation& navigation() const { return navigation_; }
    StatusMessage& status() { return status_; }
    const StatusMessage& status() const { return status_; }

    // ---- full scan ----
    void scan();

    // ---- removal and the Trash ----
    // With `asked`, a chosen trash bin loses only the entries the snapshot lists (what the
    // question stated); without, what it holds when the removal reaches it.
    void deleteSelected(const std::optional<TrashSnapshot>& asked = std::nullopt);
    void moveToTrash(const QList<BasketItem>& entries);
    void refreshTrash();
    // Empties what the given bins hold when the emptying starts.
    void emptyTrash(const QStringList& paths);
    // Empties what a question stated: the snapshot's entries of those of its bins that are
    // still trash bins, each only while it is still the entry listed.
    void emptyTrash(const TrashSnapshot& asked);
    // The trash bins among the findings chosen for removal (sorted), and the measurement of
    // what they hold, for the cleanup page's confirmation (TrashBins::chosenSnapshot).
    QStringList chosenTrashBins() const;
    void measureChosenTrash();

    // ---- large files ----
    void loadBig();
    // Stops the search in progress: it ends at once with the files found so far, shown
    // as a stopped search's.
    void stopBig();
    void trashBig();

    // ---- space map ----
    void loadMap(const QString& path);

    // ---- the pages' file changes, each asked first through the question port ----
    // Each asks nothing while its action could not run, and checks the model again once
    // answered: much may have changed while the question was open (a change to files begun
    // meanwhile refuses the action aloud). The answer reaches the model even when the page
    // that asked has gone meanwhile.
    // Removes the selected findings; asks nothing while none is selected, a scan runs or
    // files change, and removes nothing when that holds at the answer.
    void confirmClean();
    // Empties the trash bins after a question that states what they hold then: they are
    // listed and measured off the main thread when asked (nothing is asked while files
    // change or when there is no bin; an empty Trash is said so instead), and a yes empties
    // exactly the entries the question counted, never one trashed while it was open.
    // `wording` words the question from that snapshot (emptyTrashConfirmation when empty).
    using TrashWording = std::function<Confirmation(const TrashSnapshot& held)>;
    void confirmEmptyTrash(const TrashWording& wording = {});
    // Moves the whole basket to the Trash, as it stands when the answer comes.
    void confirmMoveBasket();
    // Moves the selected large files on show to the Trash: those of them the question
    // named that are still selected and on show at the answer.
    void confirmTrashBig();

Q_SIGNALS:
    void changed();

private:
    // One path of a removal run reached, or finished with.
    struct RemovalStep {
        QString path;
        bool finished = false;
    };
    void showStep(const RemovalStep& step);
    // Each part that shows a changed path refreshes itself after a file change.
    void followFileChanges();
    // Measures the trash bins again, superseding a measurement begun before a change.
    void remeasureTrash();
    void measureTrash();
    // The runner's refusal on the message line.
    void sayRefused();
    // Starts an emptying of the bins `targets` as a file job.
    void startEmptying(const QStringList& targets, std::function<TrashEmptying(std::stop_token)> work);

    // The runner of file changes, the model's own when none was given.
    std::unique_ptr<FileJobs> ownJobs_;
    FileJobs& jobs_;

    // The program's pool, shared with the other models; it outlives the model. Going, the
    // model stops its requests and waits for none of them.
    platform::TaskPool& pool_;

    ScanResults results_;
    RemovalRun removal_;
    TrashBins trash_;
    DiskSpace disk_{pool_};
    SpaceMap map_;
    BigFiles big_;
    SavedRecords records_{pool_};
    Navigation navigation_;
    StatusMessage status_;

    // One slot per kind of request: a new request supersedes the slot's previous one,
    // whose result is then dropped. File changes never overlap (the runner refuses a second
    // one), so their slot never supersedes a run.
    platform::TaskSlot scanning_{pool_, this};
    platform::TaskSlot fileChanges_{pool_, this};
    platform::TaskSlot trashMeasurement_{pool_, this, QThread::LowPriority};
    platform::TaskSlot trashQuestion_{pool_, this};  // what the Trash holds as a question asks
    platform::TaskSlot chosenTrash_{pool_, this};    // the same for the cleanup page's confirmation
    platform::TaskSlot bigSearch_{pool_, this};
    std::stop_source bigStop_{std::nostopstate};  // the user's stop of the search in progress
    platform::TaskSlot mapListing_{pool_, this};
};

}  // namespace vantrel
