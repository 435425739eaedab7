/*
 * Holds the large files on show through the course of a search. begin() marks it as running,
 * addFound() merges partial batches into files_, and finish() replaces them with the full result,
 * while failToStart() ends a search that never ran. Ticks pass from one list to the next by path.
 * The kind and age filters act only when visible() is read, so changing one leaves files_ and its
 * ticks as they are.
 */
#include "engine/BigFiles.h"

#include "core/Assign.h"
#include "core/Nesting.h"
#include "engine/Rule.h"
#include "platform/tasks/Clock.h"
#include "platform/files/FileFacts.h"

#include <algorithm>

namespace vantrel {

void BigFiles::setMinMB(int mb) {
    if (assign(minMB_, mb)) Q_EMIT changed();
}

void BigFiles::setAgeDays(int days) {
    if (assign(ageDays_, days)) Q_EMIT changed();
}

void BigFiles::setKind(std::optional<FileKind> kind) {
    if (assign(kind_, kind)) Q_EMIT changed();
}

void BigFiles::setSelected(const QUuid& id, bool selected) {
    for (BigFile& f : files_) {
        if (f.id == id && f.selected != selected) {
            f.selected = selected;
            Q_EMIT changed();
            return;
        }
    }
}

QList<BigFile> BigFiles::visible() const {
    // Widened to qint64 before multiplying, since an int number of seconds would overflow from
    // 24,856 days on.
    const QDateTime cutoff = platform::now().addSecs(-static_cast<qint64>(ageDays_) * 86'400);
    QList<BigFile> out;
    for (const BigFile& f : files_) {
        if (kind_ && fileKindOf(f.path) != *kind_) continue;
        // An age of 0 turns this filter off. With 30, a file last opened 31 days ago passes, while
        // one opened 29 days ago, or with no known opening time, does not.
        if (ageDays_ != 0 && !(f.opened && *f.opened < cutoff)) continue;
        out << f;
    }
    return out;
}

QList<BigFile> BigFiles::trashable() const {
    QList<BigFile> out;
    for (const BigFile& f : visible()) {
        if (!f.selected) continue;
        // The rule is looked up here again, so a file in a never-level location stays out even
        // when its selected flag is set.
        if (auto m = ruleFor(f.path); m && m->level == Level::never) continue;
        out << f;
    }
    return out;
}

namespace {
QSet<QString> selectedBigPaths(const QList<BigFile>& files) {
    QSet<QString> out;
    for (const BigFile& f : files)
        if (f.selected) out.insert(f.path);
    return out;
}
}  // namespace

void BigFiles::begin(const QUuid& request) {
    loading_ = true;
    request_ = request;
    showsPartial_ = false;
    carriedSelection_.clear();
    Q_EMIT changed();
}

void BigFiles::addFound(const QList<BigFile>& batch) {
    // A batch that arrives after finish() is dropped, or it would add files to the final list a
    // second time.
    if (!loading_ || batch.isEmpty()) return;
    if (!showsPartial_) {
        showsPartial_ = true;
        // The ticks must be read before the old list is cleared, as later batches look them up
        // too.
        carriedSelection_ = selectedBigPaths(files_);
        files_.clear();
    }
    for (BigFile f : batch) {
        f.selected = carriedSelection_.contains(f.path);
        // The binary search relies on files_ being in listedBefore order already, which each
        // insertion here preserves.
        files_.insert(std::upper_bound(files_.cbegin(), files_.cend(), f, listedBefore), f);
    }
    Q_EMIT changed();
}

void BigFiles::finish(const BigFileSearch& search, int minMB, const QDateTime& when) {
    // A path keeps the selection it has in the list shown: the partial one, where the
    // user may have changed it, else the last search's.
    QSet<QString> listed;
    for (const BigFile& f : std::as_const(files_)) listed.insert(f.path);
    const QSet<QString> selected = selectedBigPaths(files_);
    QList<BigFile> next = search.files;
    // A file ticked in the last list but unticked in the partial one is in `listed` and not in
    // `selected`, so it stays unticked. One that no batch brought falls back to the carried ticks.
    for (BigFile& f : next)
        f.selected = selected.contains(f.path) || (!listed.contains(f.path) && carriedSelection_.contains(f.path));
    files_ = next;
    showsPartial_ = false;
    carriedSelection_.clear();
    loading_ = false;
    scannedAt_ = when;
    scanMinMB_ = minMB;
    // A stopped search is incomplete by its own choice: it is shown as stopped, not as
    // one that could not read everything.
    scanStopped_ = search.stopped;
    scanFailed_ = search.incomplete() && !search.stopped;
    Q_EMIT changed();
}

void BigFiles::failToStart() {
    // The time and minimum size of the last finished search are left alone, since its list is
    // still the one shown.
    loading_ = false;
    scanStopped_ = false;
    scanFailed_ = true;
    Q_EMIT changed();
}

void BigFiles::forgetGone(const QStringList& changed) {
    QSet<QString> gone;
    // The path test comes first, so the disk is asked only about files the change may concern.
    for (const BigFile& f : std::as_const(files_))
        if (overlapsAny(f.path, changed) && !platform::factsOf(f.path)) gone.insert(f.path);
    removePaths(gone);
}

void BigFiles::removePaths(const QSet<QString>& paths) {
    const qsizetype before = files_.size();
    files_.removeIf([&](const BigFile& f) { return paths.contains(f.path); });
    if (files_.size() != before) Q_EMIT changed();
}

}  // namespace vantrel
