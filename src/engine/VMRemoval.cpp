#include "core/Home.h"
#include "core/Nesting.h"
#include "core/Sizes.h"
#include "core/Tr.h"
#include "engine/HomeDisk.h"
#include "engine/MeasureDisk.h"
#include "engine/TrashBinPaths.h"
#include "engine/OpenFiles.h"
#include "engine/RemoveContents.h"
#include "engine/Rule.h"
#include "engine/TempFolders.h"
#include "engine/TrashItems.h"
#include "engine/VM.h"
#include "engine/DeleteFailure.h"
#include "platform/FileFacts.h"
#include "platform/Trash.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

namespace vantrel {

namespace {

// Whether the finding lies at or inside a location whose contents are never removed,
// as found or after resolving links.
bool inNeverLocation(const QString& path, const QString& resolved) {
    for (const QString& p : {path, resolved}) {
        if (auto m = ruleFor(p); m && m->level == Level::never) return true;
    }
    return false;
}

// Whether the finding's own path has become a symbolic link: emptying "its" contents would
// empty the link's target.
bool isLink(const QString& path) {
    const auto facts = platform::factsOf(path);
    return facts && facts->isLink();
}

// Whether the finding may be touched at all: inside the home folder after resolving
// links, one of the trash folders, or one of the user's own temporary folders.
// A home folder of "/" would make every path on the machine the user's own: then only the
// trash and temporary folders are touched.
bool mayTouch(const QString& path, const QString& resolved, const QStringList& bins) {
    if (home() != QLatin1String("/") && isInside(resolved, home())) return true;
    if (bins.contains(path)) return true;
    return isUserTmpPath(path);
}

QString neverLine(const QString& path) {
    return displayPath(path) + QStringLiteral(" — ") + Vantrel::tr("nằm trong vùng không bao giờ được xoá");
}

}  // namespace

void VM::deleteSelected() {
    if (changingFiles()) return;
    QList<Item> chosen = results_.deletable();
    if (chosen.isEmpty()) return;
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Item& a, const Item& b) { return a.path.size() > b.path.size(); });
    FileWork::Lease lease = work_.begin(FileWorker::removal);
    if (!lease) return;
    QSet<QString> paths;
    QStringList changed;
    for (const Item& it : std::as_const(chosen)) {
        paths.insert(it.path);
        changed << it.path;
    }
    removal_.begin(paths);
    removal_.setLastReport(std::nullopt);

    struct Outcome {
        CleanResult result;
        qint64 freeBefore = 0;
        qint64 freeAfter = 0;
    };
    const auto work = [chosen](std::stop_token stop, const std::function<void(RemovalStep)>& report) {
        const qint64 freeBefore = homeDisk().free;
        bool anyTmp = false;
        for (const Item& it : chosen) anyTmp = anyTmp || it.group() == CleanGroup::tmp;
        const OpenFileSnapshot snapshot = anyTmp ? openFileSnapshot(stop) : OpenFileSnapshot{};
        CleanResult result;

        for (const Item& it : chosen) {
            // Stopped (the program is quitting): the findings not reached stay as they are.
            if (stop.stop_requested()) break;
            const QString path = it.path;
            report({path, false});
            auto done = qScopeGuard([&report, path] { report({path, true}); });

            if (it.group() == CleanGroup::tmp && dirInUse(path, snapshot)) {
                result.busy += 1;
                continue;
            }
            const QString resolved = resolveInHomeForm(path);
            const QStringList bins = trashBinPaths();
            if (!mayTouch(path, resolved, bins)) continue;
            if (!QFileInfo::exists(path)) continue;
            if (inNeverLocation(path, resolved)) {
                result.failed << neverLine(path);
                continue;
            }

            if (it.level == Level::caution) {
                // The same test once more on the handle of the folder the finding moves from.
                const platform::TrashOutcome moved = moveItemToTrash(
                    path, [](const QString& reached) { return !inNeverLocation(reached, resolveInHomeForm(reached)); });
                if (moved.ok)
                    result.addTrashed(it.kb);
                else
                    result.failed << (moved.refused ? neverLine(path) : deleteFailure(moved.error, path));
                continue;
            }

            // Safe: empty the folder, keep it and the sub-folders of other users.
            if (isLink(path)) {
                result.failed << displayPath(path) + QStringLiteral(" — ") +
                                     Vantrel::tr("đường dẫn đã trở thành liên kết tượng trưng nên không xoá nội dung");
                continue;
            }
            int errors = 0;
            QString firstLine;
            const auto onError = [&](const platform::FileError& e, const QString& child) {
                if (errors++ == 0) firstLine = deleteFailure(e, child);
            };
            // A trash bin keeps its "files/" and "info/" and loses what they hold.
            const auto openError = bins.contains(path) ? platform::emptyTrashFolder(path, it.foreign, onError)
                                                       : removeContents(path, it.foreign, onError);
            if (openError) {
                if (errors++ == 0) firstLine = deleteFailure(*openError, path);
            }
            const qint64 remains = std::max<qint64>(0, measureDisk(path, stop).kb - measureKept(it.foreign).kb);
            result.addDone(std::max<qint64>(0, it.kb - remains));
            if (!firstLine.isEmpty()) {
                if (errors >= 2) firstLine += Vantrel::tr(" (+%1 lỗi khác)").arg(errors - 1);
                result.failed << firstLine;
            }
        }

        return Outcome{result, freeBefore, homeDisk().free};
    };
    fileChanges_.start(
        work, [this](const RemovalStep& step) { showStep(step); },
        [this, lease, changed](const Outcome& out) mutable {
            removal_.finish();
            lease.finish(changed);
            // A new scan clears the message line as it starts, so the summary comes after it
            // and stays in view while the scan runs.
            scan();
            status_.set(out.result.summary(out.freeBefore, out.freeAfter),
                       out.result.busy > 0 || !out.result.failed.isEmpty());
            removal_.setLastReport(CleanReport{out.result, out.freeBefore, out.freeAfter});
        });
}

void VM::showStep(const RemovalStep& step) {
    if (step.finished)
        removal_.done(step.path);
    else
        removal_.setCurrent(step.path);
}

void VM::moveToTrash(const QList<BasketItem>& entries) {
    if (changingFiles() || entries.isEmpty()) return;
    FileWork::Lease lease = work_.begin(FileWorker::trashMove);
    if (!lease) return;
    QSet<QString> paths;
    for (const BasketItem& e : entries) paths.insert(e.path);
    removal_.begin(paths);
    status_.set(Vantrel::tr("Đang chuyển %1 mục vào Thùng rác…").arg(entries.size()), false);

    struct Outcome {
        TrashItemsOutcome moves;
        qint64 freeBefore = 0;
        qint64 freeAfter = 0;
    };
    const auto work = [entries](std::stop_token, const std::function<void(RemovalStep)>& report) {
        const qint64 freeBefore = homeDisk().free;
        const TrashItemsOutcome out = processTrashItems(entries, canBasket, {}, [&report](const QString& path) {
            report({path, false});
        });
        return Outcome{out, freeBefore, homeDisk().free};
    };
    fileChanges_.start(
        work, [this](const RemovalStep& step) { showStep(step); },
        [this, lease](const Outcome& out) mutable {
            removal_.finish();
            // What moved: an entry that could not go, even one gone beforehand, stays
            // where the user put it.
            lease.finish(QStringList(out.moves.moved.cbegin(), out.moves.moved.cend()));
            status_.set(out.moves.result.summary(out.freeBefore, out.freeAfter), !out.moves.result.failed.isEmpty());
        });
}

}  // namespace vantrel
