#include "apps/AppKindTexts.h"

#include "apps/AppsVM.h"
#include "apps/PackageNames.h"
#include "core/Tr.h"

namespace vantrel {

QString appKindName(AppKind kind) {
    switch (kind) {
    case AppKind::appImage: return QStringLiteral("AppImage");
    case AppKind::folder: return Vantrel::tr("Thư mục");
    case AppKind::flatpak: return QStringLiteral("Flatpak");
    case AppKind::package: return Vantrel::tr("Gói");
    case AppKind::snap: return QStringLiteral("Snap");
    case AppKind::other: break;
    }
    return {};
}

QString appKindDetail(const AppInfo& app) {
    if (!validPackageName(app)) return AppsVM::invalidNameText(app);
    switch (app.kind) {
    case AppKind::appImage: return Vantrel::tr("Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.");
    case AppKind::folder: return Vantrel::tr("Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.");
    case AppKind::flatpak: return Vantrel::tr("Flatpak %1: gỡ bằng Flatpak (không qua Thùng rác).").arg(app.package);
    case AppKind::package:
        return Vantrel::tr("Gói %1 của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: %2")
            .arg(app.package, AppsVM::removalCommand(app));
    case AppKind::snap:
        return Vantrel::tr("Snap %1: Vantrel không tự gỡ. Lệnh gỡ: %2").arg(app.package, AppsVM::removalCommand(app));
    case AppKind::other: break;
    }
    return Vantrel::tr("Không rõ cách cài: Vantrel không gỡ ứng dụng này.");
}

}  // namespace vantrel
