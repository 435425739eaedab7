#include "engine/CleanGroup.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "engine/DiskProbes.h"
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
    case CleanGroup::tmp: return QStringLiteral("Build Xcode trong /private/tmp");  // shown as it stands
    case CleanGroup::trash: return Vantrel::tr("Thùng rác");
    }
    return {};
}

QString cleanGroupBadge(CleanGroup group) {
    switch (group) {
    case CleanGroup::cache: return Vantrel::tr("Có thể tạo lại");
    case CleanGroup::dev: return QStringLiteral("DEV ENVIRONMENTS");  // shown as it stands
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
    if (path.endsWith(QLatin1String("/.Trash"))) return CleanGroup::trash;
    if (path.contains(QLatin1String("/.Trashes/"))) return CleanGroup::trash;
    if (isTrashBinPath(path)) return CleanGroup::trash;
    if (path.contains(QLatin1String("/Mail Downloads"))) return CleanGroup::mail;
    // The shared temporary folder, as named or with links resolved (/private/tmp where
    // that exists). Temporary folders lie outside the home folder, so a home folder that
    // itself sits in the temporary folder does not make its findings temporary.
    const bool inTmp = path.startsWith(sharedTmpShortForm() + QLatin1Char('/')) ||
                       path.startsWith(QLatin1String("/private/tmp/")) ||
                       path.startsWith(sharedTmpFolder() + QLatin1Char('/'));
    if (inTmp && !path.startsWith(home() + QLatin1Char('/'))) return CleanGroup::tmp;
    if (path.contains(QLatin1String("/Library/Logs"))) return CleanGroup::logs;
    static const char* const devMarkers[] = {"Developer",   ".npm",   ".gradle",  ".pub-cache", "CocoaPods", "Yarn",
                                             "ReactNative", "sentry", "dotslash", "Homebrew",   "/.cache/",  "Godot"};
    for (const char* m : devMarkers)
        if (path.contains(QLatin1String(m))) return CleanGroup::dev;
    return CleanGroup::cache;
}

}  // namespace vantrel
