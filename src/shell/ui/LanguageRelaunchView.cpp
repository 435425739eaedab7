#include "shell/ui/LanguageRelaunchView.h"

#include "core/Questions.h"
#include "core/Tr.h"
#include "shell/LanguageState.h"

namespace vantrel {

namespace {

void informBusy(QObject* context) {
    Questions::informAlert(
        context, {Vantrel::tr("Ngôn ngữ sẽ áp dụng khi mở lại app"),
                  Vantrel::tr("Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.")});
}

}  // namespace

void offerLanguageRelaunch(QObject* context) {
    if (languageRelaunchBusy()) {
        informBusy(context);
        return;
    }
    const ConfirmQuestion question{Vantrel::tr("Khởi động lại Vantrel để đổi ngôn ngữ?"), QString(),
                                   Vantrel::tr("Khởi động lại"), false};
    // The answer comes only while `context` lives.
    Questions::confirm(context, question, [context](bool yes) {
        if (!yes) return;
        // Work that changes files may have started while the question was open.
        if (languageRelaunchBusy()) {
            informBusy(context);
            return;
        }
        relaunchApp();
    });
}

}  // namespace vantrel
