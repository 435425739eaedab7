/*
 * Decides whether a folder may be moved to a chosen place on another drive. destinationRefusal()
 * runs its checks in order and returns the first reason against the move as text for the user; an
 * empty result means the place is accepted. The other functions serve it by resolving paths,
 * judging the file system type and working out the room needed.
 */
#include "cleanup/RelocationDestination.h"

#include "core/Home.h"
#include "core/Nesting.h"
#include "core/Tr.h"
#include "platform/files/DriveFacts.h"
#include "platform/files/FileFacts.h"
#include "platform/system/VolumeCapacity.h"
#include "platform/system/Volumes.h"
#include "storage/VolumeProbes.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <limits>

namespace vantrel {

namespace {

// The path with links resolved where it exists, for comparing two places on disk.
QString resolved(const QString& path) {
    // canonicalFilePath() is empty for a path that does not exist; the fallback then tidies the
    // text and follows no links.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

}  // namespace

bool acceptedFileSystem(const QString& type) {
    // A list of what is accepted: a type not named here is refused, and the match is exact, upper
    // and lower case included.
    static const QStringList accepted{QStringLiteral("apfs"),  QStringLiteral("hfs"),  QStringLiteral("ext2"),
                                      QStringLiteral("ext3"),  QStringLiteral("ext4"), QStringLiteral("xfs"),
                                      QStringLiteral("btrfs"), QStringLiteral("f2fs")};
    return accepted.contains(type);
}

qint64 roomNeeded(qint64 kb) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    if (kb <= 0) return 0;
    // Tested by division before multiplying, since kb * 1024 * 11 could overflow. The largest
    // value returned instead is more than a drive can offer, so the move is refused for lack of
    // room.
    if (kb > most / 1024 / 11) return most;
    // Kilobytes to bytes plus a tenth to spare: 1000 KB gives 1,126,400 bytes instead of
    // 1,024,000. Multiplying by 11 before dividing by 10 keeps it in whole numbers.
    return kb * 1024 * 11 / 10;
}

std::optional<QString> destinationRefusal(const QString& source, const QString& chosen, qint64 kb) {
    // A folder that holds a mounted file system cannot be copied whole to one drive, nor
    // moved aside under a backup name.
    if (!platform::mountFoldersInside(source).isEmpty())
        return Vantrel::tr("Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.");
    // Both sides are resolved first, so a link that leads back into the source is caught as well.
    // For a source /a/b, both /a/b and /a/b/c are refused.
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
    // Three cases refuse here: unknown capacity, unknown write state, and a file system known to
    // be read-only. `*readOnly` is read only after the test that it has a value.
    if (!capacity || !readOnly || *readOnly)
        return Vantrel::tr("Không xác minh được quyền ghi hoặc dung lượng ổ đích.");
    if (!platform::mayWriteInto(chosen))
        return Vantrel::tr("Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.");
    if (capacity->available < roomNeeded(kb)) return Vantrel::tr("Ổ đích không đủ chỗ.");
    // The folder keeps its name: /data/Videos moved to /mnt/x would become /mnt/x/Videos, and
    // whatever is already found there refuses the move, so nothing is merged or overwritten.
    const QString target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
    if (platform::factsOf(target)) return Vantrel::tr("Đích đã có thư mục cùng tên; hãy chọn vị trí khác.");
    return std::nullopt;
}

}  // namespace vantrel
