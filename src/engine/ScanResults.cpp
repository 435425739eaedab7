/*
 * Keeps one list of findings and works out its figures from that list when asked. A scan goes
 * through begin, then applyPartial as results arrive, then finish. The last two build a new list,
 * so they carry the selection over by path rather than by id. The size totals share one table of
 * exclusive sizes, built at first use, so code that replaces the list has to reset it.
 */
#include "engine/ScanResults.h"

#include "core/Assign.h"
#include "core/Nesting.h"
#include "core/Sizes.h"

#include <algorithm>

namespace vantrel {

namespace {
QSet<QString> selectedPaths(const QList<Item>& items) {
    QSet<QString> out;
    for (const Item& it : items)
        if (it.selected) out.insert(it.path);
    return out;
}
}  // namespace

void ScanResults::setMinMB(int mb) {
    if (assign(minMB_, mb)) Q_EMIT changed();
}

// Leaves selectable() untested: deletable() and selectedKB() filter on it when they read. Items
// already in the wanted state are skipped, so a call that alters nothing emits no signal.
void ScanResults::setItemsSelected(const QList<QUuid>& ids, bool selected) {
    const QSet<QUuid> wanted(ids.begin(), ids.end());
    bool any = false;
    for (Item& it : items_) {
        if (it.selected != selected && wanted.contains(it.id)) {
            it.selected = selected;
            any = true;
        }
    }
    if (any) Q_EMIT changed();
}

void ScanResults::begin() {
    scanning_ = true;
    // What the user selects after this point, while the scan runs, is carried on by applyPartial
    // and finish.
    for (Item& it : items_) it.selected = false;
    Q_EMIT changed();
}

void ScanResults::applyPartial(const QList<Item>& partial, const QSet<QString>& measured) {
    // A partial result arriving after finish would put incomplete findings over the final ones.
    if (!scanning_) return;
    const QSet<QString> selected = selectedPaths(items_);
    QList<Item> next;
    for (Item it : partial) {
        // A path now measured as empty is dropped here, and its old finding goes too if the path
        // is in `measured`.
        if (it.kb <= 0) continue;
        it.selected = selected.contains(it.path);
        next << it;
    }
    for (const Item& it : std::as_const(items_))
        if (!measured.contains(it.path)) next << it;
    // Findings of equal size keep their order, fresh ones ahead of those carried over.
    std::stable_sort(next.begin(), next.end(), [](const Item& a, const Item& b) { return a.kb > b.kb; });
    items_ = next;
    attributed_.reset();
    Q_EMIT changed();
}

void ScanResults::finish(const QList<Item>& found, const QStringList& incomplete, int scanMinMB,
                         const QDateTime& when) {
    const QSet<QString> selected = selectedPaths(items_);
    QList<Item> next = found;
    for (Item& it : next) it.selected = it.selectable() && selected.contains(it.path);
    items_ = next;
    attributed_.reset();
    incompleteScanPaths_ = incomplete;
    scanning_ = false;
    lastScan_ = when;
    lastScanMinMB_ = scanMinMB;
    Q_EMIT changed();
}

void ScanResults::setItemsForTesting(const QList<Item>& list) {
    items_ = list;
    attributed_.reset();
    Q_EMIT changed();
}

void ScanResults::setScanningForTesting(bool on) {
    if (assign(scanning_, on)) Q_EMIT changed();
}

// ---- derived figures ----

const QHash<QString, qint64>& ScanResults::attributedSizes() const {
    if (attributed_) return *attributed_;
    QHash<QString, qint64> sizes;
    for (const Item& it : items_) {
        // When a path occurs twice, the larger size counts: 300 and 500 KB give 500.
        auto existing = sizes.find(it.path);
        if (existing == sizes.end() || existing.value() < it.kb) sizes.insert(it.path, it.kb);
    }
    // A folder of 100 KB with a 30 KB finding inside counts as 70 and 30, so a total over both is
    // 100, not 130.
    attributed_ = exclusiveSizes(sizes);
    return *attributed_;
}

QList<Item> ScanResults::items(Level level) const {
    QList<Item> out;
    for (const Item& it : items_)
        if (it.level == level) out << it;
    return out;
}

qint64 ScanResults::total(Level level) const {
    const auto& sizes = attributedSizes();
    qint64 sum = 0;
    for (const Item& it : items_)
        if (it.level == level) sum = addSizes(sum, sizes.value(it.path));
    return sum;
}

qint64 ScanResults::total(CleanGroup group) const {
    const auto& sizes = attributedSizes();
    qint64 sum = 0;
    for (const Item& it : items_)
        if (it.level == Level::safe && it.group() == group) sum = addSizes(sum, sizes.value(it.path));
    return sum;
}

qint64 ScanResults::recreatableKB() const {
    const auto& sizes = attributedSizes();
    qint64 sum = 0;
    for (const Item& it : items_)
        if (it.level == Level::safe && !inTrashGroup(it.path) && !it.noDelete) sum = addSizes(sum, sizes.value(it.path));
    return sum;
}

QList<Item> ScanResults::trashBins() const {
    QList<Item> out;
    for (const Item& it : items_)
        if (inTrashGroup(it.path)) out << it;
    return out;
}

QList<Item> ScanResults::deletable() const {
    if (scanning_) return {};
    QList<Item> out;
    for (const Item& it : items_)
        if (it.selected && it.selectable()) out << it;
    return out;
}

qint64 ScanResults::selectedKB() const {
    QList<const Item*> chosen;
    QStringList paths;
    for (const Item& it : items_) {
        if (it.selected && it.selectable()) {
            chosen << &it;
            paths << it.path;
        }
    }
    // Uses full sizes of the outermost selected items, not attributedSizes(): selecting only a 100
    // KB folder that holds a 30 KB finding gives 100, and selecting both still gives 100.
    const QSet<QString> outer = nonNested(paths);
    qint64 sum = 0;
    for (const Item* it : chosen)
        if (outer.contains(it->path)) sum = addSizes(sum, it->kb);
    return sum;
}

}  // namespace vantrel
