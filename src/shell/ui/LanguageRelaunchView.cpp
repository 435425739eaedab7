#include "shell/ui/LanguageRelaunchView.h"

#include "core/Tr.h"
#include "kit/ConfirmAlert.h"
#include "shell/LanguageState.h"
#include "shell/ui/InfoAlertView.h"

namespace vantrel {

void offerLanguageRelaunch() {
    if (!languageRelaunchBusy()) {
        if (confirmAlert(Vantrel::tr("Khởi động lại Vantrel để đổi ngôn ngữ?"), QString(), Vantrel::tr("Khởi động lại"),
                         false))
            relaunchApp();
        return;
    }
    informAlert(Vantrel::tr("Ngôn ngữ sẽ áp dụng khi mở lại app"),
                Vantrel::tr("Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel."));
}

}  // namespace vantrel
