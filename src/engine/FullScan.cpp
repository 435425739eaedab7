#include "engine/FullScan.h"

#include "core/Home.h"
#include "core/Nesting.h"
#include "core/Sizes.h"
#include "core/Tr.h"
#include "storage/MeasureDisk.h"
#include "engine/RemoveContents.h"
#include "engine/Rule.h"
#include "engine/ScanProbes.h"
#include "engine/TempFolders.h"
#include "engine/Texts.h"
#include "engine/TrashBinFindings.h"
#include "storage/VolumeProbes.h"
#include "historystore/ScanHistory.h"
#include "platform/files/DirListing.h"
#include "platform/files/DiskUsage.h"
#include "platform/files/FileFacts.h"
#include "platform/files/NativeName.h"
#include "platform/tasks/Pacer.h"
#include "platform/tasks/ParallelFor.h"
#include "platform/files/SupportFolder.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <algorithm>
#include <chrono>
#include <optional>

namespace vantrel {

namespace {

// Everything the scan's parallel loops share, behind one lock.
struct ScanState {
    QMutex lock;
    QList<Item> findings;
    QSet<QString> measured;
    QHash<QString, qint64> snapshot;
    QStringList incomplete;
    // The sub-folders that removal may not touch, found while safe findings were measured.
    QHash<QString, platform::UsageBlockers> blockers;
};

// Whether a finding's contents may be removed, so that its protected sub-folders matter.
bool removable(Level level, bool noDelete) { return level == Level::safe && !noDelete; }

// The protected sub-folders a walk found, in deleteBlockers' form.
DeleteBlockers blockersOf(const platform::UsageBlockers& found) {
    DeleteBlockers out;
    out.foreign = found.foreign;
    if (found.readOnly) out.readOnly = QFile::decodeName(*found.readOnly);
    return out;
}

// The size of the other users' folders a walk found, as measureKept counts it: a folder whose
// name is not text exactly is left out and counted as unmeasured.
KeptSize keptSizeOf(const platform::UsageBlockers& found) {
    KeptSize out;
    for (qsizetype i = 0; i < found.foreign.size(); ++i) {
        if (platform::exactText(found.foreign[i]))
            out.kb = addSizes(out.kb, found.foreignUsage.value(i).kb);
        else
            out.unmeasured += 1;
    }
    return out;
}

void sortLargestFirst(QList<Item>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.kb > b.kb; });
}

Item makeItem(const QString& path, Level level, const QString& why, qint64 kb) {
    Item it;
    it.path = path;
    it.level = level;
    it.why = why;
    it.kb = kb;
    return it;
}

// A location of the table: the row's rule and one of its paths.
struct Location {
    const Rule* rule;
    QString path;
};

// The table's locations that exist on the home volume, safe ones first. A row with a
// Linux place has two locations, each measured and listed as the row.
QList<Location> tableLocations(const QString& h) {
    QList<Location> rows;
    for (const Rule& r : rules()) {
        if (r.rel == QLatin1String(".Trash")) continue;
        for (const QString& rel : r.rels()) {
            const QString path = h + QLatin1Char('/') + rel;
            if (!QFileInfo::exists(path) || !onHomeVolume(path)) continue;
            rows << Location{&r, path};
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Location& a, const Location& b) {
        return a.rule->level == Level::safe && b.rule->level != Level::safe;
    });
    return rows;
}

// The locations that lie inside no other, and for each of those the locations inside it
// whose nearest holder it is (by index into the rows).
struct LocationNesting {
    QList<int> outermost;
    QHash<int, QList<int>> nestedIn;
};

LocationNesting nestLocations(const QList<Location>& rows) {
    LocationNesting out;
    for (int i = 0; i < rows.size(); ++i) {
        int holder = -1;
        for (int j = 0; j < rows.size(); ++j)
            if (j != i && isInside(rows[i].path, rows[j].path) &&
                (holder < 0 || isInside(rows[holder].path, rows[j].path)))
                holder = j;
        if (holder < 0)
            out.outermost << i;
        else
            out.nestedIn[holder] << i;
    }
    return out;
}

