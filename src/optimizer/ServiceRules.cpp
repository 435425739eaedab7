#include "optimizer/ServiceRules.h"

#include "core/Tr.h"

namespace vantrel {

const QList<ServiceRule>& serviceRules() {
    static const QList<ServiceRule> rules = [] {
        const QString office = Vantrel::tr("Microsoft AutoUpdate; cập nhật tay trong Office được.");
        return QList<ServiceRule>{
            {QStringLiteral("com.openssh.ssh-agent"), Level::never, Vantrel::tr("SSH agent — git/ssh cần để dùng khoá.")},
            {QStringLiteral("microsoft.office.licensingV2.helper"), Level::never,
             Vantrel::tr("Kiểm tra bản quyền Office; tắt thì Office báo chưa kích hoạt.")},
            {QStringLiteral("com.github.facebook.watchman"), Level::safe,
             Vantrel::tr("Watchman theo dõi file cho React Native; công cụ tự bật lại khi cần.")},
            {QStringLiteral("com.samsung.portablessd.mon"), Level::safe,
             Vantrel::tr("Theo dõi ổ Samsung Portable SSD; không cần để ổ chạy.")},
            {QStringLiteral("com.srib.pssddaemon"), Level::safe,
             Vantrel::tr("Daemon phần mềm Samsung SSD; ổ vẫn chạy bình thường khi tắt.")},
            {QStringLiteral("GoogleUpdater"), Level::safe, Vantrel::tr("Tự cập nhật Google; Chrome vẫn tự cập nhật khi mở.")},
            {QStringLiteral("CorelUpdateHelperTask"), Level::safe, Vantrel::tr("Kiểm tra cập nhật Corel.")},
            {QStringLiteral("microsoft.update"), Level::safe, office},
            {QStringLiteral("microsoft.autoupdate"), Level::safe, office},
            {QStringLiteral("adobe.acc.installer"), Level::safe, Vantrel::tr("Trình cài/cập nhật Adobe Creative Cloud.")},
            {QStringLiteral("cloudflare.warp.updater"), Level::safe, Vantrel::tr("Tự cập nhật Cloudflare WARP.")},
            {QStringLiteral("anydesk.Helper"), Level::safe,
             Vantrel::tr("Cho phép truy cập không giám sát; tắt nếu không cần người khác điều khiển máy.")},
            {QStringLiteral("ZoomDaemon"), Level::safe, Vantrel::tr("Daemon cài/cập nhật Zoom; Zoom vẫn họp được.")},
            {QStringLiteral("CleanMyMac4"), Level::caution,
             Vantrel::tr("Thành phần CleanMyMac; tắt thì menu/giám sát của app ngừng.")},
            {QStringLiteral("SenseiHelper"), Level::caution,
             Vantrel::tr("Helper của Sensei (đọc cảm biến, tối ưu); app cần để chạy đủ tính năng.")},
            {QStringLiteral("bjango.istatmenus"), Level::caution,
             Vantrel::tr("iStat Menus; tắt thì số liệu thanh menu/quạt ngừng.")},
            {QStringLiteral("Rectangle-Pro-Launcher"), Level::caution,
             Vantrel::tr("Mở Rectangle Pro khi đăng nhập; tắt thì phải tự mở app.")},
            {QStringLiteral("evkeyhelper"), Level::caution,
             Vantrel::tr("Bộ gõ EVKey; tắt thì phải tự mở EVKey để gõ tiếng Việt.")},
            {QStringLiteral("adguard"), Level::caution, Vantrel::tr("AdGuard chặn quảng cáo/lọc mạng; tắt thì mất bảo vệ.")},
            {QStringLiteral("warp.daemon"), Level::caution,
             Vantrel::tr("Daemon VPN Cloudflare WARP; tắt thì WARP không kết nối.")},
        };
    }();
    return rules;
}

ServiceAdvice serviceRule(const QString& key) {
    const QString lower = key.toLower();
    for (const ServiceRule& rule : serviceRules())
        if (lower.contains(rule.match.toLower())) return {rule.level, rule.why, true};
    return {Level::caution, Vantrel::tr("Chưa phân loại — tra tên trước khi tắt."), false};
}

}  // namespace vantrel
