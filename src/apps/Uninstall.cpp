#include "apps/Uninstall.h"

#include "apps/RelatedFiles.h"
#include "apps/ToolFailure.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "engine/Rule.h"
#include "platform/desktop/ApplicationEntries.h"
#include "platform/files/FileFacts.h"
#include "platform/desktop/PackageQueries.h"
#include "platform/files/PathInside.h"

#include <QDir>
#include <algorithm>

namespace vantrel {

namespace {

// A bundle path that names more than one application's files: not in canonical form (".",
// "..", "//" could make the text name another folder than the one reached), or the home
// folder or an application folder, or a folder that holds one of them.
bool widePlace(const QString& path) {
    if (path.isEmpty() || path != QDir::cleanPath(path)) return true;
    QStringList places = platform::applicationFolderRoots();
    places << home();
    return std::any_of(places.begin(), places.end(), [&path](const QString& p) { return platform::isAtOrInside(p, path); });
}

}  // namespace

bool bundleMayMove(const AppInfo& app) {
    switch (app.kind) {
    case AppKind::folder:
    case AppKind::appImage: {
        if (widePlace(app.path)) return false;
        for (const QString& root : platform::applicationFolderRoots())
            if (platform::isInside(app.path, root)) return true;
        return app.kind == AppKind::appImage && platform::isInside(app.path, home()) &&
               !touchesNeverLocation(app.path);
    }
    case AppKind::flatpak:
    case AppKind::package:
    case AppKind::snap: return true;
    case AppKind::other: return false;
    }
    return false;
}

bool relatedMayMove(const QString& path) {
    const QString resolved = resolveInHomeForm(path);
    return platform::isInside(resolved, home()) && !touchesNeverLocation(path) && !touchesNeverLocation(resolved);
}

UninstallOutcome uninstallApp(const AppInfo& app, const QList<BasketItem>& related, std::stop_token stop,
                              const QStringList& launcher) {
    UninstallOutcome out;
    switch (app.kind) {
    case AppKind::appImage:
    case AppKind::folder: {
        // Checked again on the handle of the folder it moves from: the entry reached there,
        // without following a link, must still be the bundle's own path.
        const platform::TrashOutcome moved =
            moveItemToTrash(app.path, [&app](const QString& p) { return p == app.path && bundleMayMove(app); });
        if (!moved.ok) {
            out.appError = moved.refused ? Vantrel::tr("Vị trí của ứng dụng đã thay đổi.") : moved.error.description;
            return out;
        }
        out.appRemoved = true;
        QList<BasketItem> files;
        for (const QString& f : launcher) files << BasketItem{f, 0};
        out.launcher = processTrashItems(files, relatedMayMove, stop);
        break;
    }
    case AppKind::flatpak: {
        if (const auto failed = platform::flatpakUninstall(app.package, app.flatpakSystem, stop)) {
            out.appError = toolFailureText(QStringLiteral("Flatpak"), *failed);
            return out;
        }
        if (platform::flatpakInstalled(app.package, app.flatpakSystem, stop)) {
            out.appError = Vantrel::tr("Flatpak vẫn còn thấy ứng dụng sau khi gỡ.");
            return out;
        }
        out.appRemoved = true;
        break;
    }
    case AppKind::package:
    case AppKind::snap: break;
    case AppKind::other: out.appError = Vantrel::tr("Không rõ ứng dụng được cài bằng cách nào."); return out;
    }
    out.related = processTrashItems(related, relatedMayMove, stop);
    return out;
}

}  // namespace vantrel
