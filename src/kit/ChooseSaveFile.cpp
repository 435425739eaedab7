/*
 * Runs one application-modal save dialog over the active window and returns the path the user
 * settled on; it writes nothing itself.
 */
#include "kit/ChooseSaveFile.h"

#include <QApplication>
#include <QFileDialog>

namespace vantrel {

std::optional<QString> chooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter,
                                      const QString& defaultSuffix) {
    QFileDialog dialog(QApplication::activeWindow(), title, suggestedPath, filter);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    // Acceptance with no path, or an empty one, is reported like a cancel, so a returned value is
    // never an empty string.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

}  // namespace vantrel
