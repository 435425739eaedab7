#pragma once
#include <QString>
#include <functional>

namespace vantrel {

// The modal question before a destructive or privileged action, as the kit's sheet over
// the window the user works in: the title, the message under it, the action button (the
// default, answered by Return; red when destructive) and "Huỷ" (answered by Escape). True
// only when the user chose the action button. Texts are shown as given. Callers ask from
// a queued call, never from inside the click handler of a widget a page change can delete.
bool confirmAlert(const QString& title, const QString& message, const QString& button, bool destructive);

struct ConfirmRequest {
    QString title;
    QString message;
    QString button;
    bool destructive = false;
};

// Tests answer the question instead of the dialog; an empty handler brings the dialog back.
void setConfirmHandlerForTesting(std::function<bool(const ConfirmRequest&)> handler);

}  // namespace vantrel
