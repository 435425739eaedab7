/*
 * Builds one of two questions from whole translated sentences; the name goes in after the
 * translation, so the text looked up is the same for every application.
 */
#include "processes/QuitQuestion.h"

#include "core/Tr.h"

namespace vantrel {

ConfirmQuestion quitQuestion(const QString& name, bool force) {
    if (force)
        return ConfirmQuestion{
            .title = Vantrel::tr("Buộc thoát %1?").arg(name),
            .message = Vantrel::tr("Buộc thoát ngay — dữ liệu chưa lưu sẽ mất."),
            .confirmText = Vantrel::tr("Buộc thoát"),
            .destructive = true,
        };
    // Destructive here too: askToQuit falls back to SIGTERM when no window can be asked.
    return ConfirmQuestion{
        .title = Vantrel::tr("Thoát %1?").arg(name),
        .message = Vantrel::tr("App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu)."),
        .confirmText = Vantrel::tr("Thoát"),
        .destructive = true,
    };
}

}  // namespace vantrel
