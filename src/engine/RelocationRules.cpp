#include "engine/RelocationRules.h"

#include "core/Home.h"
#include "core/Nesting.h"
#include "core/Tr.h"
#include "storage/VolumeProbes.h"
#include "engine/Rule.h"
#include "platform/files/DriveFacts.h"
#include "platform/files/FileFacts.h"
#include "platform/files/StoredFile.h"
#include "platform/system/VolumeCapacity.h"
#include "platform/system/Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <limits>

namespace vantrel {

namespace {

// The path with links resolved where it exists, for comparing two places on disk.
QString resolved(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

}  // namespace

QStringList userDirsIn(const QByteArray& userDirsFile, const QString& home) {
    QStringList out;
    for (QByteArray line : userDirsFile.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        const QByteArray key = line.left(eq).trimmed();
        if (!key.startsWith("XDG_") || !key.endsWith("_DIR")) continue;
        QByteArray value = line.mid(eq + 1).trimmed();
        if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"')) continue;
        value = value.mid(1, value.size() - 2);
        QString dir;
        if (value.startsWith("$HOME/"))
            dir = home + QLatin1Char('/') + QFile::decodeName(value.mid(6));
        else if (value.startsWith('/'))
            dir = QFile::decodeName(value);
        else
            continue;
        dir = QDir::cleanPath(dir);
        if (dir != QDir::cleanPath(home) && !out.contains(dir)) out << dir;
    }
    return out;
}

QStringList protectedHomeFolders() {
    QStringList out;
    for (const char* name : {"Library", "Desktop", "Documents", "Downloads", "Pictures", "Movies", "Music",
                             "Applications", "Public", ".Trash", ".local", ".cache", ".config"})
        out << home() + QLatin1Char('/') + QLatin1String(name);
    // Read without waiting: a named pipe or a device at the name is never read, and
    // neither is a file too large to be the desktop's list of folders.
    const auto dirs = platform::readStoredFile(home() + QStringLiteral("/.config/user-dirs.dirs"), 1 << 20);
    if (dirs.state == platform::StoredRead::State::read)
        for (const QString& d : userDirsIn(dirs.data, home()))
            if (!out.contains(d)) out << d;
    return out;
}

namespace {

// The protected folders last read off the main thread, with the home folder they were
// read for.
struct KnownProtectedFolders {
    QMutex lock;
    QString home;
    std::optional<QStringList> folders;
};

KnownProtectedFolders& knownFolders() {
    static KnownProtectedFolders known;
    return known;
}

}  // namespace

void refreshProtectedHomeFolders() {
    const QString forHome = home();
    QStringList folders = protectedHomeFolders();
    KnownProtectedFolders& known = knownFolders();
    const QMutexLocker locked(&known.lock);
    known.home = forHome;
    known.folders = std::move(folders);
}

std::optional<QStringList> knownProtectedHomeFolders() {
    KnownProtectedFolders& known = knownFolders();
    const QMutexLocker locked(&known.lock);
    if (known.home != home()) return std::nullopt;
    return known.folders;
}

bool canRelocate(const QString& path, bool isDir) {
    const auto folders = knownProtectedHomeFolders();
    return isDir && folders && canRelocate(path, isDir, *folders);
}

bool canRelocate(const QString& path, bool isDir, const QStringList& protectedFolders) {
    if (!isDir) return false;
    if (!canBasket(path)) return false;
    if (!onHomeVolume(path)) return false;
    // Examined without following a link: a link is never relocated, and neither is
    // anything but a real folder, whatever the caller believed it to be.
    const auto facts = platform::factsOf(path);
    if (!facts || !facts->isDirectory()) return false;
    const QString clean = QDir::cleanPath(path);
    if (protectedFolders.contains(clean)) return false;
    return !isInside(clean, home() + QStringLiteral("/Library"));
}

bool acceptedFileSystem(const QString& type) {
    static const QStringList accepted{QStringLiteral("apfs"),  QStringLiteral("hfs"),  QStringLiteral("ext2"),
                                      QStringLiteral("ext3"),  QStringLiteral("ext4"), QStringLiteral("xfs"),
                                      QStringLiteral("btrfs"), QStringLiteral("f2fs")};
    return accepted.contains(type);
}

qint64 roomNeeded(qint64 kb) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    if (kb <= 0) return 0;
    if (kb > most / 1024 / 11) return most;
    return kb * 1024 * 11 / 10;
}

std::optional<QString> destinationRefusal(const QString& source, const QString& chosen, qint64 kb) {
    // A folder that holds a mounted file system cannot be copied whole to one drive, nor
    // moved aside under a backup name.
    if (!platform::mountFoldersInside(source).isEmpty())
        return Vantrel::tr("Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.");
    if (isAtOrInside(resolved(chosen), resolved(source)))
        return Vantrel::tr("Không thể chuyển thư mục vào bên trong chính nó.");
    if (onHomeVolume(chosen) || platform::onOneDisk(chosen, home()))
        return Vantrel::tr("Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.");
    const auto mount = platform::mountFactsOf(chosen);
    if (!mount) return Vantrel::tr("Không đọc được thông tin ổ đích.");
    if (!acceptedFileSystem(mount->type))
        return Vantrel::tr(
            "Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy cập và "
            "liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.");
    // Free space that cannot be read is as unverifiable as the write permission.
    const auto capacity = platform::volumeCapacity(chosen);
    const auto readOnly = platform::isReadOnlyFileSystem(chosen);
    if (!capacity || !readOnly || *readOnly)
        return Vantrel::tr("Không xác minh được quyền ghi hoặc dung lượng ổ đích.");
    if (!platform::mayWriteInto(chosen))
        return Vantrel::tr("Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.");
    if (capacity->available < roomNeeded(kb)) return Vantrel::tr("Ổ đích không đủ chỗ.");
    const QString target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
    if (platform::factsOf(target)) return Vantrel::tr("Đích đã có thư mục cùng tên; hãy chọn vị trí khác.");
    return std::nullopt;
}

bool isOwnBackupForm(const RelocationBackup& record) {
    const auto clean = [](const QString& p) { return p.startsWith(QLatin1Char('/')) && QDir::cleanPath(p) == p; };
    if (!clean(record.source) || !clean(record.backup) || record.source == QLatin1String("/")) return false;
    const QString prefix = record.source + QLatin1String(backupPrefix);
    if (!record.backup.startsWith(prefix)) return false;
    const QString id = record.backup.mid(prefix.size());
    return !id.isEmpty() && !id.contains(QLatin1Char('/'));
}

}  // namespace vantrel
