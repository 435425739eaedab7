#include "shell/ui/InfoAlertView.h"

#include "core/Tr.h"
#include "kit/ConfirmSheet.h"

#include <QPointer>

namespace vantrel {

namespace {
std::function<void(const QString&, const QString&)>& handler() {
    static std::function<void(const QString&, const QString&)> h;
    return h;
}
}  // namespace

void setInformHandlerForTesting(std::function<void(const QString&, const QString&)> h) { handler() = std::move(h); }

void informAlert(const QString& title, const QString& text) {
    if (handler()) {
        handler()(title, text);
        return;
    }
    // The kit's sheet with its one button, over the window the user works in.
    QPointer<ConfirmSheet> sheet =
        new ConfirmSheet(title, text, Vantrel::tr("OK"), false, QString(), ConfirmSheet::owner());
    sheet->exec();
    delete sheet.data();
}

}  // namespace vantrel
