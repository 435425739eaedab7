#include "core/Settings.h"
#include "engine/FullScan.h"
#include "engine/VM.h"
#include "history/ScanHistory.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/MainThread.h"

#include <algorithm>

namespace vantrel {

void VM::scan() {
    if (scanning_) return;
    scanning_ = true;
    message_.clear();
    messageHasIssues_ = false;
    for (Item& it : items_) it.selected = false;
    const int scanMinMB = minMB_;
    const qint64 minKB = minKBFor(scanMinMB);
    notify();
    runInBackground([this, minKB, scanMinMB] {
        const ScanOutcome out = runFullScan(minKB, [this](const QList<Item>& partial, const QSet<QString>& measured) {
            platform::onMain(this, [this, partial, measured] { applyPartial(partial, measured); });
        });
        ScanHistory::record(out.snapshot);
        platform::onMain(this, [this, out, scanMinMB] { publishScan(out.items, out.incompletePaths, scanMinMB); });
    });
}

void VM::applyPartial(const QList<Item>& partial, const QSet<QString>& measured) {
    if (!scanning_) return;
    QSet<QString> selectedPaths;
    for (const Item& it : std::as_const(items_))
        if (it.selected) selectedPaths.insert(it.path);
    QList<Item> next;
    for (Item it : partial) {
        if (it.kb <= 0) continue;
        it.selected = selectedPaths.contains(it.path);
        next << it;
    }
    for (const Item& it : std::as_const(items_))
        if (!measured.contains(it.path)) next << it;
    std::stable_sort(next.begin(), next.end(), [](const Item& a, const Item& b) { return a.kb > b.kb; });
    items_ = next;
    notify();
}

void VM::publishScan(const QList<Item>& found, const QStringList& incomplete, int scanMinMB) {
    QSet<QString> selectedPaths;
    for (const Item& it : std::as_const(items_))
        if (it.selected) selectedPaths.insert(it.path);
    QList<Item> next = found;
    for (Item& it : next) it.selected = it.selectable() && selectedPaths.contains(it.path);
    items_ = next;
    incompleteScanPaths_ = incomplete;
    scanning_ = false;
    const QDateTime now = platform::now();
    lastScan_ = now;
    lastScanMinMB_ = scanMinMB;
    platform::Defaults::shared().setValue(settings::lastFullScan.name, now.toUTC().toString(Qt::ISODate));
    notify();
    refreshHomeDisk(true);
    refreshVolumes();
}

}  // namespace vantrel
