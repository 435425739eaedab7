#include "engine/MapListing.h"

#include "engine/DiskProbes.h"
#include "platform/ParallelFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <algorithm>
#include <dirent.h>

namespace vantrel {

namespace {

// Every entry name of the folder, hidden ones included; nothing when it cannot be read.
bool listNames(const QString& path, QStringList& names) {
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir) return false;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray n(e->d_name);
        if (n == "." || n == "..") continue;
        names << QFile::decodeName(n);
    }
    ::closedir(dir);
    return true;
}

QString join(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

}  // namespace

MapListing listFolder(const QString& path) {
    MapListing out;
    QStringList names;
    if (!listNames(path, names)) {
        out.readIssue = true;
        return out;
    }
    QMutex lock;
    platform::parallelFor(static_cast<int>(names.size()), [&](int i) {
        const QString child = join(path, names[i]);
        const bool isDir = QFileInfo(child).isDir();
        const DiskMeasurement m = measureDisk(child);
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
    std::stable_sort(out.entries.begin(), out.entries.end(), [](const Entry& a, const Entry& b) { return a.kb > b.kb; });
    return out;
}

}  // namespace vantrel