// Measures the table's locations, handing partial results to the model. A location inside
// another is measured in the walk of the outermost one that holds it, on its own figure
// (as if measured alone); the walk of a location that may be emptied also finds its
// protected sub-folders (see markProtected).
void measureLocations(const QList<Location>& rows, qint64 minKB, ScanState& s, const PartialSink& partial,
                      const std::stop_token& stop) {
    const LocationNesting nesting = nestLocations(rows);
    // The findings so far go to the model from the pacer's thread: the first at once, then at
    // most every 0.3 s, the walks never waiting for them.
    std::optional<platform::Pacer> pacer;
    if (partial)
        pacer.emplace(std::chrono::milliseconds(0), std::chrono::milliseconds(300), [&] {
            QMutexLocker lock(&s.lock);
            partial(s.findings, s.measured);
        });
    const auto record = [&](int i, const DiskMeasurement& m, const std::optional<platform::UsageBlockers>& found) {
        const Rule& r = *rows[i].rule;
        const QString& path = rows[i].path;
        QMutexLocker lock(&s.lock);
        if (m.complete) {
            s.snapshot.insert(path, m.kb);
        } else if (r.rel != QLatin1String("Library/Keychains")) {
            s.incomplete << path;
        }
        s.measured.insert(path);
        if (found) s.blockers.insert(path, *found);
        if (m.kb >= minKB || (r.level == Level::never && m.kb > 1'048'575)) {
            Item it = makeItem(path, r.level, r.why, m.kb);
            it.noDelete = r.noDelete;
            s.findings << it;
        }
        lock.unlock();
        if (pacer) pacer->changed();
    };
    const auto wantsBlockers = [&](int i) { return removable(rows[i].rule->level, rows[i].rule->noDelete); };
    // The outermost locations are walked together, their folders shared among the cores, so
    // that the largest location decides the time with every core on it. Each is recorded as
    // its walk completes.
    QList<platform::UsageRequest> requests;
    QList<QHash<QByteArray, int>> rowsOf;  // per walk: the nested locations' paths → rows
    for (const int top : nesting.outermost) {
        platform::UsageRequest request = usageRequest(QFile::encodeName(rows[top].path));
        request.root.blockers = wantsBlockers(top);
        QHash<QByteArray, int> rowOf;
        for (const int i : nesting.nestedIn.value(top)) {
            const QByteArray native = QFile::encodeName(rows[i].path);
            request.inside << platform::UsageTarget{native, wantsBlockers(i)};
            rowOf.insert(native, i);
        }
        requests << request;
        rowsOf << rowOf;
    }
    const auto blockersIf = [&](int i, const platform::MeasuredUsage& m) {
        return wantsBlockers(i) ? std::optional(m.blockers) : std::nullopt;
    };
    const auto walked = [&](qsizetype k, const platform::UsageResult& result) {
        if (stop.stop_requested()) return;
        const int top = nesting.outermost[k];
        QHash<QByteArray, int> rowOf = rowsOf.at(k);
        record(top, fromUsage(result.root.usage), blockersIf(top, result.root));
        for (const platform::MeasuredUsage& part : result.parts) {
            const int i = rowOf.take(part.path);
            record(i, fromUsage(part.usage), blockersIf(i, part));
        }
        // Locations the walk did not reach (a link on the way): each measured alone.
        for (const int i : std::as_const(rowOf)) {
            if (stop.stop_requested()) return;
            platform::UsageRequest alone = usageRequest(QFile::encodeName(rows[i].path));
            alone.root.blockers = wantsBlockers(i);
            const platform::UsageResult m = platform::measureUsage(alone, stop);
            record(i, fromUsage(m.root.usage), blockersIf(i, m.root));
        }
    };
    if (!stop.stop_requested()) platform::measureUsageTogether(requests, stop, walked);
    // The findings in the table's order, whichever walk ended first.
    QHash<QString, int> rowIndex;
    for (int i = 0; i < rows.size(); ++i) rowIndex.insert(rows[i].path, i);
    {
        QMutexLocker lock(&s.lock);  // the pacer may be reading them
        std::stable_sort(s.findings.begin(), s.findings.end(),
                         [&](const Item& a, const Item& b) { return rowIndex.value(a.path) < rowIndex.value(b.path); });
    }
    // The last locations measured are shown while the scan's other steps run.
    if (pacer && !stop.stop_requested()) pacer->finish();
}

