#pragma once
#include "engine/BasketItem.h"
#include "engine/BigFile.h"
#include "engine/CleanGroup.h"
#include "engine/CleanResult.h"
#include "engine/Entry.h"
#include "engine/Item.h"
#include "engine/Page.h"
#include "engine/RelocationBackup.h"
#include "engine/SimpleStep.h"
#include "engine/Volume.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace vantrel {

// The engine's one model: the findings of the last scan, removal in progress, the trash
// measurement, the home-disk figures, the volume list, the space map, the large-file
// search, the basket, the relocation state, the page on show and the last outcome text.
// Lives on the main thread; every change there ends with one changed() signal.
class VM : public QObject {
    Q_OBJECT
public:
    explicit VM(QObject* parent = nullptr);
    ~VM() override;

    // ---- stored state (read) ----
    Page page() const { return page_; }
    SimpleStep simpleStep() const { return simpleStep_; }
    bool relocating() const { return relocating_; }
    const QString& relocationStatus() const { return relocationStatus_; }
    const QList<RelocationBackup>& relocationBackups() const { return relocationBackups_; }
    bool externalProcessing() const { return externalProcessing_; }
    const QList<Item>& items() const { return items_; }
    bool scanning() const { return scanning_; }
    const QStringList& incompleteScanPaths() const { return incompleteScanPaths_; }
    bool emptyingTrash() const { return emptyingTrash_; }
    std::optional<qint64> trashMeasuredKB() const { return trashMeasuredKB_; }
    bool trashMeasurementFailed() const { return trashMeasurementFailed_; }
    bool measuringTrash() const { return measuringTrash_; }
    int trashMeasurementGeneration() const { return trashMeasurementGeneration_; }
    bool messageHasIssues() const { return messageHasIssues_; }
    const QSet<QString>& deleting() const { return deleting_; }
    const std::optional<QString>& deletingPath() const { return deletingPath_; }
    const std::optional<CleanReport>& lastReport() const { return lastReport_; }
    int lastScanMinMB() const { return lastScanMinMB_; }
    const std::optional<QDateTime>& lastScan() const { return lastScan_; }
    int minMB() const { return minMB_; }
    const QString& message() const { return message_; }
    const std::optional<QDateTime>& diskUpdatedAt() const { return diskUpdatedAt_; }
    const std::optional<QDateTime>& bigScannedAt() const { return bigScannedAt_; }
    int bigScanMinMB() const { return bigScanMinMB_; }
    bool bigScanFailed() const { return bigScanFailed_; }
    qint64 diskTotal() const { return diskTotal_; }
    qint64 diskFree() const { return diskFree_; }
    qint64 diskPurgeable() const { return diskPurgeable_; }
    const QList<Volume>& volumes() const { return volumes_; }
    const QString& mapPath() const { return mapPath_; }
    const QList<Entry>& mapEntries() const { return mapEntries_; }
    bool mapLoading() const { return mapLoading_; }
    bool mapReadIssue() const { return mapReadIssue_; }
    const std::optional<QString>& mapHighlightedPath() const { return mapHighlightedPath_; }
    const QList<BigFile>& bigFiles() const { return bigFiles_; }
    const QUuid& bigRequest() const { return bigRequest_; }
    bool bigLoading() const { return bigLoading_; }
    int bigMinMB() const { return bigMinMB_; }
    int bigAgeDays() const { return bigAgeDays_; }
    std::optional<FileKind> bigKind() const { return bigKind_; }
    const QList<BasketItem>& basket() const { return basket_; }

    // ---- state other parts of the program set ----
    void setPage(Page p);
    void setSimpleStep(SimpleStep s);
    void setRelocating(bool on);
    void setRelocationStatus(const QString& text);
    void setRelocationBackups(const QList<RelocationBackup>& list);
    void setExternalProcessing(bool on);
    void setMinMB(int mb);
    void setBigMinMB(int mb);
    void setBigAgeDays(int days);
    void setBigKind(std::optional<FileKind> kind);
    void setMapHighlightedPath(const std::optional<QString>& path);
    void setMessage(const QString& text, bool hasIssues);
    void setBasket(const QList<BasketItem>& list);
    void setItemSelected(const QUuid& id, bool selected);
    void setItemsSelected(const QList<QUuid>& ids, bool selected);  // one change for many
    void setBigFileSelected(const QUuid& id, bool selected);

