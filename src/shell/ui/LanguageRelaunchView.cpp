#include "shell/ui/LanguageRelaunchView.h"

#include "core/Questions.h"
#include "core/Tr.h"
#include "shell/LanguageState.h"
#include "shell/ui/InfoAlertView.h"

namespace vantrel {

namespace {

void informBusy() {
    informAlert(Vantrel::tr("Ngôn ngữ sẽ áp dụng khi mở lại app"),
                Vantrel::tr("Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel."));
}

}  // namespace

void offerLanguageRelaunch(QObject* context) {
    if (languageRelaunchBusy()) {
        informBusy();
        return;
    }
    const ConfirmQuestion question{Vantrel::tr("Khởi động lại Vantrel để đổi ngôn ngữ?"), QString(),
                                   Vantrel::tr("Khởi động lại"), false};
    Questions::confirm(context, question, [](bool yes) {
        if (!yes) return;
        // Work that changes files may have started while the question was open.
        if (languageRelaunchBusy()) {
            informBusy();
            return;
        }
        relaunchApp();
    });
}

}  // namespace vantrel
