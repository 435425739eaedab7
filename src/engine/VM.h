#pragma once
#include "core/FileWork.h"
#include "engine/BasketItem.h"
#include "engine/BigFile.h"
#include "engine/BigFiles.h"
#include "engine/CleanGroup.h"
#include "engine/CleanResult.h"
#include "engine/DiskSpace.h"
#include "engine/Entry.h"
#include "engine/Item.h"
#include "engine/Navigation.h"
#include "engine/Page.h"
#include "engine/Relocation.h"
#include "engine/RelocationBackup.h"
#include "engine/RemovalRun.h"
#include "engine/SavedRecords.h"
#include "engine/ScanResults.h"
#include "engine/SimpleStep.h"
#include "engine/SpaceMap.h"
#include "engine/StatusMessage.h"
#include "engine/TrashBins.h"
#include "engine/Volume.h"
#include "platform/Tasks.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <chrono>
#include <memory>
#include <optional>

namespace vantrel {

// The engine's one model: the findings of the last scan, removal in progress, the trash
// measurement, the home-disk figures, the volume list, the space map, the large-file
// search, the basket, the relocation state, the page on show and the last outcome text.
// Each concern's state lives in a part with its own changed() signal (a view connects to
// the parts it shows); the model runs the work that spans parts, forwards their reads
// and writes, and emits changed() whenever any part changes. Lives on the main thread.
//
// Its file changes (removal, moves to the Trash, emptying, relocation) take the program's
// file-work lock and announce what they changed there; the parts that show those paths
// refresh themselves from the announcement, whoever made the change.
class VM : public QObject {
    Q_OBJECT
public:
    // Its background work runs on `pool`, which outlives it; with a file-work lock of its
    // own (tests), or sharing the program's.
    explicit VM(platform::TaskPool& pool, QObject* parent = nullptr);
    VM(platform::TaskPool& pool, FileWork& work, QObject* parent = nullptr);
    ~VM() override;

    // ---- the parts ----
    FileWork& fileWork() { return work_; }
    const FileWork& fileWork() const { return work_; }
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
    Relocation& relocation() { return relocation_; }
    const Relocation& relocation() const { return relocation_; }

    // ---- stored state (read) ----
    Page page() const { return navigation_.page(); }
    SimpleStep simpleStep() const { return navigation_.simpleStep(); }
    bool relocating() const { return relocation_.relocating(); }
    const QString& relocationStatus() const { return relocation_.status(); }
    const QList<RelocationBackup>& relocationBackups() const { return records_.relocationBackups(); }
    const QList<Item>& items() const { return results_.items(); }
    bool scanning() const { return results_.scanning(); }
    const QStringList& incompleteScanPaths() const { return results_.incompleteScanPaths(); }
    bool emptyingTrash() const { return trash_.emptying(); }
    std::optional<qint64> trashMeasuredKB() const { return trash_.measuredKB(); }
    bool trashMeasurementFailed() const { return trash_.measurementFailed(); }
    bool measuringTrash() const { return trash_.measuring(); }
    int trashMeasurementGeneration() const { return trash_.generation(); }
    bool messageHasIssues() const { return status_.hasIssues(); }
    const QSet<QString>& deleting() const { return removal_.deleting(); }
    const std::optional<QString>& deletingPath() const { return removal_.deletingPath(); }
    const std::optional<CleanReport>& lastReport() const { return removal_.lastReport(); }
    int lastScanMinMB() const { return results_.lastScanMinMB(); }
    const std::optional<QDateTime>& lastScan() const { return results_.lastScan(); }
    int minMB() const { return results_.minMB(); }
    const QString& message() const { return status_.text(); }
    const std::optional<QDateTime>& diskUpdatedAt() const { return disk_.updatedAt(); }
    const std::optional<QDateTime>& bigScannedAt() const { return big_.scannedAt(); }
    int bigScanMinMB() const { return big_.scanMinMB(); }
    bool bigScanFailed() const { return big_.scanFailed(); }
    qint64 diskTotal() const { return disk_.total(); }
    qint64 diskFree() const { return disk_.free(); }
    qint64 diskPurgeable() const { return disk_.purgeable(); }
    const QList<Volume>& volumes() const { return disk_.volumes(); }
    const QString& mapPath() const { return map_.path(); }
    const QList<Entry>& mapEntries() const { return map_.entries(); }
    bool mapLoading() const { return map_.loading(); }
    bool mapReadIssue() const { return map_.readIssue(); }
    const std::optional<QString>& mapHighlightedPath() const { return map_.highlightedPath(); }
    const QList<BigFile>& bigFiles() const { return big_.files(); }
    const QUuid& bigRequest() const { return big_.request(); }
    bool bigLoading() const { return big_.loading(); }
    int bigMinMB() const { return big_.minMB(); }
    int bigAgeDays() const { return big_.ageDays(); }
    std::optional<FileKind> bigKind() const { return big_.kind(); }
    const QList<BasketItem>& basket() const { return records_.basket(); }