// The names in the application-support folder that may be data of no installed
// application: not a table location, not skipped, not the program's own, not the system's.
QStringList orphanCandidates(const QString& h, const QString& support) {
    const QStringList apps = installedApps();
    QSet<QString> rulePaths;
    for (const Rule& r : rules())
        for (const QString& rel : r.rels()) rulePaths.insert(h + QLatin1Char('/') + rel);
    // Only names that are text exactly: a name that does not round-trip would be measured
    // and offered under the text of a different folder (NativeName.h).
    QStringList names;
    for (const QByteArray& raw : platform::folderEntries(support).names)
        if (const auto name = platform::exactText(raw)) names << *name;
    std::sort(names.begin(), names.end());
    QStringList candidates;
    for (const QString& name : names) {
        if (rulePaths.contains(support + QLatin1Char('/') + name)) continue;
        if (skipAppSupport().contains(name)) continue;
        if (platform::ownSupportFolderNames().contains(name)) continue;  // the program's own
        if (name.startsWith(QLatin1String("com.apple")) || name.startsWith(QLatin1Char('.'))) continue;
        if (matchesInstalled(name, apps)) continue;
        candidates << name;
    }
    return candidates;
}

// Application data that matches no installed application, measured in parallel and listed
// from half the size threshold.
void measureOrphans(const QString& h, qint64 minKB, ScanState& s, const std::stop_token& stop) {
    const QString support = h + QStringLiteral("/Library/Application Support");
    const QStringList candidates = orphanCandidates(h, support);
    const QString orphanWhy = Vantrel::tr(
        "Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang được "
        "sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.");
    platform::parallelFor(static_cast<int>(candidates.size()), [&](int i) {
        const QString path = support + QLatin1Char('/') + candidates[i];
        const DiskMeasurement m = measureDisk(path, stop);
        QMutexLocker lock(&s.lock);
        if (m.complete)
            s.snapshot.insert(path, m.kb);
        else
            s.incomplete << path;
        if (m.kb < minKB / 2) return;
        Item it = makeItem(path, Level::caution, orphanWhy, m.kb);
        it.orphan = true;
        s.findings << it;
    });
}

// Package-manager cellars: listed whatever their size, never removable here.
void listCellars(ScanState& s, const std::stop_token& stop) {
    for (const QString& cellar : platform::cellarDirs()) {
        if (!QFileInfo::exists(cellar)) continue;
        Item it = makeItem(
            cellar, Level::caution,
            shownReason(Vantrel::tr("Gói Homebrew. Dọn bằng `brew autoremove` và `brew cleanup -s`, đừng xoá tay.")),
            measureDisk(cellar, stop).kb);
        it.noDelete = true;
        s.findings << it;
    }
}

// Trash bins that hold something, the home Trash with the table's text, others named after
// their volume; returns their paths.
QSet<QString> listTrashBins(ScanState& s, const std::stop_token& stop, const BlockersFound& found) {
    QSet<QString> binPaths;
    for (const Item& bin : trashBinFindings(stop, found)) {
        s.findings << bin;
        binPaths.insert(bin.path);
    }
    return binPaths;
}

