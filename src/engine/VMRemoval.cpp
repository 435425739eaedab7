/*
 * Removes the chosen scan findings, or moves basket entries to the Trash, as jobs that report
 * their steps. Both methods hand jobs_ a work function, showStep for the progress, and a final
 * callback that closes removal_, sets the summary and returns the affected paths. removal_ is
 * begun only after jobs_ accepts the job, so a refused start leaves its state untouched and just
 * says so. Only deleteSelected starts a new scan afterwards.
 */
#include "core/Tr.h"
#include "storage/HomeDisk.h"
#include "engine/RemoveFindings.h"
#include "engine/Rule.h"
#include "storage/TrashItems.h"
#include "engine/VM.h"

#include <algorithm>

namespace vantrel {

void VM::deleteSelected(const std::optional<TrashSnapshot>& asked) {
    QList<Item> chosen = results_.deletable();
    if (chosen.isEmpty()) return;
    // Longest path first puts an entry before any folder that contains it, since a path inside a
    // folder is longer than the folder's own: /a/b/c (6 characters) comes before /a/b (4). Entries
    // of equal length keep their order.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Item& a, const Item& b) { return a.path.size() > b.path.size(); });
    QSet<QString> paths;
    QStringList changed;
    for (const Item& it : std::as_const(chosen)) {
        paths.insert(it.path);
        changed << it.path;
    }

    // Works on the list as chosen now; later changes to the selection do not reach it. `asked`
    // goes along so that the removal knows the trash entries the question counted, or has none
    // when no snapshot was taken.
    const auto work = [chosen, asked](std::stop_token stop, const std::function<void(RemovalStep)>& report) {
        return removeFindings(
            chosen, stop, [&report](const QString& path, bool finished) { report({path, finished}); }, asked);
    };
    const bool started = jobs_.start(
        FileWorker::removal, fileChanges_, work, [this](const RemovalStep& step) { showStep(step); },
        [this, changed](const CleanReport& out) {
            removal_.finish();
            // A new scan clears the message line as it starts, so the summary comes after it
            // and stays in view while the scan runs.
            scan();
            status_.set(out.result.summary(out.freeBefore, out.freeAfter),
                       out.result.busy > 0 || !out.result.failed.isEmpty() ||
                           !out.result.skipped.isEmpty());
            removal_.setLastReport(out);
            // Names every chosen path, including those that failed or were skipped, unlike
            // moveToTrash, which returns only what moved.
            return changed;
        });
    if (!started) return sayRefused();
    removal_.begin(paths);
    // Drops the report of the previous removal, so that it is not taken for this one's while the
    // job runs.
    removal_.setLastReport(std::nullopt);
}

void VM::showStep(const RemovalStep& step) {
    if (step.finished)
        removal_.done(step.path);
    else
        removal_.setCurrent(step.path);
}

void VM::moveToTrash(const QList<BasketItem>& entries) {
    // Reached with an empty list when the files named in a question have all gone by the time of
    // the answer.
    if (entries.isEmpty()) return;
    struct Outcome {
        TrashItemsOutcome moves;
        qint64 freeBefore = 0;
        qint64 freeAfter = 0;
    };
    const auto work = [entries](std::stop_token stop, const std::function<void(RemovalStep)>& report) {
        // Free space is read inside the work, right before and right after the moves, so waiting
        // for the job to start does not count in the summary.
        const qint64 freeBefore = homeDisk().free;
        const TrashItemsOutcome out = processTrashItems(entries, canBasket, stop, {}, [&report](const QString& path) {
            // Steps are reported only as unfinished, so showStep updates the current path and
            // never calls removal_.done during a move.
            report({path, false});
        });
        return Outcome{out, freeBefore, homeDisk().free};
    };
    const bool started = jobs_.start(
        FileWorker::trashMove, fileChanges_, work, [this](const RemovalStep& step) { showStep(step); },
        [this](const Outcome& out) {
            removal_.finish();
            status_.set(out.moves.result.summary(out.freeBefore, out.freeAfter), !out.moves.result.failed.isEmpty());
            // What moved: an entry that could not go, even one gone beforehand, stays
            // where the user put it.
            return QStringList(out.moves.moved.cbegin(), out.moves.moved.cend());
        });
    if (!started) return sayRefused();
    QSet<QString> paths;
    for (const BasketItem& e : entries) paths.insert(e.path);
    removal_.begin(paths);
    status_.setProgress(Vantrel::tr("Đang chuyển %n mục vào Thùng rác…", nullptr, int(entries.size())));
}

}  // namespace vantrel
