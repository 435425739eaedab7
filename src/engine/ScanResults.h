#pragma once
#include "core/Level.h"
#include "engine/CleanGroup.h"
#include "engine/Item.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace vantrel {

// The findings of the last full scan, the selection among them, the scan in progress
// and the figures derived from them. The engine model drives the scan; this part holds
// its state and publishes every change with one changed().
class ScanResults : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<Item>& items() const { return items_; }
    bool scanning() const { return scanning_; }
    const QStringList& incompleteScanPaths() const { return incompleteScanPaths_; }
    const std::optional<QDateTime>& lastScan() const { return lastScan_; }
    int lastScanMinMB() const { return lastScanMinMB_; }
    int minMB() const { return minMB_; }

    void setMinMB(int mb);
    void setItemsSelected(const QList<QUuid>& ids, bool selected);  // one change for many

    // The scan's course: a start clears the selection; partial results replace the
    // findings of the locations measured so far; the end replaces every finding, keeping
    // the selection of paths that are still selectable.
    void begin();
    void applyPartial(const QList<Item>& partial, const QSet<QString>& measured);
    void finish(const QList<Item>& found, const QStringList& incomplete, int scanMinMB, const QDateTime& when);

    // Derived figures, recomputed at every read.
    QList<Item> items(Level level) const;
    qint64 total(Level level) const;
    qint64 total(CleanGroup group) const;  // safe findings of the group only
    qint64 recreatableKB() const;
    QList<Item> trashBins() const;
    QList<Item> deletable() const;  // nothing while a scan runs
    qint64 selectedKB() const;
    // Each finding's size without the findings nested inside it, by path.
    const QHash<QString, qint64>& attributedSizes() const;

    // Fixtures set the findings and the scan flag directly.
    void setItemsForTesting(const QList<Item>& list);
    void setScanningForTesting(bool on);

Q_SIGNALS:
    void changed();

private:
    QList<Item> items_;
    bool scanning_ = false;
    QStringList incompleteScanPaths_;
    std::optional<QDateTime> lastScan_;
    int lastScanMinMB_ = 50;
    int minMB_ = 50;
    // attributedSizes() of the findings as they are; worked out again after any change
    // of the findings (a change of the selection leaves it as it is).
    mutable std::optional<QHash<QString, qint64>> attributed_;
};

}  // namespace vantrel
