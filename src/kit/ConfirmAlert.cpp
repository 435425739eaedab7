/*
 * Sends a yes-or-no question to the installed handler if there is one, and otherwise to the modal
 * sheet.
 */
#include "kit/ConfirmAlert.h"

#include "core/Tr.h"
#include "kit/ConfirmSheet.h"

namespace vantrel {

namespace {
std::function<bool(const ConfirmRequest&)>& handler() {
    // Built on first use, so it exists however early a caller comes; the setter and confirmAlert
    // share this one instance.
    static std::function<bool(const ConfirmRequest&)> h;
    return h;
}
}  // namespace

void setConfirmHandlerForTesting(std::function<bool(const ConfirmRequest&)> h) { handler() = std::move(h); }

bool confirmAlert(const QString& title, const QString& message, const QString& button, bool destructive) {
    if (handler()) return handler()(ConfirmRequest{title, message, button, destructive});

    return ConfirmSheet::ask(title, message, button, destructive, Vantrel::tr("Huỷ"));
}

}  // namespace vantrel
