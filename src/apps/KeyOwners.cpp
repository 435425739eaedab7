#include "apps/KeyOwners.h"

#include "core/Home.h"
#include "platform/desktop/PackageQueries.h"
#include "platform/files/DirListing.h"
#include "platform/files/FileFacts.h"
#include "platform/files/SupportFolder.h"

#include <QFile>
#include <QFileInfo>

namespace vantrel {

namespace {

// The lower-cased names in the home's data places that a folder of installed software
// also has: home-root dot folders (without their dot), and the entries of ~/.config,
// ~/.cache and ~/.local/share.
QStringList homeNamesAlsoInstalled(const QHash<QString, QStringList>& software) {
    QStringList out;
    const QString h = home() + QLatin1Char('/');
    for (const QString& place : {h, h + QStringLiteral(".config"), h + QStringLiteral(".cache"), h + QStringLiteral(".local/share")}) {
        const bool root = place == h;
        for (const QByteArray& raw : platform::folderEntries(place).names) {
            QString name = QFile::decodeName(raw);
            if (root) {
                if (!name.startsWith(QLatin1Char('.'))) continue;
                name = name.mid(1);
            }
            name = name.toLower();
            if (software.contains(name) && !out.contains(name)) out << name;
        }
    }
    return out;
}

}  // namespace

bool isOwnProgramName(const QString& name) {
    const QString low = name.toLower();
    if (low == QLatin1String("vantrel") || low == QLatin1String("vantrel-widget")) return true;
    for (const QString& own : platform::ownSupportFolderNames())
        if (low == own.toLower()) return true;
    return false;
}

KeyOwners KeyOwners::read(const AppInfo& app, std::stop_token stop) {
    KeyOwners o;
    o.fromMachine = true;
    o.readCommands = true;
    o.packages = platform::installedPackageNames(stop);
    for (const QString& id : platform::installedFlatpakIds(stop)) o.flatpaks.insert(id.toLower());
    for (const QString& n : platform::installedSnapNames()) o.snaps.insert(n.toLower());
    const QHash<QString, QStringList> software = platform::softwareFolders();
    for (auto it = software.cbegin(); it != software.cend(); ++it) o.softwareFolders.insert(it.key());

    // A folder that the application's package alone installs names its data too: Firefox
    // ESR's package installs /usr/lib/mozilla, and keeps ~/.mozilla and ~/.cache/mozilla.
    // Only the package manager can tell that no other package shares the folder.
    if (app.kind == AppKind::package && !app.package.isEmpty() && !stop.stop_requested()) {
        const QStringList names = homeNamesAlsoInstalled(software);
        QStringList paths;
        for (const QString& n : names) paths << software.value(n);
        const QHash<QString, QStringList> owning = platform::packagesOwning(paths, stop);
        for (const QString& n : names) {
            bool own = true;
            for (const QString& path : software.value(n)) {
                const QStringList by = owning.value(path);
                own = own && by.size() == 1 && by.first().section(QLatin1Char(':'), 0, 0) == app.package;
            }
            if (own) o.packageFolderKeys_ << n;
        }
    }
    return o;
}

bool KeyOwners::ownedElsewhere(const AppInfo& app, const QString& key) const {
    const QString low = key.toLower();
    if (isOwnProgramName(low)) return true;
    if (flatpaks.contains(low) && !(app.kind == AppKind::flatpak && app.package.toLower() == low)) return true;
    if (snaps.contains(low) && !(app.kind == AppKind::snap && app.package.section(QLatin1Char('_'), 0, 0).toLower() == low))
        return true;
    // Without the installed packages, any name may be one of theirs: none is taken for the
    // application's own (its package manager's own places carry no name to check).
    if (fromMachine && !packages) return true;
    const bool packaged = app.kind == AppKind::package;
    const QString program = QFileInfo(app.executable).fileName().toLower();
    if (packages && packages->contains(low) && !(packaged && (low == app.package.toLower() || low == program)))
        return true;
    // A distribution package's own folders lie there too; for the other kinds, a folder of
    // that name is another software's.
    if (!packaged && softwareFolders.contains(low)) return true;
    if (readCommands) {
        const QString own = app.executable.isEmpty() ? QString() : platform::realPath(app.executable).value_or(app.executable);
        for (const platform::CommandFile& c : platform::commandFiles(key))
            if (c.path != app.executable && c.resolved != own) return true;
    }
    return false;
}

}  // namespace vantrel
