/*
 * Chooses the wording and the button state that follow from how an application was installed. The
 * functions must agree with each other: AppImages and folders go to the Trash, Flatpaks are
 * removed by Flatpak, packages and snaps only get a command for the user to run, and the rest is
 * left alone. The switches have no default label, so a compiler can warn about a kind added later;
 * the return after each switch serves the kinds that break out of it.
 */
#include "apps/AppKindTexts.h"

#include "apps/AppsVM.h"
#include "apps/PackageNames.h"
#include "core/Format.h"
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
    // Comes before the switch because the texts below insert the package name and the removal
    // command, and that command is empty for an invalid name.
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

QString appAdvice(const AppInfo& app) {
    switch (app.kind) {
    case AppKind::appImage:
    case AppKind::folder: return Vantrel::tr("CÂN NHẮC · VÀO THÙNG RÁC");
    case AppKind::flatpak: return Vantrel::tr("CÂN NHẮC · GỠ BẰNG FLATPAK");
    case AppKind::package:
    case AppKind::snap: return Vantrel::tr("GỠ BẰNG TRÌNH QUẢN LÝ GÓI");
    case AppKind::other: break;
    }
    return Vantrel::tr("KHÔNG GỠ ĐƯỢC");
}

QString uninstallSummary(const AppInfo& app, qint64 selectedKB) {
    switch (app.kind) {
    case AppKind::appImage:
    case AppKind::folder:
        // With 2,048 KB of chosen files and an application of 10,240 KB, fmt receives 12,288.
        return Vantrel::tr("Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~%1").arg(fmt(selectedKB + app.kb));
    case AppKind::flatpak:
        return Vantrel::tr("Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~%1").arg(fmt(selectedKB + app.kb));
    case AppKind::package:
    case AppKind::snap:
        // The package's own size stays out of the figure, since the button does not remove it.
        return Vantrel::tr("Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~%1); gói gỡ bằng lệnh ở trên.")
            .arg(fmt(selectedKB));
    case AppKind::other: break;
    }
    return {};
}

bool uninstallHasWork(const AppInfo& app, qsizetype selectedRelated) {
    // With no related file chosen, a snap gives false while an AppImage still gives true.
    if (app.kind == AppKind::package || app.kind == AppKind::snap) return selectedRelated > 0;
    return app.kind != AppKind::other;
}

}  // namespace vantrel
