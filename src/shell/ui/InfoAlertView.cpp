#include "shell/ui/InfoAlertView.h"

#include <QApplication>
#include <QMessageBox>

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
    QMessageBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::Information);
    box.setText(title);
    box.setInformativeText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace vantrel