    // ---- derived figures (recomputed at every read) ----
    QList<Item> items(Level level) const;
    qint64 total(Level level) const;
    qint64 total(CleanGroup group) const;   // safe findings of the group only
    qint64 recreatableKB() const;
    QList<Item> trashBins() const;
    QList<Item> deletable() const;
    qint64 selectedKB() const;
    qint64 basketKB() const;
    bool changingFiles() const;

    // ---- basket and relocation records ----
    void saveBasket();
    bool inBasket(const QString& path) const;
    void saveRelocationBackups();

    // ---- full scan ----
    void scan();

    // ---- removal and the Trash ----
    void deleteSelected();
    void moveToTrash(const QList<BasketItem>& entries);
    void refreshTrash();
    void emptyTrash(const QStringList& paths);

    // ---- large files ----
    void loadBig();
    QList<BigFile> visibleBig() const;
    QList<BigFile> trashableBig() const;
    void trashBig();

    // ---- space map ----
    void loadMap(const QString& path);

    // ---- disk figures and volumes ----
    void refreshHomeDisk(bool purgeable);
    void refreshVolumes();

Q_SIGNALS:
    void changed();

protected:
    // Test seam and internal writers: replace the findings wholesale.
    void setItemsForTesting(const QList<Item>& list);
    friend class VMTestAccess;

private:
    QHash<QString, qint64> attributedSizes() const;
    // Runs work on the model's own pool; the model waits for it when destroyed, so a
    // task may always hand its result back to the model.
    void runInBackground(std::function<void()> work);
    void applyPartial(const QList<Item>& partial, const QSet<QString>& measured);
    void publishScan(const QList<Item>& found, const QStringList& incomplete, int scanMinMB);

    void notify() { Q_EMIT changed(); }

    Page page_ = Page::overview;
    SimpleStep simpleStep_{};
    bool relocating_ = false;
    QString relocationStatus_;
    QList<RelocationBackup> relocationBackups_;
    bool externalProcessing_ = false;
    QList<Item> items_;
    bool scanning_ = false;
    QStringList incompleteScanPaths_;
    bool emptyingTrash_ = false;
    std::optional<qint64> trashMeasuredKB_;
    bool trashMeasurementFailed_ = false;
    bool measuringTrash_ = false;
    int trashMeasurementGeneration_ = 0;
    bool messageHasIssues_ = false;
    QSet<QString> deleting_;
    std::optional<QString> deletingPath_;
    std::optional<CleanReport> lastReport_;
    int lastScanMinMB_ = 50;
    std::optional<QDateTime> lastScan_;
    int minMB_ = 50;
    QString message_;
    std::optional<QDateTime> diskUpdatedAt_;
    std::optional<QDateTime> bigScannedAt_;
    int bigScanMinMB_ = 500;
    bool bigScanFailed_ = false;
    qint64 diskTotal_ = 0;
    qint64 diskFree_ = 0;
    qint64 diskPurgeable_ = 0;
    QList<Volume> volumes_;
    QString mapPath_;
    QList<Entry> mapEntries_;
    bool mapLoading_ = false;
    bool mapReadIssue_ = false;
    std::optional<QString> mapHighlightedPath_;
    QList<BigFile> bigFiles_;
    QUuid bigRequest_ = QUuid::createUuid();
    bool bigLoading_ = false;
    int bigMinMB_ = 500;
    int bigAgeDays_ = 0;
    std::optional<FileKind> bigKind_;
    QList<BasketItem> basket_;

    std::unique_ptr<QThreadPool> tasks_;
};

}  // namespace vantrel
