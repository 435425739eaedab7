#include "kit/ConfirmAlert.h"

#include "core/Tr.h"
#include "kit/Theme.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

    QMessageBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::Warning);
    box.setText(title);
    box.setInformativeText(message);
    QPushButton* action = box.addButton(button, QMessageBox::AcceptRole);
    if (destructive) {
        QPalette pal = action->palette();
        pal.setColor(QPalette::ButtonText, Theme::red.resolve(pal));
        action->setPalette(pal);
    }
    QPushButton* cancel = box.addButton(Vantrel::tr("Huỷ"), QMessageBox::RejectRole);
    box.setDefaultButton(action);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == action;
}

}  // namespace vantrel
