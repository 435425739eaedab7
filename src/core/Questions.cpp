/*
 * Passes questions to the one installed port and brings the answers back. Each asking method wraps
 * its port call in a lambda for askLater, which posts it to the context's event loop, looks up the
 * port there and guards the answer against a context deleted meanwhile. The port is state shared
 * by the whole process, with no lock around it.
 */
#include "core/Questions.h"

#include <QPointer>

namespace vantrel {

namespace {

// A function-local static is made on first use, so installing a port does not depend on the order
// in which static objects are initialised.
std::shared_ptr<QuestionPort>& installed() {
    static std::shared_ptr<QuestionPort> port;
    return port;
}

// Runs `ask(port, guardedAnswer)` from a later turn of `context`'s event loop; `declined`
// is the answer when no port is installed.
template <typename Answer, typename Ask>
void askLater(QObject* context, std::function<void(Answer)> answer, Answer declined, Ask ask) {
    QMetaObject::invokeMethod(
        context,
        [guard = QPointer<QObject>(context), answer = std::move(answer), declined = std::move(declined),
         ask = std::move(ask)]() mutable {
            // Looked up when the queued call runs, not when the question was asked, so a port
            // installed in between is used. The copied pointer keeps the port alive through ask
            // even if install replaces it meanwhile.
            const std::shared_ptr<QuestionPort> port = installed();
            // Qt drops the queued call itself when the context dies first; this check covers a
            // context that goes while the question is open.
            std::function<void(Answer)> guarded = [guard, answer](Answer a) {
                if (guard) answer(std::move(a));
            };
            if (!port) {
                guarded(std::move(declined));
                return;
            }
            ask(*port, std::move(guarded));
        },
        Qt::QueuedConnection);
}

}  // namespace

void Questions::install(std::shared_ptr<QuestionPort> port) { installed() = std::move(port); }

void Questions::confirm(QObject* context, const ConfirmQuestion& question, std::function<void(bool)> answer) {
    askLater<bool>(context, std::move(answer), false,
                   [question](QuestionPort& port, std::function<void(bool)> a) { port.confirm(question, std::move(a)); });
}

void Questions::informAlert(QObject* context, const InfoQuestion& question, std::function<void()> acknowledged) {
    // Asked as a question whose only answer is "read", so that it opens and is guarded as
    // every other one.
    askLater<bool>(
        context,
        [acknowledged = std::move(acknowledged)](bool) {
            // The callback is optional, and calling an empty std::function throws.
            if (acknowledged) acknowledged();
        },
        true,
        [question](QuestionPort& port, std::function<void(bool)> a) {
            port.informAlert(question, [a = std::move(a)] { a(true); });
        });
}

void Questions::chooseFolder(QObject* context, const FolderQuestion& question,
                             std::function<void(std::optional<QString>)> answer) {
    askLater<std::optional<QString>>(
        context, std::move(answer), std::nullopt,
        [question](QuestionPort& port, std::function<void(std::optional<QString>)> a) {
            port.chooseFolder(question, std::move(a));
        });
}

void Questions::chooseSaveFile(QObject* context, const SaveQuestion& question,
                               std::function<void(std::optional<QString>)> answer) {
    askLater<std::optional<QString>>(
        context, std::move(answer), std::nullopt,
        [question](QuestionPort& port, std::function<void(std::optional<QString>)> a) {
            port.chooseSaveFile(question, std::move(a));
        });
}

}  // namespace vantrel
