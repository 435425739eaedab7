#include "kit/DialogQuestions.h"

#include "kit/ChooseFolder.h"
#include "kit/ChooseSaveFile.h"
#include "kit/ConfirmSheet.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace vantrel {

namespace {

// Gives the keyboard back, once a question is answered, to the widget that had it when the
// question opened, as long as that widget is still there and can take it; the window's
// own choice after a dialog may be its first control instead.
class FocusReturn {
public:
    FocusReturn() : had_(QApplication::focusWidget()) {}
    void restore() {
        if (!had_ || !had_->isVisible() || !had_->isEnabled() || had_->hasFocus()) return;
        had_->activateWindow();
        had_->setFocus(Qt::OtherFocusReason);
    }

private:
    QPointer<QWidget> had_;
};

}  // namespace

void DialogQuestions::confirm(const ConfirmQuestion& q, std::function<void(bool)> answer) {
    FocusReturn focus;
    const bool yes = ConfirmSheet::ask(q.title, q.message, q.confirmText, q.destructive, q.cancelText);
    focus.restore();
    answer(yes);
}

void DialogQuestions::informAlert(const InfoQuestion& q, std::function<void()> acknowledged) {
    // The sheet without a cancel button: Return and Escape both close it.
    FocusReturn focus;
    ConfirmSheet::ask(q.title, q.message, q.buttonText, false, QString());
    focus.restore();
    acknowledged();
}

void DialogQuestions::chooseFolder(const FolderQuestion& q, std::function<void(std::optional<QString>)> answer) {
    FocusReturn focus;
    std::optional<QString> folder = vantrel::chooseFolder(q.title, q.startFolder, q.acceptText);
    focus.restore();
    answer(std::move(folder));
}

void DialogQuestions::chooseSaveFile(const SaveQuestion& q, std::function<void(std::optional<QString>)> answer) {
    FocusReturn focus;
    std::optional<QString> file = vantrel::chooseSaveFile(q.title, q.suggestedPath, q.filter, q.defaultSuffix);
    focus.restore();
    answer(std::move(file));
}

}  // namespace vantrel
