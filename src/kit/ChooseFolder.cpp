#include "kit/ChooseFolder.h"

#include <QApplication>
#include <QFileDialog>

namespace vantrel {

namespace {
std::function<std::optional<QString>(const QString&)>& handler() {
    static std::function<std::optional<QString>(const QString&)> h;
    return h;
}
}  // namespace

void setFolderChooserForTesting(std::function<std::optional<QString>(const QString&)> h) { handler() = std::move(h); }

std::optional<QString> chooseFolder(const QString& startFolder, const QString& prompt) {
    if (handler()) return handler()(startFolder);

    QFileDialog dialog(QApplication::activeWindow());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    // An empty or missing start folder opens where the dialog would open by itself.
    if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir()) dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

}  // namespace vantrel
