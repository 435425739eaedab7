#include "storage/DeleteFailure.h"

#include "storage/FullDiskAccess.h"
#include "storage/CleanResult.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/files/FileFacts.h"
#include "platform/files/FolderWalk.h"

#include <QFileInfo>
#include <cerrno>
#include <optional>

namespace vantrel {

namespace {

// The walk below the failed path looks at no more entries than this.
constexpr int walkLimit = 20000;

// Why a folder may stop the current user: read-only for its owner, or owned by someone
// else. Files, links and paths that cannot be examined say nothing.
std::optional<QString> folderReason(const QString& path) {
    const auto facts = platform::factsOf(path);
    if (!facts || !facts->isDirectory()) return std::nullopt;
    if (facts->ownerId == platform::currentUserId()) {
        if (facts->ownerMayWrite()) return std::nullopt;
        return Vantrel::tr("chỉ đọc (quyền %1)").arg(QString::number(facts->permissions & 0777, 8));
    }
    QString owner = platform::userName(facts->ownerId);
    if (owner.isEmpty()) owner = QString::number(facts->ownerId);
    return Vantrel::tr("thuộc %1, không phải tài khoản của bạn").arg(owner);
}

// The first folder below `root` with a reason, looked for depth first without following
// links, parents before their contents, among at most `walkLimit` entries; folders that
// cannot be opened are passed over.
std::optional<std::pair<QString, QString>> reasonBelow(const QString& root) {
    std::optional<std::pair<QString, QString>> found;
    platform::findFolderBelow(root, walkLimit, [&](const QString& folder) {
        if (auto why = folderReason(folder)) found = std::make_pair(folder, *why);
        return found.has_value();
    });
    return found;
}

QString parentOf(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return QFileInfo(p).path();
}

QString line(const QString& path, const QString& reason) { return displayPath(path) + QStringLiteral(" — ") + reason; }

}  // namespace

QString deleteFailure(const platform::FileError& error, const QString& path) {
    const QString named = error.path.isEmpty() ? path : error.path;
    // A walk never enters another mount (a bind mount included), and a mount point cannot be
    // moved to the Trash: the path is what was left whole.
    if (error.posixCode == EXDEV)
        return line(named, Vantrel::tr("thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung"));
    if (error.posixCode != EACCES && error.posixCode != EPERM) return line(named, error.description);

    for (const QString& candidate : {parentOf(named), named})
        if (auto why = folderReason(candidate)) return line(candidate, *why);
    if (auto below = reasonBelow(named)) return line(below->first, below->second);

    if (platform::isImmutable(named)) return line(named, Vantrel::tr("tệp bị khoá (immutable)"));
    return line(named, fdaNote());
}

}  // namespace vantrel
