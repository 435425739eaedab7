/*
 * Writes the overview report to a Markdown file chosen by the user. exportReport joins the steps:
 * a dated name in a start folder becomes the proposal, askPath turns it into a final path, and the
 * outcome goes to the VM's message line. The text is built only once a path is known, so it holds
 * the models' state after the dialog closed, not when it opened.
 */
#include "overview/ui/ReportExport.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/RevealItem.h"
#include "overview/Report.h"
#include "platform/Clock.h"
#include "platform/StoredFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel {

namespace {
SaveDialogHandler& handler() {
    static SaveDialogHandler h;
    return h;
}

std::optional<QString> askPath(QWidget* parent, const QString& proposedPath) {
    if (handler()) return handler()(proposedPath);
    QFileDialog dialog(parent, Vantrel::tr("Xuất báo cáo"), proposedPath, Vantrel::tr("Markdown (*.md)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without a suffix gets one: "thang" is saved as "thang.md".
    dialog.setDefaultSuffix(QStringLiteral("md"));
    dialog.selectFile(proposedPath);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}
}  // namespace

void setSaveDialogHandlerForTesting(SaveDialogHandler h) { handler() = std::move(h); }

QString proposedReportName(const QDateTime& now, const QTimeZone& zone) {
    // The zone decides the day: 18:30 UTC on the 9th is 01:30 on the 10th at UTC+7, so the name
    // carries the 10th.
    return QStringLiteral("Vantrel-") + now.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".md");
}

QString reportFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Qt can name a desktop folder that does not exist, hence the check on disk.
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return desktop;
    return home();
}

void exportReport(VM& vm, const AppsVM& apps, QWidget* parent) {
    const QString proposed = reportFolder() + QLatin1Char('/') + proposedReportName(platform::now());
    const std::optional<QString> path = askPath(parent, proposed);
    // The dialog branch already rejects an empty path, but a test handler's answer arrives here
    // unchecked.
    if (!path || path->isEmpty()) return;
    const QByteArray text = buildReport(reportInput(vm, apps)).toUtf8();
    if (const auto error = platform::writeFileReplacing(*path, text)) {
        vm.setMessage(Vantrel::tr("Không ghi được báo cáo: %1").arg(error->description), true);
        return;
    }
    vm.setMessage(Vantrel::tr("Đã xuất báo cáo: %1").arg(displayPath(*path)), false);
    // Runs after the success message, so a failure to show the file replaces that message. The
    // callback holds vm by reference.
    revealItem(*path, &vm, [&vm](const QString& message) { vm.setMessage(message, true); });
}

}  // namespace vantrel
