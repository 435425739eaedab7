/*
 * Words an application's identifier, size and last use for display, giving an empty string where a
 * shared program leaves nothing of its own to show.
 */
#include "apps/AppFactsTexts.h"

#include "apps/MeasuredSize.h"
#include "core/RelativeDate.h"
#include "core/Tr.h"

namespace vantrel {

QString appIdLine(const QString& bundleID, const QString& version) {
    if (version.isEmpty()) return bundleID;
    return Vantrel::tr("%1 · v%2").arg(bundleID, version);
}

QString appSizeText(const AppInfo& app) {
    // A package's size is its installed size, so a shared launcher does not distort it.
    if (app.sharedProgram && app.kind != AppKind::package) return {};
    return measuredSizeText(app.kb, app.measured);
}

QString lastOpenedText(const AppInfo& app) {
    if (app.sharedProgram) return {};
    return Vantrel::tr("Mở cuối: ") + relDate(app.lastUsed);
}

}  // namespace vantrel
