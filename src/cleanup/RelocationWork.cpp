#include "cleanup/RelocationWork.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/files/DriveFacts.h"
#include "platform/files/RemoveTree.h"
#include "platform/files/Rename.h"
#include "platform/files/Trash.h"
#include "platform/files/TreeCompare.h"
#include "platform/files/TreeCopy.h"
#include "platform/system/VolumeCapacity.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vantrel {

namespace {

QString copyFailed() { return Vantrel::tr("Sao chép thất bại; bản gốc chưa thay đổi."); }
QString copyStopped(const QString& incoming) {
    return Vantrel::tr("Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.")
        .arg(displayPath(incoming));
}
QString copyDiffers() {
    return Vantrel::tr("Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.");
}
QString holdsSpecialFile(const QString& path) {
    return Vantrel::tr("Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “%1”. Bản gốc được giữ nguyên.")
        .arg(displayPath(path));
}
QString backupCopyChanged() {
    return Vantrel::tr("Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.");
}

QString unreadable(const platform::FileError& e) {
    return Vantrel::tr("Không đọc được “%1”: %2.").arg(displayPath(e.path), e.description);
}

QString notMoved(const platform::FileError& e) {
    return Vantrel::tr("Không chuyển được “%1”: %2.").arg(displayPath(e.path), e.description);
}

// Compares two trees, telling `status` first `text`, then the share compared so far in
// `progress` (the same text with the percentage as %1). Nothing when they match; else the
// failure's text, `differs` for a difference, or with `namesSpecial` the text that names a
// pipe or socket of the first tree, which no copy can carry.
std::optional<QString> verify(const QString& first, const QString& second, qint64 kb, std::stop_token stop,
                              const StatusReport& status, const QString& text, const QString& progress,
                              const QString& differs, bool namesSpecial = false) {
    status(text);
    const qint64 total = std::max<qint64>(1, kb) * 1024;
    const auto result = platform::compareTrees(first, second, std::move(stop), [&](qint64 bytes) {
        status(progress.arg(std::min<qint64>(99, bytes * 100 / total)));
    });
    if (result.error) return unreadable(*result.error);
    if (!result.matches && namesSpecial && result.specialFile) return holdsSpecialFile(*result.specialFile);
    if (!result.matches) return differs;
    return std::nullopt;
}

// Removes the incoming folder and what it holds, ignoring every failure: only the copy is
// there. A link or anything but a folder at its name is left alone. Returns `failure`, or,
// when a stop (the program's end) ended the removal between two entries and left the
// rest as it was, the text that says where that rest is.
QString withoutIncoming(const QString& incoming, const std::stop_token& stop, const QString& failure) {
    const auto opened =
        platform::removeContents(incoming, {}, [](const platform::FileError&, const QString&) {}, stop);
    if (!opened) QDir().rmdir(incoming);
    if (stop.stop_requested() && platform::factsOf(incoming)) return copyStopped(incoming);
    return failure;
}

}  // namespace

std::function<void()> copyProgress(const RelocationJob& job, const StatusReport& status) {
    // How far the copy has come, read from the space it has taken on the destination
    // volume so far: one statvfs per look, whatever the folder holds.
    const QString drive = QFileInfo(job.incoming).path();
    const auto before = platform::volumeCapacity(drive);
    if (!before) return {};
    const qint64 total = std::max<qint64>(1, job.kb) * 1024;
    const QString progress = Vantrel::tr("Đang sao chép sang ổ ngoài… %1 %");
    return [drive, startFree = before->available, total, progress, status, shown = -1]() mutable {
        const auto now = platform::volumeCapacity(drive);
        if (!now) return;
        const qint64 written = std::max<qint64>(0, startFree - now->available);
        const int share = written >= total ? 99 : static_cast<int>(std::min<qint64>(99, written * 100 / total));
        if (share == shown) return;
        shown = share;
        status(progress.arg(share));
    };
}

std::optional<QString> relocateFolder(const RelocationJob& job, std::stop_token stop, const StatusReport& status,
                                      const RelocationStepHook& hook) {
    const auto step = [&](RelocationStep s) {
        if (hook) hook(s);
    };

    // Copy into a folder that does not exist yet: the copy never merges into another.
    if (platform::factsOf(job.incoming)) return copyFailed();
    const std::function<void()> told = copyProgress(job, status);
    const auto copy = platform::copyTree(job.source, job.incoming, stop, [&told](qint64) {
        if (told) told();
    });
    step(RelocationStep::copied);
    // A name taken meanwhile is left alone: nothing of this copy is there.
    if (!copy.madeTarget) return copyFailed();
    if (copy.specialFile) return withoutIncoming(job.incoming, stop, holdsSpecialFile(*copy.specialFile));
    if (!copy.copied()) return withoutIncoming(job.incoming, stop, copyFailed());

    // Verify: the copy must hold what the source holds, byte for byte.
    if (auto failure = verify(job.source, job.incoming, job.kb, stop, status,
                              Vantrel::tr("Đang kiểm tra nội dung bản sao…"),
                              Vantrel::tr("Đang kiểm tra nội dung bản sao… %1 %"), copyDiffers(), true))
        return withoutIncoming(job.incoming, stop, *failure);

    // Move the copy to the target, the source to its backup, then link the source to the
    // target; each move refuses to replace anything.
    status(Vantrel::tr("Đang cập nhật liên kết và giữ backup…"));
    if (const auto e = platform::renameNoReplace(job.incoming, job.target))
        return withoutIncoming(job.incoming, stop, notMoved(*e));
    step(RelocationStep::placed);
    // From here the copy stays at the target whatever happens: the user decides about it.
    if (const auto e = platform::renameNoReplace(job.source, job.backup)) return notMoved(*e);
    step(RelocationStep::sourceKept);
    if (const auto linkError = platform::makeLink(job.target, job.source)) {
        if (const auto back = platform::renameNoReplace(job.backup, job.source))
            return Vantrel::tr(
                       "Không tạo được liên kết tại “%1” (%2) và không đưa được thư mục về chỗ cũ (%3). "
                       "Dữ liệu của bạn đang ở “%4”.")
                .arg(displayPath(job.source), linkError->description, back->description, displayPath(job.backup));
        return Vantrel::tr("Không tạo được liên kết tại “%1”: %2.")
            .arg(displayPath(job.source), linkError->description);
    }
    return std::nullopt;
}

std::optional<QString> cleanBackup(const RelocationBackup& record, std::stop_token stop, const StatusReport& status) {
    platform::FileError linkError;
    const auto link = platform::linkText(record.source, &linkError);
    if (!link)
        return Vantrel::tr("Không đọc được liên kết “%1”: %2.").arg(displayPath(record.source), linkError.description);
    if (*link != record.destination) return backupCopyChanged();
    if (auto failure = verify(record.backup, record.destination, record.kb, stop, status,
                              Vantrel::tr("Đang kiểm tra backup và bản sao…"),
                              Vantrel::tr("Đang kiểm tra backup và bản sao… %1 %"), backupCopyChanged()))
        return failure;
    // Only the backup folder itself moves: a link put in its place meanwhile is refused.
    const auto moved = platform::moveToTrash(
        record.backup, [](const QString&, const platform::FileFacts& facts) { return facts.isDirectory(); });
    if (moved.ok) return std::nullopt;
    if (moved.refused) return backupCopyChanged();
    return Vantrel::tr("Không chuyển được “%1” vào Thùng rác: %2.")
        .arg(displayPath(record.backup), moved.error.description);
}

}  // namespace vantrel
