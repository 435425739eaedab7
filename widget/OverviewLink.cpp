/*
 * Turns a request for the overview into either a desktop link launch or a direct program start,
 * with the helpers here supplying the link, the handler test and the program to run.
 */
#include "OverviewLink.h"

#include "platform/desktop/DesktopEntry.h"

#include <QFileInfo>

namespace vantrel::widget {

QUrl overviewLink() { return QUrl(QStringLiteral("vantrel://overview")); }

bool schemeHandlerRegistered(const QString& scheme) {
    const QString type = QStringLiteral("x-scheme-handler/") + scheme;
    for (const platform::DesktopEntryFile& file : platform::applicationEntryFiles()) {
        // An entry that yields nothing is skipped, and the first match ends the scan.
        const auto entry = platform::DesktopEntry::read(file.path);
        if (entry && entry->list(QStringLiteral("MimeType")).contains(type, Qt::CaseInsensitive)) return true;
    }
    return false;
}

bool openOverview(const LinkOpener& opener, bool handlerRegistered, const QString& program) {
    const QUrl link = overviewLink();
    // A desktop launch that reports failure still falls through to the direct start.
    if (handlerRegistered && opener.openUrl(link)) return true;
    return opener.start(program, {link.toString()});
}

QString applicationProgram(const QString& ownFolder) {
    const QFileInfo beside(ownFolder + QStringLiteral("/vantrel"));
    if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
    return QStringLiteral("vantrel");
}

}  // namespace vantrel::widget
