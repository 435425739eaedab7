#include "apps/KeyOwners.h"

#include "core/Home.h"
#include "platform/desktop/PackageQueries.h"
#include "platform/files/DirListing.h"
#include "platform/files/FileFacts.h"
#include "platform/files/SupportFolder.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vantrel {

namespace {

// The lower-cased names of the entries of the home's data places: home-root dot folders
// (without their dot), and the entries of ~/.config, ~/.cache, ~/.local/share and
// ~/.local/state; a name may come more than once.
QStringList homeDataNames() {
    QStringList out;
    const QString h = home() + QLatin1Char('/');
    for (const QString& place : {h, h + QStringLiteral(".config"), h + QStringLiteral(".cache"),
                                 h + QStringLiteral(".local/share"), h + QStringLiteral(".local/state")}) {
        const bool root = place == h;
        const QList<QByteArray> names = platform::folderEntries(place).names;
        out.reserve(out.size() + names.size());
        for (const QByteArray& raw : names) {
            if (root && (raw.size() < 2 || raw.front() != '.')) continue;
            out << QFile::decodeName(root ? raw.sliced(1) : raw).toLower();
        }
    }
    return out;
}

// Whether a name is the key or begins with it.
bool namedBy(const QString& name, const QString& lowerKey) { return name.startsWith(lowerKey); }

}  // namespace

bool isOwnProgramName(const QString& name) {
    const QString low = name.toLower();
    if (low == QLatin1String("vantrel") || low == QLatin1String("vantrel-widget")) return true;
    for (const QString& own : platform::ownSupportFolderNames())
        if (low == own.toLower()) return true;
    return false;
}

KeyOwners KeyOwners::unknown() {
    KeyOwners o;
    o.fromMachine = true;
    return o;
}

KeyOwners KeyOwners::ofMachine(std::optional<QSet<QString>> packages, const QSet<QString>& flatpaks,
                               QHash<QString, QStringList> software,
                               std::optional<QHash<QString, QStringList>> folderOwners) {
    KeyOwners o;
    o.fromMachine = true;
    o.readCommands = true;
    o.packages = std::move(packages);
    for (const QString& id : flatpaks) o.flatpaks.insert(id.toLower());
    for (const QString& n : platform::installedSnapNames()) o.snaps.insert(n.toLower());
    o.softwareFolders = std::move(software);
    o.folderOwners = std::move(folderOwners);
    return o;
}

bool KeyOwners::ownPackageFolder(const AppInfo& app, const QString& lowerName) const {
    if (app.kind != AppKind::package || app.package.isEmpty() || !folderOwners) return false;
    const QStringList paths = softwareFolders.value(lowerName);
    return !paths.isEmpty() && std::all_of(paths.begin(), paths.end(), [this, &app](const QString& path) {
        const QStringList by = folderOwners->value(path);
        return by.size() == 1 && by.first() == app.package;
    });
}

QStringList KeyOwners::packageFolderKeys(const AppInfo& app) const {
    // A folder that the application's package alone installs names its data too: Firefox
    // ESR's package installs /usr/lib/mozilla, and keeps ~/.mozilla and ~/.cache/mozilla.
    // Only the package manager can tell that no other package shares the folder.
    QStringList out;
    if (app.kind != AppKind::package || app.package.isEmpty() || !folderOwners) return out;
    for (const QString& n : homeDataNames())
        if (softwareFolders.contains(n) && ownPackageFolder(app, n)) out << n;
    out.sort();
    out.removeDuplicates();
    return out;
}

bool KeyOwners::ownedElsewhere(const AppInfo& app, const QString& key) const {
    const QString low = key.toLower();
    if (low.isEmpty() || isOwnProgramName(low)) return true;
    if (flatpaks.contains(low) && !(app.kind == AppKind::flatpak && app.package.toLower() == low)) return true;
    if (snaps.contains(low) && !(app.kind == AppKind::snap && app.package.section(QLatin1Char('_'), 0, 0).toLower() == low))
        return true;
    // Without the installed packages, any name may be one of theirs: none is taken for the
    // application's own (its package manager's own places carry no name to check).
    if (fromMachine && !packages) return true;
    const bool packaged = app.kind == AppKind::package;
    const QString ownPackage = packaged ? app.package.toLower() : QString();
    const QString program = QFileInfo(app.executable).fileName().toLower();
    const bool ownName = packaged && (low == ownPackage || low == program);
    if (!ownName) {
        // Another package of that name, or whose name begins with it.
        if (packages && std::any_of(packages->begin(), packages->end(), [&](const QString& p) {
                return p != ownPackage && namedBy(p.toLower(), low);
            }))
            return true;
        // A folder of installed software of that name or whose name begins with it, unless
        // the application's own package alone ships it.
        for (auto it = softwareFolders.cbegin(); it != softwareFolders.cend(); ++it)
            if (namedBy(it.key(), low) && !ownPackageFolder(app, it.key())) return true;
    }
    if (readCommands) {
        const QString own = app.executable.isEmpty() ? QString() : platform::realPath(app.executable).value_or(app.executable);
        for (const platform::CommandFile& c : platform::commandFiles(key))
            if (c.path != app.executable && c.resolved != own) return true;
    }
    return false;
}

}  // namespace vantrel
