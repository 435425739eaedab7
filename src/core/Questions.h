#pragma once
#include "core/Tr.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vantrel {

// A yes-or-no question before an action: the title, the message under it, the action's
// button (red when the action destroys something) and the button that declines.
struct ConfirmQuestion {
    QString title;
    QString message;
    QString confirmText;
    bool destructive = false;
    QString cancelText = Vantrel::tr("Huỷ");
};

// A message to acknowledge before going on: the title, the explanation under it and the
// one button that closes it.
struct InfoQuestion {
    QString title;
    QString message;
    QString buttonText = Vantrel::tr("OK");
};

// The choice of a folder, starting at `startFolder`, with `acceptText` on the button
// that chooses (the chooser's own wording when empty).
struct FolderQuestion {
    QString title;
    QString startFolder;
    QString acceptText;
};

// The choice of a file to write: `suggestedPath` is the folder and name proposed,
// `filter` the kinds of file offered, `defaultSuffix` added to a name given without one.
struct SaveQuestion {
    QString title;
    QString suggestedPath;
    QString filter;
    QString defaultSuffix;
};

// What answers the program's questions: the kit's dialogs in the program, a recorder in
// tests. Each answer is given once, now or later, through its callback.
class QuestionPort {
public:
    virtual ~QuestionPort() = default;
    virtual void confirm(const ConfirmQuestion& question, std::function<void(bool)> answer) = 0;
    virtual void informAlert(const InfoQuestion& question, std::function<void()> acknowledged) = 0;
    virtual void chooseFolder(const FolderQuestion& question, std::function<void(std::optional<QString>)> answer) = 0;
    virtual void chooseSaveFile(const SaveQuestion& question, std::function<void(std::optional<QString>)> answer) = 0;
};

// The one way the program asks the user. A question opens from a queued call, never
// inside the handler that asked (a click handler whose widget a page change may delete);
// its answer reaches `context`'s thread through `answer`, and is dropped when `context`
// has gone meanwhile. The asker checks its state again once answered: much may have
// happened while the question was open. With no port installed every question is
// declined (false, nothing chosen) and every message taken as read.
class Questions {
public:
    // Installed once by the window, and by tests; null removes the port.
    static void install(std::shared_ptr<QuestionPort> port);

    static void confirm(QObject* context, const ConfirmQuestion& question, std::function<void(bool)> answer);
    // `acknowledged` (when given) runs once the message was closed.
    static void informAlert(QObject* context, const InfoQuestion& question, std::function<void()> acknowledged = {});
    static void chooseFolder(QObject* context, const FolderQuestion& question,
                             std::function<void(std::optional<QString>)> answer);
    static void chooseSaveFile(QObject* context, const SaveQuestion& question,
                               std::function<void(std::optional<QString>)> answer);
};

}  // namespace vantrel