// Sub-folders that removal may not touch, in safe findings only: those found while the
// finding was measured, else looked for now. Other users' folders come off the size; a
// read-only one makes the finding one that is not removed here.
void markProtected(ScanState& s, const std::stop_token& stop) {
    platform::parallelFor(static_cast<int>(s.findings.size()), [&](int i) {
        QString path;
        std::optional<platform::UsageBlockers> walked;
        {
            QMutexLocker lock(&s.lock);
            const Item& it = s.findings[i];
            if (!removable(it.level, it.noDelete)) return;
            path = it.path;
            if (const auto b = s.blockers.constFind(path); b != s.blockers.constEnd()) walked = *b;
        }
        const DeleteBlockers blockers = walked ? blockersOf(*walked) : deleteBlockers(path, stop);
        const auto keptSize = [&] { return walked ? keptSizeOf(*walked) : measureKept(blockers.foreign, stop); };
        QMutexLocker lock(&s.lock);
        Item& it = s.findings[i];
        if (!blockers.foreign.isEmpty()) {
            it.foreign = blockers.foreign;
            const KeptSize foreignSize = keptSize();
            const qint64 left = it.kb - foreignSize.kb;
            it.kb = left < 1 ? 0 : left;
            // A folder du cannot be given by name is still in the size: say it is not exact.
            if (foreignSize.unmeasured > 0) s.incomplete << it.path;
        }
        if (blockers.readOnly) {
            Item replaced = it;
            replaced.id = QUuid::createUuid();
            replaced.noDelete = true;
            replaced.selected = false;
            replaced.why =
                it.why + QLatin1Char(' ') +
                Vantrel::tr("Có thư mục chỉ đọc (%1) nên không xoá được; dùng công cụ tạo ra cache này để dọn.")
                    .arg(displayPath(*blockers.readOnly));
            it = replaced;
        }
    });
}

// The findings to show: empty ones and those on other volumes (except trash bins) dropped,
// largest first.
QList<Item> shownFindings(const QList<Item>& findings, const QSet<QString>& binPaths) {
    QList<Item> kept;
    for (const Item& it : findings) {
        if (it.kb <= 0) continue;
        if (!binPaths.contains(it.path) && !onHomeVolume(it.path)) continue;
        kept << it;
    }
    sortLargestFirst(kept);
    return kept;
}

// The history snapshot keeps the complete measurements taken before (the table's locations
// and the orphan candidates, as measured) and adds the personal folders. Findings are not
// copied in: a trash bin, a cellar or a temporary folder is no area whose growth means
// anything, and a listed finding's size may be incomplete or lowered by other users'
// sub-folders, either of which would show false growth. A personal folder that the table's
// measurement covered completely is not walked again.
void measureRegions(const QString& h, ScanState& s, const std::stop_token& stop) {
    QStringList regions;
    for (const QString& name : ScanHistory::regions()) {
        const QString p = h + QLatin1Char('/') + name;
        if (QFileInfo::exists(p) && !s.snapshot.contains(p)) regions << p;
    }
    platform::parallelFor(static_cast<int>(regions.size()), [&](int i) {
        const DiskMeasurement m = measureDisk(regions[i], stop);
        QMutexLocker lock(&s.lock);
        if (m.complete)
            s.snapshot.insert(regions[i], m.kb);
        else
            s.incomplete << regions[i];
    });
}

// The paths measured incompletely, each once, sorted.
QStringList distinctSorted(const QStringList& paths) {
    QStringList out = QStringList(QSet<QString>(paths.begin(), paths.end()).values());
    out.sort();
    return out;
}

}  // namespace

ScanOutcome runFullScan(qint64 minKB, const PartialSink& partial, std::stop_token stop) {
    ScanState s;
    const QString& h = home();
    measureLocations(tableLocations(h), minKB, s, partial, stop);
    const BlockersFound found = [&s](const QString& path, const platform::UsageBlockers& b) {
        QMutexLocker lock(&s.lock);
        s.blockers.insert(path, b);
    };
    measureOrphans(h, minKB, s, stop);
    listCellars(s, stop);
    const QSet<QString> binPaths = listTrashBins(s, stop, found);
    s.findings << userTmpItems(minKB, stop, found);
    markProtected(s, stop);
    const QList<Item> shown = shownFindings(s.findings, binPaths);
    measureRegions(h, s, stop);
    return {shown, distinctSorted(s.incomplete), s.snapshot};
}

}  // namespace vantrel
