#include "platform/desktop/ApplicationEntries.h"

#include "platform/files/FileFacts.h"
#include "platform/system/Home.h"
#include "platform/tasks/ParallelFor.h"
#include "platform/files/PathInside.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>
#include <utility>
#include <vector>

namespace vantrel::platform {

QStringList applicationFolderRoots() {
    const QString h = userHome();
    return {h + QStringLiteral("/Applications"), h + QStringLiteral("/.local/opt"), underRoot(QStringLiteral("/opt"))};
}

QString flatpakUserInstallation() { return userDataHome() + QStringLiteral("/flatpak"); }
QString flatpakSystemInstallation() { return underRoot(QStringLiteral("/var/lib/flatpak")); }
QString snapEntriesDir() { return underRoot(QStringLiteral("/var/lib/snapd/desktop/applications")); }

QString canonicalEntryPath(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    if (!path.split(QLatin1Char('/')).contains(QStringLiteral(".."))) return clean;
    // The system resolves each ".." after the links before it: the parent as it reaches it.
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString name = clean.mid(slash + 1);
    const QString rawParent = path.left(path.lastIndexOf(QLatin1Char('/')));
    if (name.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1String("/..")) ||
        path.endsWith(QLatin1String("/.")))
        return realPath(path).value_or(clean);
    if (const auto parent = realPath(rawParent.isEmpty() ? QStringLiteral("/") : rawParent))
        return QDir::cleanPath(*parent + QLatin1Char('/') + name);
    return clean;
}

QString entryExecutable(const QStringList& args) {
    qsizetype i = 0;
    if (i < args.size() && (args[i] == QLatin1String("env") || args[i] == QLatin1String("/usr/bin/env"))) {
        ++i;
        while (i < args.size() && (args[i].contains(QLatin1Char('=')) || args[i].startsWith(QLatin1Char('-')))) ++i;
    }
    if (i >= args.size() || args[i].isEmpty()) return {};
    const QString program = args[i];
    if (program.startsWith(QLatin1Char('/'))) return canonicalEntryPath(program);
    if (program.contains(QLatin1Char('/'))) return {};  // relative to an unknown folder
    return QStandardPaths::findExecutable(program);
}

namespace {

// The top folder of a self-contained application holding `path`: the first component
// below one of the roots; "" when the path lies in none.
QString folderBundleOf(const QString& path) {
    for (const QString& root : applicationFolderRoots()) {
        if (!isInside(path, root)) continue;
        const qsizetype slash = path.indexOf(QLatin1Char('/'), root.size() + 1);
        // The program itself must lie inside the folder, not be the root's direct child.
        if (slash < 0) continue;
        return path.left(slash);
    }
    return {};
}

bool ownedByUser(const QString& path) {
    const auto facts = resolvedFactsOf(path);
    return facts && facts->isDirectory() && facts->ownerId == currentUserId();
}

}  // namespace

ApplicationEntry classifyEntry(const DesktopEntryFile& file, const DesktopEntry& entry) {
    ApplicationEntry app;
    app.id = file.id.endsWith(QLatin1String(".desktop")) ? file.id.chopped(8) : file.id;
    app.entryPath = file.path;
    app.name = entry.localized(QStringLiteral("Name"), QLocale().name());
    if (app.name.isEmpty()) app.name = app.id;
    app.iconName = entry.value(QStringLiteral("Icon"));
    app.wmClass = entry.value(QStringLiteral("StartupWMClass"));
    app.categories = entry.list(QStringLiteral("Categories"));
    app.executable = entryExecutable(entry.execArguments());
    app.entryVersion = entry.value(QStringLiteral("X-AppImage-Version"));

    const auto markBundle = [&app](const QString& bundle) {
        app.bundle = bundle;
        const auto facts = factsOf(bundle);
        app.bundleIsLink = facts && facts->isLink();
    };

    if (const QString flatpak = entry.value(QStringLiteral("X-Flatpak")); !flatpak.isEmpty()) {
        app.kind = InstallKind::flatpak;
        app.flatpakId = flatpak;
        // The installation that exported the entry; else the one that holds the app.
        const QString real = realPath(file.path).value_or(file.path);
        const QString user = flatpakUserInstallation(), system = flatpakSystemInstallation();
        if (isInside(file.path, system) || isInside(real, system)) app.flatpakSystem = true;
        else if (isInside(file.path, user) || isInside(real, user)) app.flatpakSystem = false;
        else app.flatpakSystem = !resolvedFactsOf(user + QStringLiteral("/app/") + flatpak);
        markBundle((app.flatpakSystem ? system : user) + QStringLiteral("/app/") + flatpak);
        return app;
    }
    if (const QString snap = entry.value(QStringLiteral("X-SnapInstanceName")); !snap.isEmpty()) {
        app.kind = InstallKind::snap;
        app.snapName = snap;
        return app;
    }
    if (isInside(file.path, snapEntriesDir())) {
        app.kind = InstallKind::snap;
        app.snapName = app.id.section(QLatin1Char('_'), 0, 0);
        return app;
    }
    if (app.executable.isEmpty()) return app;
    if (app.executable.endsWith(QLatin1String(".appimage"), Qt::CaseInsensitive)) {
        app.kind = InstallKind::appImage;
        markBundle(app.executable);
        return app;
    }
    // The program as named, else where its links lead (a launcher link in ~/.local/bin).
    QString folder = folderBundleOf(app.executable);
    if (folder.isEmpty()) {
        if (const auto real = realPath(app.executable)) folder = folderBundleOf(*real);
    }
    if (!folder.isEmpty() && ownedByUser(folder)) {
        app.kind = InstallKind::folder;
        markBundle(folder);
    }
    return app;
}

