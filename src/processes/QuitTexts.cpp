/*
 * Turns the outcome of a quit into a sentence for the user, in one wording for a plain report and
 * one for a caller that waits for the application to close. The waiting wording replaces only the
 * outcomes that leave the user something to wait for or to do, and hands the others to quitText.
 */
#include "processes/QuitTexts.h"

#include "core/Tr.h"

namespace vantrel {

QString quitText(QuitOutcome outcome, const QString& name) {
    switch (outcome) {
    case QuitOutcome::gone: return {};
    case QuitOutcome::windowsAsked: return Vantrel::tr("Đã gửi lệnh thoát tới %1").arg(name);
    case QuitOutcome::terminated:
        return Vantrel::tr("Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất.")
            .arg(name);
    case QuitOutcome::killed: return Vantrel::tr("Đã gửi lệnh buộc thoát tới %1").arg(name);
    // These two share the failure text below and are the same two that quitTextIsIssue reports.
    case QuitOutcome::refused:
    case QuitOutcome::failed: break;
    }
    return Vantrel::tr("Không thoát được %1").arg(name);
}

QString quitWaitText(QuitOutcome outcome, const QString& name) {
    switch (outcome) {
    case QuitOutcome::windowsAsked:
        return Vantrel::tr("Đang chờ %1 đóng. Nếu app hỏi lưu tài liệu, hãy hoàn tất trong app đó.").arg(name);
    case QuitOutcome::terminated:
        return Vantrel::tr(
                   "Đã yêu cầu %1 dừng; ứng dụng không thể hỏi lưu tài liệu nên dữ liệu chưa lưu có thể mất. "
                   "Đang chờ ứng dụng đóng…")
            .arg(name);
    case QuitOutcome::refused:
    case QuitOutcome::failed:
        return Vantrel::tr("Chưa yêu cầu ứng dụng thoát được. Hãy lưu tài liệu, thoát app rồi thử lại.");
    // No waiting text for these: `gone` ends as the empty string, `killed` as the plain report.
    case QuitOutcome::gone:
    case QuitOutcome::killed: break;
    }
    return quitText(outcome, name);
}

}  // namespace vantrel
