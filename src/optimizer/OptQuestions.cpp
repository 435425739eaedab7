/*
 * Builds the texts of the confirmation questions and changes nothing itself. toggleQuestion takes
 * its direction from the service's current state, its advice from the service's rule and its
 * command from serviceSwitch; removeLoginQuestion needs only the item's name.
 */
#include "optimizer/OptQuestions.h"

#include "core/Tr.h"
#include "optimizer/ServiceRules.h"
#include "optimizer/ServiceSwitch.h"

namespace vantrel {

ConfirmQuestion toggleQuestion(const Service& service) {
    const bool turningOff = service.enabled();
    const QString advice = serviceRule(service.ruleKey()).why;
    QString systemPart;
    const std::optional<ServiceSwitch> change = serviceSwitch(service);
    // A user service, or one without a switch, leaves this part empty; testing change here also
    // makes reading its script valid.
    if (service.domain != ServiceDomain::user && change)
        systemPart = Vantrel::tr("\n\nDịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật "
                                 "khẩu).\nLệnh sẽ chạy:\n") +
                     change->script;
    ConfirmQuestion q;
    if (turningOff) {
        q.title = Vantrel::tr("Tắt %1?").arg(service.label);
        q.message = advice +
                    Vantrel::tr("\nDịch vụ sẽ dừng ngay và không tự chạy khi đăng nhập; bật lại được bất cứ lúc nào.") +
                    systemPart;
        q.confirmText = Vantrel::tr("Tắt");
        // Only switching off is marked destructive; switching on also omits the sentence about
        // stopping at once.
        q.destructive = true;
    } else {
        q.title = Vantrel::tr("Bật lại %1?").arg(service.label);
        q.message = advice + systemPart;
        q.confirmText = Vantrel::tr("Bật");
        q.destructive = false;
    }
    return q;
}

ConfirmQuestion removeLoginQuestion(const LoginItem& item) {
    ConfirmQuestion q;
    q.title = Vantrel::tr("Gỡ %1 khỏi Login Items?").arg(item.name);
    q.message = Vantrel::tr("App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.");
    q.confirmText = Vantrel::tr("Gỡ");
    q.destructive = true;
    return q;
}

}  // namespace vantrel