    // ---- state other parts of the program set ----
    void setPage(Page p) { navigation_.setPage(p); }
    void setSimpleStep(SimpleStep s) { navigation_.setSimpleStep(s); }
    void setRelocating(bool on) { relocation_.setRelocating(on); }
    void setRelocationStatus(const QString& text) { relocation_.setStatus(text); }
    void setRelocationBackups(const QList<RelocationBackup>& list) { records_.setRelocationBackups(list); }
    void setMinMB(int mb) { results_.setMinMB(mb); }
    void setBigMinMB(int mb) { big_.setMinMB(mb); }
    void setBigAgeDays(int days) { big_.setAgeDays(days); }
    void setBigKind(std::optional<FileKind> kind) { big_.setKind(kind); }
    void setMapHighlightedPath(const std::optional<QString>& path) { map_.setHighlightedPath(path); }
    void setMessage(const QString& text, bool hasIssues) { status_.set(text, hasIssues); }
    void setBasket(const QList<BasketItem>& list) { records_.setBasket(list); }
    void setItemSelected(const QUuid& id, bool selected) { results_.setItemsSelected({id}, selected); }
    void setItemsSelected(const QList<QUuid>& ids, bool selected) { results_.setItemsSelected(ids, selected); }
    void setBigFileSelected(const QUuid& id, bool selected) { big_.setSelected(id, selected); }

    // ---- derived figures (recomputed at every read) ----
    QList<Item> items(Level level) const { return results_.items(level); }
    qint64 total(Level level) const { return results_.total(level); }
    qint64 total(CleanGroup group) const { return results_.total(group); }  // safe findings of the group only
    qint64 recreatableKB() const { return results_.recreatableKB(); }
    QList<Item> trashBins() const { return results_.trashBins(); }
    QList<Item> deletable() const { return results_.deletable(); }
    qint64 selectedKB() const { return results_.selectedKB(); }
    qint64 basketKB() const { return records_.basketKB(); }
    bool changingFiles() const { return work_.busy(); }

    // ---- basket and relocation records ----
    void saveBasket() { records_.saveBasket(); }
    bool inBasket(const QString& path) const { return records_.inBasket(path); }
    void saveRelocationBackups() { records_.saveRelocationBackups(); }

    // ---- full scan ----
    void scan();

    // ---- removal and the Trash ----
    void deleteSelected();
    void moveToTrash(const QList<BasketItem>& entries);
    void refreshTrash();
    void emptyTrash(const QStringList& paths);

    // ---- large files ----
    void loadBig();
    QList<BigFile> visibleBig() const { return big_.visible(); }
    QList<BigFile> trashableBig() const { return big_.trashable(); }
    void trashBig();

    // ---- space map ----
    void loadMap(const QString& path);

    // ---- relocation to an external drive and its kept backups ----
    // Moves a folder of the home volume (canRelocate) to a folder the user chooses on
    // another drive: asks, lets the user choose (both through the question port), checks
    // the destination (a refusal is reported in the message line), then copies, verifies,
    // renames and links in the background while relocating() holds; the outcome is
    // reported in the message line and a success adds a kept backup. Refuses silently
    // while files are changing, before the questions and again after each answer.
    void relocateToExternal(const QString& path, qint64 kb);
    // Moves a kept backup to the Trash after asking, once its link and copy are checked
    // again; the record leaves the list on success. Refuses silently while files are
    // changing (before and after the question) and for a record not of the relocation's
    // own form.
    void trashRelocationBackup(const RelocationBackup& record);

    // ---- disk figures and volumes ----
    // Read on a worker thread; the figures change when the reading comes back (DiskSpace).
    void refreshHomeDisk(bool purgeable) { disk_.refreshHomeDisk(purgeable); }
    void refreshVolumes() { disk_.refreshVolumes(); }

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
    // The relocation's and the backup cleaning's work, once the user has answered.
    void startRelocation(const QString& source, const QString& picked, qint64 kb);
    void startBackupCleaning(const RelocationBackup& record);

    // The lock of file changes, the model's own when none was given.
    std::unique_ptr<FileWork> ownWork_;
    FileWork& work_;

    // The program's pool, shared with the other models; it outlives the model. Going, the
    // model stops its requests and waits for none of them.
    platform::TaskPool& pool_;

    ScanResults results_;
    RemovalRun removal_;
    TrashBins trash_;
    DiskSpace disk_{pool_};
    SpaceMap map_;
    BigFiles big_;
    SavedRecords records_;
    Navigation navigation_;
    StatusMessage status_;
    Relocation relocation_;

    // One slot per kind of request: a new request supersedes the slot's previous one,
    // whose result is then dropped. File changes never overlap (the file-work lock refuses
    // a second one), so their slot never supersedes a run.
    platform::TaskSlot scanning_{pool_, this};
    platform::TaskSlot fileChanges_{pool_, this};
    platform::TaskSlot trashMeasurement_{pool_, this, QThread::LowPriority};
    platform::TaskSlot bigSearch_{pool_, this};
    platform::TaskSlot mapListing_{pool_, this};
};

}  // namespace vantrel
