#include "engine/BigFileSearch.h"

#include "core/Home.h"
#include "storage/TrashBinPaths.h"
#include "platform/files/DiskUsage.h"
#include "platform/files/NativeName.h"

#include <QFile>
#include <QMutex>
#include <algorithm>
#include <utility>

namespace vantrel {

bool listedBefore(const BigFile& a, const BigFile& b) { return a.kb != b.kb ? a.kb > b.kb : a.path < b.path; }

BigFileSearch findBigFiles(int minMB, std::stop_token stop, const BigFilesFound& onFound,
                           std::chrono::milliseconds batchEvery) {
    BigFileSearch out;
    const QString& h = home();
    // The home folder is walked by every core with the disk-usage walker: regular files
    // only, no link followed, other file systems below it entered. The Library and the
    // trash folders (the home trash, and a volume's trash should one lie under the home
    // folder) are not entered: a file in the Trash is not one to trash.
    platform::UsageRequest request;
    request.root.path = QFile::encodeName(h);
    request.crossFileSystems = true;
    for (const QString& skipped : QStringList{h + QStringLiteral("/Library")} + trashBinPaths())
        request.skipFolders << QFile::encodeName(skipped);
    // A file is sized by the space it occupies, as every other figure is: a sparse file
    // counts what it holds, not its length.
    request.filesAbove = static_cast<qint64>(minMB) * 1'000'000;
    QMutex lock;
    // The files met since the last batch was handed on, and when that was.
    QList<BigFile> batch;
    auto lastBatch = std::chrono::steady_clock::now();
    request.fileFound = [&](const platform::FoundFile& found) {
        // Only a path whose text names exactly the file found is listed (NativeName.h).
        const auto path = platform::exactText(found.path);
        QMutexLocker locked(&lock);
        if (!path) {
            out.skippedNames += 1;
            return;
        }
        BigFile f;
        f.path = *path;
        f.kb = found.allocated / 1024;
        f.opened = QDateTime::fromSecsSinceEpoch(found.accessedSecs, Qt::UTC);
        out.files << f;
        if (!onFound) return;
        batch << f;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastBatch < batchEvery) return;
        lastBatch = now;
        onFound(std::exchange(batch, {}));
    };
    const platform::UsageResult walked = platform::measureUsageDirect(request, stop);
    out.started = true;
    // Something may be missing when a folder could not be read or the walk was stopped.
    out.exitStatus = walked.root.usage.complete ? 0 : 1;
    // Largest first; the walk's threads meet files in no fixed order, so equal sizes go by
    // path to give the same list every time.
    std::sort(out.files.begin(), out.files.end(), listedBefore);
    return out;
}

}  // namespace vantrel
