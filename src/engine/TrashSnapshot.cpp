#include "engine/TrashSnapshot.h"

#include "core/Home.h"
#include "core/Sizes.h"
#include "storage/MeasureDisk.h"
#include "storage/TrashBinPaths.h"
#include "platform/files/DiskUsage.h"

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace vantrel {

namespace {

DiskMeasurement measureNative(const QByteArray& path, std::stop_token stop) {
    return fromUsage(platform::measureUsage(usageRequest(path), std::move(stop)).root.usage);
}

QByteArray partPath(const QString& bin, const char* part, const QByteArray& name) {
    return QFile::encodeName(bin) + '/' + part + '/' + name;
}

// The entry as the user knows it: its item, else its record.
QString shownEntry(const QString& bin, const platform::TrashEntry& entry) {
    const QByteArray path = entry.item.isEmpty() ? partPath(bin, "info", entry.record) : partPath(bin, "files", entry.item);
    return displayPath(QFile::decodeName(path));
}

}  // namespace

QStringList TrashSnapshot::paths() const {
    QStringList out;
    for (const TrashBinContents& bin : bins) out << bin.path;
    return out;
}

bool TrashSnapshot::holdsEntries() const {
    return std::any_of(bins.begin(), bins.end(), [](const TrashBinContents& b) { return !b.entries.isEmpty(); });
}

DiskMeasurement measureTrashEntry(const QString& bin, const platform::TrashEntry& entry, std::stop_token stop) {
    DiskMeasurement sum{0, true};
    if (!entry.item.isEmpty()) {
        const DiskMeasurement m = measureNative(partPath(bin, "files", entry.item), stop);
        sum = {addSizes(sum.kb, m.kb), m.complete};
    }
    if (!entry.record.isEmpty()) {
        const DiskMeasurement m = measureNative(partPath(bin, "info", entry.record), stop);
        sum = {addSizes(sum.kb, m.kb), sum.complete && m.complete};
    }
    return sum;
}

namespace {

// The size of an entry being emptied, each part counted once: from the blocks its check found
// where that tells it (a file), else measured where it lies (a folder with something kept in
// it); a folder counted as it is removed is left out here.
DiskMeasurement measureCheckedEntry(const QString& bin, const platform::TrashEntry& entry,
                                    const platform::CheckedBlocks& blocks, const std::stop_token& stop) {
    DiskMeasurement sum{0, true};
    const auto part = [&](const QByteArray& name, const char* folder, const std::optional<qint64>& checked) {
        if (name.isEmpty()) return;
        const DiskMeasurement m = checked ? DiskMeasurement{platform::kbOfBlocks(*checked), true}
                                          : measureNative(partPath(bin, folder, name), stop);
        sum = {addSizes(sum.kb, m.kb), sum.complete && m.complete};
    };
    if (!blocks.itemCounted) part(entry.item, "files", blocks.item);
    part(entry.record, "info", blocks.record);
    return sum;
}

}  // namespace

TrashSnapshot listTrashBins(const QStringList& bins) {
    const QStringList real = trashBinPaths();
    QStringList targets;
    for (const QString& b : bins)
        if ((real.contains(b) || isTrashBinPath(b)) && !targets.contains(b)) targets << b;
    std::sort(targets.begin(), targets.end());

    TrashSnapshot out;
    for (const QString& path : std::as_const(targets)) {
        platform::TrashListing listing = platform::listTrashFolder(path);
        if (!real.contains(path)) {
            // A trash folder's place that holds none now: one that is not there holds
            // nothing, one that is there but cannot be opened as one (unreadable, not the
            // user's own, a link) is listed with why, and with nothing to empty.
            if (!listing.error || listing.error->posixCode == ENOENT) continue;
            listing.entries.clear();
        }
        TrashBinContents bin{path, std::move(listing.entries), 0, listing.error};
        out.complete = out.complete && !bin.error;
        for (const platform::TrashEntry& entry : std::as_const(bin.entries))
            if (!entry.item.isEmpty()) out.items += 1;
        out.bins << std::move(bin);
    }
    return out;
}

TrashSnapshot takeTrashSnapshot(const QStringList& bins, std::stop_token stop) {
    TrashSnapshot out = listTrashBins(bins);
    for (TrashBinContents& bin : out.bins) {
        for (const platform::TrashEntry& entry : std::as_const(bin.entries)) {
            const DiskMeasurement m = measureTrashEntry(bin.path, entry, stop);
            bin.kb = addSizes(bin.kb, m.kb);
            out.complete = out.complete && m.complete;
        }
        out.kb = addSizes(out.kb, bin.kb);
    }
    return out;
}

EmptiedEntries emptyTrashEntries(const TrashBinContents& bin, const QList<QByteArray>& keeping,
                                 const platform::RemovalErrorHandler& onError, std::stop_token stop) {
    EmptiedEntries out;
    DiskMeasurement before;
    std::optional<qint64> removedItem;  // what went of a folder counted as it was removed
    platform::TrashEntryWatch watch;
    watch.before = [&](const platform::TrashEntry& entry, const platform::CheckedBlocks& blocks) {
        removedItem.reset();
        before = measureCheckedEntry(bin.path, entry, blocks, stop);
    };
    watch.removedItem = [&](qint64 blocks) { removedItem = blocks; };
    watch.after = [&](const platform::TrashEntry& entry, bool whole) {
        if (removedItem) {
            // The folder counted as it went, its record (all `before` holds) when that went too.
            out.kb = addSizes(out.kb, addSizes(platform::kbOfBlocks(*removedItem), whole ? before.kb : 0));
            return;
        }
        // What stayed of an entry that did not go whole is measured where it lies.
        const DiskMeasurement after = whole ? DiskMeasurement{0, true} : measureTrashEntry(bin.path, entry, stop);
        if (before.complete && after.complete) {
            out.kb = addSizes(out.kb, std::max<qint64>(0, before.kb - after.kb));
        } else {
            const QString line = shownEntry(bin.path, entry);
            if (!out.unmeasured.contains(line)) out.unmeasured << line;
        }
    };
    const auto openError = platform::removeTrashEntries(bin.path, bin.entries, keeping, watch, onError, stop);
    if (openError)
        onError(*openError, bin.path);
    else if (bin.error)
        onError(*bin.error, bin.error->path.isEmpty() ? bin.path : bin.error->path);
    return out;
}

}  // namespace vantrel
