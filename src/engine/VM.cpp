#include "engine/VM.h"

#include "core/Home.h"
#include "core/Nesting.h"
#include "engine/Records.h"

#include <QThreadPool>

namespace vantrel {

VM::VM(QObject* parent) : QObject(parent), tasks_(std::make_unique<QThreadPool>()) {
    tasks_->setMaxThreadCount(8);
    mapPath_ = home();
    relocationBackups_ = loadRelocationBackups();
    basket_ = loadBasket();
}

VM::~VM() { tasks_->waitForDone(); }

void VM::runInBackground(std::function<void()> work) { tasks_->start(std::move(work)); }

// ---- setters: each publishes only a real change ----

namespace {
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
}  // namespace

void VM::setPage(Page p) { if (assign(page_, p)) notify(); }
void VM::setSimpleStep(SimpleStep s) { if (assign(simpleStep_, s)) notify(); }
void VM::setRelocating(bool on) { if (assign(relocating_, on)) notify(); }
void VM::setRelocationStatus(const QString& t) { if (assign(relocationStatus_, t)) notify(); }
void VM::setRelocationBackups(const QList<RelocationBackup>& l) { if (assign(relocationBackups_, l)) notify(); }
void VM::setExternalProcessing(bool on) { if (assign(externalProcessing_, on)) notify(); }
void VM::setMinMB(int mb) { if (assign(minMB_, mb)) notify(); }
void VM::setBigMinMB(int mb) { if (assign(bigMinMB_, mb)) notify(); }
void VM::setBigAgeDays(int d) { if (assign(bigAgeDays_, d)) notify(); }
void VM::setBigKind(std::optional<FileKind> k) { if (assign(bigKind_, k)) notify(); }
void VM::setMapHighlightedPath(const std::optional<QString>& p) { if (assign(mapHighlightedPath_, p)) notify(); }
void VM::setBasket(const QList<BasketItem>& l) { if (assign(basket_, l)) notify(); }

void VM::setMessage(const QString& text, bool hasIssues) {
    const bool a = assign(message_, text);
    const bool b = assign(messageHasIssues_, hasIssues);
    if (a || b) notify();
}

void VM::setItemSelected(const QUuid& id, bool selected) { setItemsSelected({id}, selected); }

void VM::setItemsSelected(const QList<QUuid>& ids, bool selected) {
    bool any = false;
    for (Item& it : items_) {
        if (it.selected != selected && ids.contains(it.id)) {
            it.selected = selected;
            any = true;
        }
    }
    if (any) notify();
}

void VM::setBigFileSelected(const QUuid& id, bool selected) {
    for (BigFile& f : bigFiles_) {
        if (f.id == id && f.selected != selected) {
            f.selected = selected;
            notify();
            return;
        }
    }
}

void VM::setItemsForTesting(const QList<Item>& list) {
    items_ = list;
    notify();
}

// ---- derived figures ----

QHash<QString, qint64> VM::attributedSizes() const {
    QHash<QString, qint64> sizes;
    for (const Item& it : items_) {
        auto existing = sizes.find(it.path);
        if (existing == sizes.end() || existing.value() < it.kb) sizes.insert(it.path, it.kb);
    }
    return exclusiveSizes(sizes);
}

QList<Item> VM::items(Level level) const {
    QList<Item> out;
    for (const Item& it : items_)
        if (it.level == level) out << it;
    return out;
}

qint64 VM::total(Level level) const {
    const auto sizes = attributedSizes();
    qint64 sum = 0;
    for (const Item& it : items_)
        if (it.level == level) sum += sizes.value(it.path);
    return sum;
}

qint64 VM::total(CleanGroup group) const {
    const auto sizes = attributedSizes();
    qint64 sum = 0;
    for (const Item& it : items_)
        if (it.level == Level::safe && it.group() == group) sum += sizes.value(it.path);
    return sum;
}

qint64 VM::recreatableKB() const {
    const auto sizes = attributedSizes();
    qint64 sum = 0;
    for (const Item& it : items_)
        if (it.level == Level::safe && it.group() != CleanGroup::trash && !it.noDelete) sum += sizes.value(it.path);
    return sum;
}

QList<Item> VM::trashBins() const {
    QList<Item> out;
    for (const Item& it : items_)
        if (it.group() == CleanGroup::trash) out << it;
    return out;
}

QList<Item> VM::deletable() const {
    if (scanning_) return {};
    QList<Item> out;
    for (const Item& it : items_)
        if (it.selected && it.selectable()) out << it;
    return out;
}

qint64 VM::selectedKB() const {
    QList<const Item*> chosen;
    QStringList paths;
    for (const Item& it : items_) {
        if (it.selected && it.selectable()) {
            chosen << &it;
            paths << it.path;
        }
    }
    const QSet<QString> outer = nonNested(paths);
    qint64 sum = 0;
    for (const Item* it : chosen)
        if (outer.contains(it->path)) sum += it->kb;
    return sum;
}

qint64 VM::basketKB() const {
    qint64 sum = 0;
    for (const BasketItem& b : basket_) sum += b.kb;
    return sum;
}

bool VM::changingFiles() const {
    return !deleting_.isEmpty() || relocating_ || emptyingTrash_ || externalProcessing_;
}

}  // namespace vantrel
