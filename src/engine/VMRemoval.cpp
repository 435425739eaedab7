#include "engine/DiskProbes.h"
#include "core/Home.h"
#include "engine/OpenFiles.h"
#include "engine/RemoveContents.h"
#include "engine/Rule.h"
#include "engine/TempFolders.h"
#include "engine/TrashItems.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "platform/FileFacts.h"
#include "platform/MainThread.h"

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
bool mayTouch(const QString& path, const QString& resolved) {
    if (resolved.startsWith(home() + QLatin1Char('/'))) return true;
    if (trashBinPaths().contains(path)) return true;
    return isUserTmpPath(path);
}

qint64 sizeOf(const QStringList& paths) {
    qint64 kb = 0;
    for (const QString& p : paths) kb += measureDisk(p).kb;
    return kb;
}

}  // namespace

void VM::deleteSelected() {
    if (changingFiles()) return;
    QList<Item> chosen = deletable();
    if (chosen.isEmpty()) return;
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Item& a, const Item& b) { return a.path.size() > b.path.size(); });
    QSet<QString> paths;
    for (const Item& it : std::as_const(chosen)) paths.insert(it.path);
    removal_.begin(paths);
    removal_.setLastReport(std::nullopt);

    runInBackground([this, chosen] {
        const qint64 freeBefore = homeDisk().free;
        bool anyTmp = false;
        for (const Item& it : chosen) anyTmp = anyTmp || it.group() == CleanGroup::tmp;
        const OpenFileSnapshot snapshot = anyTmp ? openFileSnapshot() : OpenFileSnapshot{};
        CleanResult result;

        for (const Item& it : chosen) {
            const QString path = it.path;
            platform::onMain(this, [this, path] { removal_.setCurrent(path); });
            auto done = qScopeGuard([this, path] { platform::onMain(this, [this, path] { removal_.done(path); }); });

            if (it.group() == CleanGroup::tmp && dirInUse(path, snapshot)) {
                result.busy += 1;
                continue;
            }
            const QString resolved = resolveInHomeForm(path);
            if (!mayTouch(path, resolved)) continue;
            if (!QFileInfo::exists(path)) continue;
            if (inNeverLocation(path, resolved)) {
                result.failed << displayPath(path) + QStringLiteral(" — ") +
                                     Vantrel::tr("nằm trong vùng không bao giờ được xoá");
                continue;
            }

            if (it.level == Level::caution) {
                if (const auto err = moveItemToTrash(path)) result.failed << deleteFailure(*err, path);
                else result.trashedKB += it.kb;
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
            const auto openError = removeContents(path, it.foreign, [&](const platform::FileError& e, const QString& child) {
                if (errors++ == 0) firstLine = deleteFailure(e, child);
            });
            if (openError) {
                if (errors++ == 0) firstLine = deleteFailure(*openError, path);
            }
            const qint64 remains = std::max<qint64>(0, measureDisk(path).kb - sizeOf(it.foreign));
            result.doneKB += std::max<qint64>(0, it.kb - remains);
            if (!firstLine.isEmpty()) {
                if (errors >= 2) firstLine += Vantrel::tr(" (+%1 lỗi khác)").arg(errors - 1);
                result.failed << firstLine;
            }
        }

        const qint64 freeAfter = homeDisk().free;
        platform::onMain(this, [this, result, freeBefore, freeAfter] {
            removal_.finish();
            scan();
            setMessage(result.summary(freeBefore, freeAfter), result.busy > 0 || !result.failed.isEmpty());
            removal_.setLastReport(CleanReport{result, freeBefore, freeAfter});
        });
    });
}

void VM::moveToTrash(const QList<BasketItem>& entries) {
    if (changingFiles() || entries.isEmpty()) return;
    QSet<QString> paths;
    for (const BasketItem& e : entries) paths.insert(e.path);
    removal_.begin(paths);
    status_.set(Vantrel::tr("Đang chuyển %1 mục vào Thùng rác…").arg(entries.size()), false);

    runInBackground([this, entries] {
        const qint64 freeBefore = homeDisk().free;
        const TrashItemsOutcome out = processTrashItems(entries, canBasket, {}, [this](const QString& path) {
            platform::onMain(this, [this, path] { removal_.setCurrent(path); });
        });
        const qint64 freeAfter = homeDisk().free;
        platform::onMain(this, [this, out, freeBefore, freeAfter] {
            removal_.finish();
            records_.removeFromBasket(out.moved);
            big_.removePaths(out.moved);
            status_.set(out.result.summary(freeBefore, freeAfter), !out.result.failed.isEmpty());
            refreshHomeDisk(true);
            refreshVolumes();
            refreshTrash();
            if (!map_.entries().isEmpty()) loadMap(map_.path());
        });
    });
}

}  // namespace vantrel
