#include "core/Home.h"
#include "core/Nesting.h"
#include "engine/ChangedTrashEntries.h"
#include "engine/CleanGroup.h"
#include "core/Sizes.h"
#include "core/Tr.h"
#include "storage/HomeDisk.h"
#include "storage/MeasureDisk.h"
#include "storage/TrashBinPaths.h"
#include "engine/OpenFiles.h"
#include "engine/RemoveContents.h"
#include "engine/Rule.h"
#include "engine/TempFolders.h"
#include "storage/TrashItems.h"
#include "engine/RemoveFindings.h"
#include "storage/DeleteFailure.h"
#include "platform/files/FileFacts.h"
#include "platform/files/Trash.h"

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

QString skippedLine(const QString& path, const QString& reason) {
    return displayPath(path) + QStringLiteral(" — ") + reason;
}

QString neverLine(const QString& path) {
    return displayPath(path) + QStringLiteral(" — ") + Vantrel::tr("nằm trong vùng không bao giờ được xoá");
}

}  // namespace

CleanReport removeFindings(const QList<Item>& chosen, std::stop_token stop, const RemovalProgress& report,
                           const std::optional<TrashSnapshot>& asked) {
    const qint64 freeBefore = homeDisk().free;
    bool anyTmp = false;
    for (const Item& it : chosen) anyTmp = anyTmp || it.group() == CleanGroup::tmp;
    const OpenFileSnapshot snapshot = anyTmp ? openFileSnapshot(stop) : OpenFileSnapshot{};
    CleanResult result;

    for (const Item& it : chosen) {
        // Stopped (the program is quitting): the findings not reached stay as they are.
        if (stop.stop_requested()) break;
        const QString path = it.path;
        report(path, false);
        auto done = qScopeGuard([&report, path] { report(path, true); });

        if (it.group() == CleanGroup::tmp && dirInUse(path, snapshot)) {
            result.busy += 1;
            continue;
        }
        const QString resolved = resolveInHomeForm(path);
        const QStringList bins = trashBinPaths();
        if (!mayTouch(path, resolved, bins)) {
            result.skipped << skippedLine(path, Vantrel::tr("đường dẫn nay dẫn ra ngoài thư mục nhà"));
            continue;
        }
        if (!QFileInfo::exists(path)) {
            result.skipped << skippedLine(path, Vantrel::tr("không còn tồn tại"));
            continue;
        }
        if (inNeverLocation(path, resolved)) {
            result.failed << neverLine(path);
            continue;
        }

        if (it.level == Level::caution) {
            // The same test once more on the handle of the folder the finding moves from.
            const platform::TrashOutcome moved = moveItemToTrash(
                path, [](const QString& reached) { return !inNeverLocation(reached, resolveInHomeForm(reached)); });
            // Credited with what moved, measured where it now lies, not the size listed.
            if (moved.ok)
                result.addTrashed(movedKB(moved, stop));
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
        if (asked && bins.contains(path)) {
            // The bin loses what the question stated it held, and nothing trashed since.
            TrashBinContents listed{path, {}, 0, std::nullopt};
            for (const TrashBinContents& b : asked->bins)
                if (b.path == path) listed = b;
            int errors = 0;
            QString firstLine;
            const EmptiedEntries emptied = emptyTrashEntries(
                listed, it.foreign,
                [&](const platform::FileError& e, const QString& child) {
                    if (errors++ == 0) firstLine = deleteFailure(e, child);
                },
                stop);
            for (const QString& line : emptied.unmeasured)
                if (errors++ == 0) firstLine = line;
            result.addDone(emptied.kb);
            if (!firstLine.isEmpty()) {
                if (errors >= 2) firstLine += Vantrel::tr(" (+%n lỗi khác)", nullptr, int(errors - 1));
                result.failed << firstLine;
            } else if (!stop.stop_requested()) {
                if (const auto kept = changedTrashEntriesLine(listed, emptied.kb, false)) result.skipped << *kept;
            }
            continue;
        }
        // Credited is what the removal took away: the size there now, less what stays. A
        // finding replaced by something else since the scan is measured as it is now.
        const qint64 present = std::max<qint64>(0, measureDisk(path, stop).kb - measureKept(it.foreign).kb);
        int errors = 0;
        QString firstLine;
        const auto onError = [&](const platform::FileError& e, const QString& child) {
            if (errors++ == 0) firstLine = deleteFailure(e, child);
        };
        // A trash bin keeps its "files/" and "info/" and loses what they hold.
        const auto openError = bins.contains(path) ? platform::emptyTrashFolder(path, it.foreign, onError, stop)
                                                   : removeContents(path, it.foreign, onError, stop);
        if (openError) {
            if (errors++ == 0) firstLine = deleteFailure(*openError, path);
        }
        const qint64 remains = std::max<qint64>(0, measureDisk(path, stop).kb - measureKept(it.foreign).kb);
        result.addDone(openError ? 0 : std::max<qint64>(0, present - remains));
        if (!firstLine.isEmpty()) {
            if (errors >= 2) firstLine += Vantrel::tr(" (+%n lỗi khác)", nullptr, int(errors - 1));
            result.failed << firstLine;
        }
    }

    return CleanReport{result, freeBefore, homeDisk().free};
}

}  // namespace vantrel
