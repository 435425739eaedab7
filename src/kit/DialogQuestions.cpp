#include "kit/DialogQuestions.h"

#include "kit/ChooseFolder.h"
#include "kit/ChooseSaveFile.h"
#include "kit/ConfirmSheet.h"

namespace vantrel {

void DialogQuestions::confirm(const ConfirmQuestion& q, std::function<void(bool)> answer) {
    answer(ConfirmSheet::ask(q.title, q.message, q.confirmText, q.destructive, q.cancelText));
}

void DialogQuestions::informAlert(const InfoQuestion& q, std::function<void()> acknowledged) {
    // The sheet without a cancel button: Return and Escape both close it.
    ConfirmSheet::ask(q.title, q.message, q.buttonText, false, QString());
    acknowledged();
}

void DialogQuestions::chooseFolder(const FolderQuestion& q, std::function<void(std::optional<QString>)> answer) {
    answer(vantrel::chooseFolder(q.title, q.startFolder, q.acceptText));
}

void DialogQuestions::chooseSaveFile(const SaveQuestion& q, std::function<void(std::optional<QString>)> answer) {
    answer(vantrel::chooseSaveFile(q.title, q.suggestedPath, q.filter, q.defaultSuffix));
}

}  // namespace vantrel
