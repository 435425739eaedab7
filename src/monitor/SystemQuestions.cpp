#include "monitor/SystemQuestions.h"

#include "core/Tr.h"

namespace vantrel {

ConfirmQuestion quitAppQuestion(const QString& name) {
    return ConfirmQuestion{
        .title = Vantrel::tr("Thoát %1?").arg(name),
        .message = Vantrel::tr("App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu)."),
        .confirmText = Vantrel::tr("Thoát"),
        .destructive = true,
    };
}

ConfirmQuestion ejectQuestion(const QString& name) {
    return ConfirmQuestion{
        .title = Vantrel::tr("Tháo %1?").arg(name),
        .message = Vantrel::tr("Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ."),
        .confirmText = QStringLiteral("Eject"),
        .destructive = false,
    };
}

}  // namespace vantrel
