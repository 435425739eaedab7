/*
 * Runs one application-modal directory dialog over the active window and turns its outcome into an
 * optional path, with nothing kept between calls.
 */
#include "kit/ChooseFolder.h"

#include <QApplication>
#include <QFileDialog>

namespace vantrel {

std::optional<QString> chooseFolder(const QString& title, const QString& startFolder, const QString& acceptText) {
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!acceptText.isEmpty()) dialog.setLabelText(QFileDialog::Accept, acceptText);
    // An empty or missing start folder opens where the dialog would open by itself.
    if (!startFolder.isEmpty() && QFileInfo(startFolder).isDir()) dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // An accepted dialog without a usable path counts as cancelled, so a caller that gets a value
    // can rely on it not being empty.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

}  // namespace vantrel
