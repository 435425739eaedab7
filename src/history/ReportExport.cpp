/*
 * Carries an export from the save question to the message line. exportReport asks for a path,
 * write copies the models' state and starts the file job, and the job's second function reports
 * the outcome and reveals the file. The models are held through QPointer wherever an answer may
 * come after they are gone.
 */
#include "history/ReportExport.h"

#include "apps/AppsVM.h"
#include "core/FileJobs.h"
#include "core/Home.h"
#include "core/Questions.h"
#include "core/RevealText.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "history/Report.h"
#include "platform/desktop/Reveal.h"
#include "platform/files/StoredFile.h"
#include "platform/tasks/Clock.h"

#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace vantrel {

QString proposedReportName(const QDateTime& now, const QTimeZone& zone) {
    return QStringLiteral("Vantrel-") + now.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".md");
}

QString reportFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The platform can name a desktop folder that does not exist, or none at all, so both are
    // tested before it is proposed.
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return desktop;
    return home();
}

QString exportedButNotShownText(const QString& saved, const QString& notShown) {
    return saved + QStringLiteral(" · ") + notShown;
}

ReportExport::ReportExport(platform::TaskPool& pool, QObject* parent) : QObject(parent), slot_(pool, this) {}

void ReportExport::exportReport(VM& vm, const AppsVM& apps) {
    const SaveQuestion question{Vantrel::tr("Xuất báo cáo"),
                                reportFolder() + QLatin1Char('/') + proposedReportName(platform::now()),
                                Vantrel::tr("Markdown (*.md)"), QStringLiteral("md")};
    Questions::chooseSaveFile(this, question,
                              [this, vm = QPointer<VM>(&vm), apps = QPointer<const AppsVM>(&apps)](
                                  const std::optional<QString>& path) {
                                  // A cancelled question gives no path. The answer can also come
                                  // after a model was destroyed, which its QPointer shows as null;
                                  // in each case the export ends without a message.
                                  if (!path || path->isEmpty() || !vm || !apps) return;
                                  write(*vm, *apps, *path);
                              });
}

void ReportExport::write(VM& vm, const AppsVM& apps, const QString& path) {
    // The report shows the models as they stand once the file is chosen; what it takes
    // from files is read with the write.
    const ReportInput models = reportModels(vm, apps);
    const bool started = vm.fileJobs().start(
        FileWorker::report, slot_,
        [models, path](std::stop_token) {
            // The captured input is constant inside the lambda, so the fields read from files go
            // into a copy.
            ReportInput input = models;
            readReportFiles(input);
            return platform::writeFileReplacing(path, buildReport(input).toUtf8());
        },
        [vm = QPointer<VM>(&vm), path](const std::optional<platform::FileError>& error) -> QStringList {
            // The model may have been destroyed while the job ran, and then there is no message
            // line to write to. The list returned names the written path on success and is empty
            // otherwise.
            if (!vm) return {};
            if (error) {
                vm->status().set(Vantrel::tr("Không ghi được báo cáo: %1").arg(error->description), true);
                return {};
            }
            const QString saved = Vantrel::tr("Đã xuất báo cáo: %1").arg(displayPath(path));
            // Set before the reveal starts, so the success shows at once; if the reveal fails, the
            // callback replaces it with the same text followed by the warning.
            vm->status().set(saved, false);
            // The report is written whatever the file manager does: a file manager that
            // does not answer adds its warning to the success, never replaces it.
            platform::revealInFileManager(path, [vm, saved, path] {
                if (vm) vm->status().set(exportedButNotShownText(saved, revealFailedText(path)), true);
            });
            return {path};
        });
    if (!started) vm.status().set(FileJobs::refusal(), true);
}

}  // namespace vantrel
