#include "history/ui/ReportExport.h"

#include "core/Home.h"
#include "core/Questions.h"
#include "core/Tr.h"
#include "apps/AppsVM.h"
#include "engine/VM.h"
#include "kit/RevealItem.h"
#include "history/Report.h"
#include "platform/tasks/Clock.h"
#include "platform/files/StoredFile.h"

#include <QPointer>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel {

QString proposedReportName(const QDateTime& now, const QTimeZone& zone) {
    return QStringLiteral("Vantrel-") + now.toTimeZone(zone).toString(QStringLiteral("yyyy-MM-dd")) +
           QStringLiteral(".md");
}

QString reportFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return desktop;
    return home();
}

QString exportedButNotShownText(const QString& saved, const QString& notShown) {
    return saved + QStringLiteral(" · ") + notShown;
}

void exportReport(VM& vm, const AppsVM& apps) {
    const SaveQuestion question{Vantrel::tr("Xuất báo cáo"),
                                reportFolder() + QLatin1Char('/') + proposedReportName(platform::now()),
                                Vantrel::tr("Markdown (*.md)"), QStringLiteral("md")};
    Questions::chooseSaveFile(&vm, question, [&vm, apps = QPointer<const AppsVM>(&apps)](const std::optional<QString>& path) {
        if (!path || path->isEmpty() || !apps) return;
        // The report is built from the models as they stand once the file is chosen.
        const QByteArray text = buildReport(reportInput(vm, *apps)).toUtf8();
        if (const auto error = platform::writeFileReplacing(*path, text)) {
            vm.status().set(Vantrel::tr("Không ghi được báo cáo: %1").arg(error->description), true);
            return;
        }
        const QString saved = Vantrel::tr("Đã xuất báo cáo: %1").arg(displayPath(*path));
        vm.status().set(saved, false);
        // The report is written whatever the file manager does: a file manager that does
        // not answer adds its warning to the success, never replaces it.
        revealItem(*path, &vm, [&vm, saved](const QString& message) {
            vm.status().set(exportedButNotShownText(saved, message), true);
        });
    });
}

}  // namespace vantrel
