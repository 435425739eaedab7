/*
 * Builds the confirmation shown before a volume is ejected; the volume's name appears in the
 * title, and the button is not marked destructive.
 */
#include "monitor/SystemQuestions.h"

#include "core/Tr.h"

namespace vantrel {

ConfirmQuestion ejectQuestion(const QString& name) {
    return ConfirmQuestion{
        .title = Vantrel::tr("Tháo %1?").arg(name),
        .message = Vantrel::tr("Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ."),
        .confirmText = Vantrel::tr("Tháo"),
        .destructive = false,
    };
}

}  // namespace vantrel