namespace {

// A bundle as reached and where it leads, resolved once per listing.
struct BundlePlace {
    QString path;
    QString real;
};

// The other bundles' paths as reached and where they lead, in text order with the bundle
// each belongs to: the paths inside a folder are those that begin with it and a "/", one
// run of this order.
class BundleIndex {
public:
    explicit BundleIndex(const QList<BundlePlace>& bundles) {
        for (const BundlePlace& b : bundles) {
            paths_.push_back({b.path, b.path});
            if (b.real != b.path) paths_.push_back({b.real, b.path});
        }
        std::sort(paths_.begin(), paths_.end());
    }
    // Whether a bundle other than `own` lies strictly inside the folder.
    bool holdsOther(const QString& folder, const QString& own) const {
        if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) {
            // The root or no folder at all: whatever is inside it, found the plain way.
            return std::any_of(paths_.begin(), paths_.end(),
                               [&](const auto& p) { return p.second != own && isInside(p.first, folder); });
        }
        const QString prefix = folder + QLatin1Char('/');
        for (auto it = std::lower_bound(paths_.begin(), paths_.end(), std::pair{prefix, QString()});
             it != paths_.end() && it->first.startsWith(prefix); ++it)
            if (it->second != own) return true;
        return false;
    }

private:
    std::vector<std::pair<QString, QString>> paths_;  // path, the bundle it belongs to
};

// Whether a folder bundle is wider than one application: the home folder or an
// application folder (or a folder holding one), or a folder that holds another entry's
// bundle. Tested on the path as reached and where it leads; `places` are the home and
// application folders, `others` every other folder or AppImage bundle.
bool wideBundle(const BundlePlace& b, const QList<BundlePlace>& places, const BundleIndex& others) {
    for (const BundlePlace& place : places)
        for (const QString& at : {place.path, place.real})
            if (isAtOrInside(at, b.path) || isAtOrInside(at, b.real)) return true;
    return others.holdsOther(b.path, b.path) || others.holdsOther(b.real, b.path);
}

// An AppImage bundle must be a file and a folder bundle one application's own folder;
// an entry whose bundle is neither names no bundle. Each path is resolved once, so the
// comparisons of every bundle with every other one are plain text.
void dropWideBundles(QList<ApplicationEntry>& entries) {
    QList<BundlePlace> places;
    QStringList roots = applicationFolderRoots();
    roots << userHome();
    for (const QString& r : roots) places << BundlePlace{r, realPath(r).value_or(r)};
    QList<BundlePlace> others;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ApplicationEntry& e = entries[i];
        if (e.bundle.isEmpty() || e.kind == InstallKind::flatpak) continue;
        others << BundlePlace{e.bundle, e.bundle};
    }
    // Where each leads, resolved in parallel.
    parallelFor(int(others.size()), [&others](int i) {
        BundlePlace& b = others[i];
        b.real = realPath(b.path).value_or(b.path);
    });
    const BundleIndex index(others);
    QList<bool> wide(entries.size(), false);
    qsizetype next = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ApplicationEntry& e = entries[i];
        if (e.bundle.isEmpty() || e.kind == InstallKind::flatpak) continue;
        const BundlePlace& b = others[next++];
        if (e.kind == InstallKind::folder) wide[i] = wideBundle(b, places, index);
        if (e.kind == InstallKind::appImage) {
            const auto facts = resolvedFactsOf(e.bundle);
            wide[i] = facts && facts->isDirectory();
        }
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!wide[i]) continue;
        entries[i].kind = InstallKind::other;
        entries[i].bundle.clear();
        entries[i].bundleIsLink = false;
    }
}

}  // namespace

QList<ApplicationEntry> applicationEntries() {
    const QList<DesktopEntryFile> files = applicationEntryFiles();
    // Read and classified in parallel, kept in the files' order.
    QList<std::optional<ApplicationEntry>> read(files.size());
    parallelFor(int(files.size()), [&files, &read](int i) {
        const auto entry = DesktopEntry::read(files[i].path);
        if (!entry) return;
        if (entry->value(QStringLiteral("Type")) != QLatin1String("Application")) return;
        if (entry->boolean(QStringLiteral("NoDisplay")) || entry->boolean(QStringLiteral("Hidden"))) return;
        if (const QString tryExec = entry->value(QStringLiteral("TryExec")); !tryExec.isEmpty()) {
            const QString program = entryExecutable({tryExec});
            if (program.isEmpty() || !resolvedFactsOf(program)) return;
        }
        read[i] = classifyEntry(files[i], *entry);
    });
    QList<ApplicationEntry> out;
    for (auto& e : read)
        if (e) out << std::move(*e);
    dropWideBundles(out);
    return out;
}

}  // namespace vantrel::platform
