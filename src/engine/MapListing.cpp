#include "engine/MapListing.h"

#include "engine/DiskProbes.h"
#include "platform/DirListing.h"
#include "platform/NativeName.h"
#include "platform/ParallelFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <algorithm>

namespace vantrel {

namespace {

// Every entry name of the folder, hidden ones included; false when it cannot be opened.
// A listing that stops early keeps the names read. Only names whose text is exact are
// taken (NativeName.h): `skipped` is set when a name that does not round-trip was left
// out, since its text would measure, show and hand on a different file.
bool listNames(const QString& path, QStringList& names, bool& skipped) {
    const platform::FolderEntries entries = platform::folderEntries(path);
    if (!entries.opened) return false;
    for (const QByteArray& n : entries.names) {
        if (const auto name = platform::exactText(n))
            names << *name;
        else
            skipped = true;
    }
    return true;
}

QString join(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace

MapListing listFolder(const QString& path, std::stop_token stop) {
    MapListing out;
    QStringList names;
    if (!listNames(path, names, out.readIssue)) {
        out.readIssue = true;
        return out;
    }
    QMutex lock;
    platform::parallelFor(static_cast<int>(names.size()), [&](int i) {
        const QString child = join(path, names[i]);
        const bool isDir = QFileInfo(child).isDir();
        const DiskMeasurement m = measureDisk(child, stop);
        QMutexLocker locker(&lock);
        if (!m.complete) out.readIssue = true;
        if (m.kb < 1) return;
        Entry e;
        e.name = names[i];
        e.path = child;
        e.kb = m.kb;
        e.isDir = isDir;
        out.entries << e;
    });
    std::stable_sort(out.entries.begin(), out.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.kb > b.kb; });
    return out;
}

}  // namespace vantrel
