#include "core/Questions.h"
#include "core/Tr.h"
#include "engine/CleanGroup.h"
#include "engine/Confirmations.h"
#include "engine/VM.h"
#include "platform/files/Trash.h"
#include "storage/TrashBinPaths.h"

#include <QSet>
#include <algorithm>

namespace vantrel {

namespace {

// Asks through the question port, with the action's button in red; `run` follows a yes.
// The model is the asker, so the answer comes whatever became of the page meanwhile.
void askThenRun(VM& vm, const Confirmation& c, std::function<void()> run) {
    Questions::confirm(&vm, ConfirmQuestion{c.title, c.message, c.button, true}, [run = std::move(run)](bool yes) {
        if (yes) run();
    });
}

}  // namespace

void VM::confirmClean() {
    // Nothing is deletable while a scan runs.
    if (results_.deletable().isEmpty() || jobs_.changingFiles()) return;
    // The removal takes the selection as it stands at the answer, none while a scan
    // started meanwhile, and a file change started meanwhile refuses it aloud.
    const QStringList bins = chosenTrashBins();
    if (bins.isEmpty()) {
        askThenRun(*this, cleanConfirmation(results_.deletable(), results_.selectedKB()), [this] { deleteSelected(); });
        return;
    }
    if (trashQuestion_.running()) return;
    // A chosen trash bin is read now, off the main thread, as for the Empty Trash question:
    // the question states what the bins hold now (not the scan's figure), and a yes empties
    // only the entries counted, so that whatever is trashed meanwhile stays.
    const QString measuring = Vantrel::tr("Đang đo Thùng rác…");
    status_.setProgress(measuring);
    trashQuestion_.start([bins](std::stop_token stop) { return takeTrashSnapshot(bins, stop); },
                         [this, bins, measuring](const TrashSnapshot& held) {
                             if (status_.text() == measuring) status_.clear();
                             if (jobs_.changingFiles()) return sayRefused();
                             // The selection changed while the bins were read: nothing is
                             // asked about a choice the user no longer holds.
                             if (results_.deletable().isEmpty() || chosenTrashBins() != bins) return;
                             qint64 kb = results_.selectedKB();
                             for (const Item& it : results_.deletable())
                                 if (it.group() == CleanGroup::trash) kb = std::max<qint64>(0, kb - it.kb);
                             kb += held.kb;
                             // Only trash bins chosen, and they hold nothing: said, as the
                             // Empty Trash question says it, and nothing is asked.
                             const QList<Item> chosen = results_.deletable();
                             const bool onlyBins = std::all_of(chosen.cbegin(), chosen.cend(), [](const Item& it) {
                                 return it.group() == CleanGroup::trash;
                             });
                             if (const auto notice = emptyTrashNotice(held); notice && onlyBins) {
                                 status_.set(notice->text, notice->hasIssues);
                                 return;
                             }
                             askThenRun(*this, cleanConfirmation(chosen, kb, held),
                                        [this, held] { deleteSelected(held); });
                         });
}

void VM::confirmEmptyTrash(const TrashWording& wording) {
    if (jobs_.changingFiles() || trashQuestion_.running()) return;
    // What the Trash holds is read now, off the main thread: the question states it, and a
    // yes empties exactly that.
    const QString measuring = Vantrel::tr("Đang đo Thùng rác…");
    status_.setProgress(measuring);
    // The home trash is asked for even when it is no trash folder now: one that is there
    // but cannot be read is listed with why, and said.
    trashQuestion_.start(
        [](std::stop_token stop) {
            return takeTrashSnapshot(trashBinPaths() << platform::homeTrashFolder(), stop);
        },
                         [this, wording, measuring](const TrashSnapshot& held) {
                             if (status_.text() == measuring) status_.clear();
                             // A change to files begun meanwhile: nothing to ask now.
                             if (jobs_.changingFiles()) return sayRefused();
                             // Nothing to empty (no trash folder at all, or none holding an
                             // entry), or a bin that could not be read: said, not asked.
                             if (const auto notice = emptyTrashNotice(held)) {
                                 status_.set(notice->text, notice->hasIssues);
                                 refreshTrash();
                                 return;
                             }
                             const Confirmation c = wording ? wording(held) : emptyTrashConfirmation(held);
                             askThenRun(*this, c, [this, held] { emptyTrash(held); });
                         });
}

void VM::confirmMoveBasket() {
    if (jobs_.changingFiles() || records_.basket().isEmpty()) return;
    askThenRun(*this, basketConfirmation(records_.basket(), records_.basketKB()),
               [this] { moveToTrash(records_.basket()); });
}

void VM::confirmTrashBig() {
    const QList<BigFile> asked = big_.trashable();
    if (jobs_.changingFiles() || asked.isEmpty()) return;
    QSet<QString> named;
    QStringList paths;
    for (const BigFile& f : asked) {
        named.insert(f.path);
        paths << f.path;
    }
    askThenRun(*this, trashBigConfirmation(paths), [this, named] {
        // Only files the question counted go: a search that ended meanwhile may have
        // brought a hidden selected file into view, and files that went since stay out.
        QList<BasketItem> entries;
        for (const BigFile& f : big_.trashable())
            if (named.contains(f.path)) entries << BasketItem{f.path, f.kb};
        moveToTrash(entries);
    });
}

}  // namespace vantrel
