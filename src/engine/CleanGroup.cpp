#include "engine/CleanGroup.h"

#include "core/Home.h"
#include "core/Nesting.h"
#include "core/Tr.h"
#include "storage/TrashBinPaths.h"
#include "engine/Item.h"
#include "engine/Rule.h"
#include "engine/TempFolders.h"

namespace vantrel {

const QList<CleanGroup>& allCleanGroups() {
    static const QList<CleanGroup> groups = {CleanGroup::cache, CleanGroup::dev, CleanGroup::logs,
                                             CleanGroup::mail,  CleanGroup::tmp, CleanGroup::trash};
    return groups;
}

std::optional<CleanGroup> cleanGroupFromRaw(int raw) {
    if (raw < 0 || raw > 5) return std::nullopt;
    return static_cast<CleanGroup>(raw);
}

QString cleanGroupTitle(CleanGroup group) {
    switch (group) {
    case CleanGroup::cache: return Vantrel::tr("Bộ nhớ đệm người dùng & ứng dụng");
    case CleanGroup::dev: return Vantrel::tr("Dữ liệu lập trình viên & Nhà phát triển");
    case CleanGroup::logs: return Vantrel::tr("Nhật ký hệ thống & Báo cáo lỗi");
    case CleanGroup::mail: return Vantrel::tr("Tệp đính kèm Mail");
    case CleanGroup::tmp: return Vantrel::tr("Build Xcode trong /private/tmp");
    case CleanGroup::trash: return Vantrel::tr("Thùng rác");
    }
    return {};
}

QString cleanGroupBadge(CleanGroup group) {
    switch (group) {
    case CleanGroup::cache: return Vantrel::tr("Có thể tạo lại");
    case CleanGroup::dev: return Vantrel::tr("MÔI TRƯỜNG LẬP TRÌNH");
    case CleanGroup::logs: return Vantrel::tr("CHẨN ĐOÁN");
    case CleanGroup::mail: return Vantrel::tr("TẢI LẠI ĐƯỢC");
    case CleanGroup::tmp: return Vantrel::tr("NẰM NGOÀI THƯ MỤC HOME (~)");
    case CleanGroup::trash: return Vantrel::tr("TÙY CHỌN CẦN TRỌNG");
    }
    return {};
}

CleanGroup cleanGroupOf(const QString& foundPath) {
    // A row's Linux place belongs where the row's own path does.
    const QString path = tableFormOf(foundPath);
    // Searched for in every finding's path each time a page shows its figures: kept as
    // UTF-16 texts, which are searched faster than Latin-1 ones.
    static const QString mail = QStringLiteral("/Mail Downloads"), logs = QStringLiteral("/Library/Logs");
    static const QString devMarkers[] = {
        QStringLiteral("Developer"),   QStringLiteral(".npm"),      QStringLiteral(".gradle"),
        QStringLiteral(".pub-cache"),  QStringLiteral("CocoaPods"), QStringLiteral("Yarn"),
        QStringLiteral("ReactNative"), QStringLiteral("sentry"),    QStringLiteral("dotslash"),
        QStringLiteral("Homebrew"),    QStringLiteral("/.cache/"),  QStringLiteral("Godot")};
    if (inTrashGroup(path)) return CleanGroup::trash;
    if (path.contains(mail)) return CleanGroup::mail;
    // The shared temporary folder, as named or with links resolved (/private/tmp where
    // that exists). Temporary folders lie outside the home folder, so a home folder that
    // itself sits in the temporary folder does not make its findings temporary; a path in
    // the home folder is not looked at further (resolving the folder costs a system call).
    if (!isInside(path, home())) {
        const bool inTmp = isInside(path, sharedTmpShortForm()) || isInside(path, QStringLiteral("/private/tmp")) ||
                           isInside(path, sharedTmpFolder());
        if (inTmp) return CleanGroup::tmp;
    }
    if (path.contains(logs)) return CleanGroup::logs;
    for (const QString& m : devMarkers)
        if (path.contains(m)) return CleanGroup::dev;
    // Inside the shared cache folder, whose table form is the shared application cache
    // row's: what lies below it is a tool's cache, as the marker says of the path found.
    static const QString inSharedCache = QStringLiteral("/.cache/");
    if (foundPath.contains(inSharedCache)) return CleanGroup::dev;
    return CleanGroup::cache;
}

bool inTrashGroup(const QString& path) {
    static const QString trash = QStringLiteral("/.Trash"), trashes = QStringLiteral("/.Trashes/");
    return path.endsWith(trash) || path.contains(trashes) || isTrashBinPath(path);
}

}  // namespace vantrel
