#include "kit/ConfirmAlert.h"

#include "core/Tr.h"
#include "kit/ConfirmSheet.h"

#include <QPointer>

namespace vantrel {

namespace {
std::function<bool(const ConfirmRequest&)>& handler() {
    static std::function<bool(const ConfirmRequest&)> h;
    return h;
}
}  // namespace

void setConfirmHandlerForTesting(std::function<bool(const ConfirmRequest&)> h) { handler() = std::move(h); }

bool confirmAlert(const QString& title, const QString& message, const QString& button, bool destructive) {
    if (handler()) return handler()(ConfirmRequest{title, message, button, destructive});

    // The sheet belongs to the window the user works in; should that window go while the
    // question is open, the sheet goes with it and the answer is no.
    QPointer<ConfirmSheet> sheet =
        new ConfirmSheet(title, message, button, destructive, Vantrel::tr("Huỷ"), ConfirmSheet::owner());
    const int answer = sheet->exec();
    const bool chosen = sheet && answer == QDialog::Accepted;
    delete sheet.data();
    return chosen;
}

}  // namespace vantrel
