#include "engine/MapListing.h"

#include "storage/MeasureDisk.h"
#include "engine/RelocationRules.h"
#include "engine/Rule.h"
#include "platform/files/DirListing.h"
#include "platform/files/DiskUsage.h"
#include "platform/files/FileFacts.h"
#include "platform/files/NativeName.h"
#include "platform/tasks/Pacer.h"
#include "platform/tasks/ParallelFor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <optional>

namespace vantrel {

namespace {

QString join(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

void sortLargestFirst(QList<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.kb > b.kb; });
}

// The children found so far, shared by the walking threads.
struct Collected {
    QMutex lock;
    MapListing listing;
};

// The entry for one measured child, made outside the lock: a name that is not text
// exactly is left out (its text would measure, show and hand on a different file:
// NativeName.h) and marks the listing, as an incomplete measurement does; a child of 0 KB
// is not listed.
struct Child {
    std::optional<Entry> entry;
    bool issue = false;
};
Child childOf(const QString& folder, const QByteArray& name, const DiskMeasurement& m, bool isDir) {
    const auto text = platform::exactText(name);
    Child out;
    out.issue = !text || !m.complete;
    if (!text || m.kb < 1) return out;
    Entry e;
    e.name = *text;
    e.path = join(folder, *text);
    e.kb = m.kb;
    e.isDir = isDir;
    e.relocatable = isDir && canRelocate(e.path, isDir);
    e.basketable = canBasket(e.path);
    out.entry = std::move(e);
    return out;
}

// Whether the child changed the listing's entries.
bool add(Collected& c, Child child) {
    if (child.issue) c.listing.readIssue = true;
    if (!child.entry) return false;
    c.listing.entries << std::move(*child.entry);
    return true;
}

}  // namespace

MapListing listFolder(const QString& path, std::stop_token stop, const MapProgress& partial) {
    // The folders that may not be relocated, read here so that the rows built on the main
    // thread never read the desktop's configuration.
    refreshProtectedHomeFolders();
    const QByteArray native = QFile::encodeName(path);
    const QByteArray prefix = native.endsWith('/') ? native : native + '/';
    Collected c;
    QSet<QByteArray> measured;  // the children's paths the walk measured, as bytes
    const auto isFolder = [](const platform::MeasuredUsage& m) {
        // Links are followed here, as the map shows where a link leads.
        return m.isDirectory || (m.isLink && QFileInfo(QFile::decodeName(m.path)).isDir());
    };

    // One walk measures every child, unless the folder is reached through a link (the walk
    // never follows one): then each child is measured alone, through the link.
    const auto rootFacts = platform::factsOf(native);
    if (rootFacts && rootFacts->isDirectory()) {
        platform::UsageRequest request = usageRequest(native);
        request.eachChild = true;
        // The listing so far is sorted and handed on from the pacer's thread, so that the
        // walk goes on meanwhile: the first children soon, then at most every 0.2 s.
        std::optional<platform::Pacer> pacer;
        if (partial)
            pacer.emplace(std::chrono::milliseconds(100), std::chrono::milliseconds(200), [&] {
                MapListing soFar;
                {
                    QMutexLocker lock(&c.lock);
                    soFar = c.listing;
                }
                sortLargestFirst(soFar.entries);
                partial(soFar);
            });
        request.partDone = [&](const platform::MeasuredUsage& m) {
            Child child = childOf(path, m.path.mid(prefix.size()), fromUsage(m.usage), isFolder(m));
            bool changed = false;
            {
                QMutexLocker lock(&c.lock);
                changed = add(c, std::move(child));
            }
            if (changed && pacer) pacer->changed();
        };
        const platform::UsageResult walked = platform::measureUsage(request, stop);
        for (const platform::MeasuredUsage& m : walked.parts) measured.insert(m.path);
    }
    if (stop.stop_requested()) return {};
    // Listed after the walk, so that the walk's first children come without waiting for it.
    const platform::FolderEntries names = platform::folderEntries(path);
    if (!names.opened) return {{}, true};

    // Children the walk did not measure: those on another file system, those it could not
    // examine, and all of them when the folder itself is a link.
    QList<QByteArray> rest;
    for (const QByteArray& name : names.names)
        if (!measured.contains(prefix + name)) rest << name;
    platform::parallelFor(static_cast<int>(rest.size()), [&](int i) {
        const QString child = join(path, QFile::decodeName(rest[i]));
        if (!platform::exactText(rest[i])) {
            QMutexLocker lock(&c.lock);
            c.listing.readIssue = true;
            return;
        }
        const bool isDir = QFileInfo(child).isDir();
        Child measuredChild = childOf(path, rest[i], measureDisk(child, stop), isDir);
        QMutexLocker lock(&c.lock);
        add(c, std::move(measuredChild));
    });
    sortLargestFirst(c.listing.entries);
    return c.listing;
}

}  // namespace vantrel
