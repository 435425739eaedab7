#include "engine/TempFolders.h"

#include "core/Tr.h"
#include "storage/MeasureDisk.h"
#include "engine/OpenFiles.h"
#include "platform/files/DirListing.h"
#include "platform/files/FileFacts.h"
#include "platform/files/NativeName.h"
#include "platform/tasks/ParallelFor.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace vantrel {

namespace {

// The path with its links resolved; the path unchanged when it cannot be resolved.
QString realPathOr(const QString& path) { return platform::realPath(path).value_or(path); }

struct Measured {
    QString path;
    qint64 kb = 0;
};

}  // namespace

QString sharedTmpFolder() { return realPathOr(sharedTmpShortForm()); }

QString sharedTmpShortForm() { return QDir::cleanPath(platform::tmpRoot()); }

bool isDerivedData(const QString& path) {
    // Each test stops as soon as the answer is known; files and folders both count.
    const auto exists = [&](const char* name) { return QFileInfo::exists(path + QLatin1String(name)); };
    return exists("/info.plist") && exists("/Build") && (exists("/ModuleCache.noindex") || exists("/Index.noindex"));
}

bool isUserTmpPath(const QString& path) {
    const QString resolved = realPathOr(path);
    const int slash = resolved.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return false;
    const QString parent = slash == 0 ? QStringLiteral("/") : resolved.left(slash);
    if (parent != sharedTmpFolder()) return false;
    const QString name = resolved.mid(slash + 1);
    if (name.isEmpty() || name.startsWith(QLatin1String("claude-")) || name.startsWith(QLatin1Char('.'))) return false;
    // The entry itself, never what a link in it points to.
    const auto facts = platform::factsOf(resolved);
    return facts && facts->ownerId == platform::currentUserId();
}

QList<Item> userTmpItems(qint64 minKB, std::stop_token stop, const BlockersFound& found) {
    const QString tmp = sharedTmpFolder();
    // Only names whose text is exact (NativeName.h): the text of one that does not
    // round-trip would measure, list and later remove a different folder.
    QStringList candidates;
    for (const QByteArray& raw : platform::folderEntries(tmp).names) {
        const auto name = platform::exactText(raw);
        if (!name) continue;
        const QString path = tmp + QLatin1Char('/') + *name;
        if (isUserTmpPath(path)) candidates << path;
    }

    // One measurement per folder, in parallel; the list fills in the order the measurements finish.
    QMutex lock;
    QList<Measured> measured;
    platform::parallelFor(static_cast<int>(candidates.size()), [&](int i) {
        const DiskMeasurement m = measureDisk(candidates[i], stop, found);
        QMutexLocker locker(&lock);
        measured.append({candidates[i], m.kb});
    });

    QList<Measured> kept;
    for (const Measured& m : std::as_const(measured))
        if (m.kb >= minKB) kept << m;
    // The snapshot runs two tools over every process of the machine: only when needed.
    if (kept.isEmpty()) return {};
    const OpenFileSnapshot snapshot = openFileSnapshot(stop);

    QList<Item> items;
    for (const Measured& m : std::as_const(kept)) {
        Item it;
        it.path = m.path;
        it.kb = m.kb;
        it.inUse = dirInUse(m.path, snapshot);
        const bool derived = isDerivedData(m.path);
        it.level = derived ? Level::safe : Level::caution;
        it.why = derived ? Vantrel::tr("Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.")
                         : Vantrel::tr(
                               "Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ "
                               "chuyển vào Thùng rác.");
        if (it.inUse)
            it.why += Vantrel::tr(" Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.");
        items << it;
    }
    return items;
}

}  // namespace vantrel
