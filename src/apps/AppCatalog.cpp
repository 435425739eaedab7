#include "apps/AppCatalog.h"

#include "apps/AppImageName.h"
#include "apps/GenericLaunchers.h"
#include "apps/RunningApp.h"

#include "storage/MeasureDisk.h"
#include "platform/files/FileFacts.h"
#include "platform/files/LastAccess.h"
#include "platform/desktop/AppStreamDevelopers.h"
#include "platform/desktop/PackageQueries.h"
#include "platform/tasks/ParallelFor.h"
#include "platform/files/PathInside.h"
#include "platform/system/SystemPaths.h"
#include "platform/system/Volumes.h"

#include <QCollator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <mutex>

namespace vantrel {

using platform::ApplicationEntry;
using platform::InstallKind;

namespace {

bool usableKey(const QString& key) {
    return !key.isEmpty() && key != QLatin1String(".") && key != QLatin1String("..") && !key.contains(QLatin1Char('/'));
}

// What an entry says of its application besides its identifier and program.
struct EntryNames {
    QString wmClass;
    QString icon;
    QString developer;
};

QStringList keysOf(const QString& id, AppKind kind, const QString& executable, const QString& package,
                   const QString& bundle, const EntryNames& more) {
    QStringList keys;
    const auto add = [&keys](const QString& k) {
        if (usableKey(k) && !keys.contains(k, Qt::CaseInsensitive)) keys << k;
    };
    add(id);
    QString second;
    if (kind == AppKind::snap) second = package;
    // The program's name only when it is the application's own: a launcher's or an
    // interpreter's name (flatpak, sh, python3) names other applications' files too.
    else if (kind != AppKind::flatpak && !executable.isEmpty() && !isGenericLauncher(executable))
        second = QFileInfo(executable).fileName();
    add(second);
    if (kind == AppKind::flatpak) add(package);
    // An AppImage's own name, as its folders are named (often in lower case), since the
    // file's name carries a version and its entry's identifier is often made up.
    if (kind == AppKind::appImage) add(appImageName(QFileInfo(bundle).fileName()));
    // The distribution package that installed the entry (evolution for org.gnome.Evolution).
    if (kind == AppKind::package) add(package);
    // The class its windows carry and its theme icon, which applications name after
    // themselves (never a file's path); and a developer named in one word (Mozilla).
    add(more.wmClass);
    if (!more.icon.contains(QLatin1Char('/'))) add(more.icon);
    add(developerKey(more.developer));
    return keys;
}

AppKind kindOf(InstallKind k, bool packaged) {
    switch (k) {
    case InstallKind::appImage: return AppKind::appImage;
    case InstallKind::folder: return AppKind::folder;
    case InstallKind::flatpak: return AppKind::flatpak;
    case InstallKind::snap: return AppKind::snap;
    case InstallKind::other: break;
    }
    return packaged ? AppKind::package : AppKind::other;
}

// The volume that holds the path: its name ("?" when none is found) and whether it is an
// external one (mounted in the removable-volumes folder or /mnt, /run/media).
struct VolumePlace {
    QString name = QStringLiteral("?");
    bool external = true;
};
VolumePlace volumeOf(const QString& path) {
    const auto v = platform::volumeHolding(path);
    if (!v) return {};
    return {v->name.isEmpty() ? QStringLiteral("/") : v->name,
            platform::isAtOrInside(v->path, platform::volumesRoot()) ||
                platform::isAtOrInside(v->path, platform::underRoot(QStringLiteral("/mnt"))) ||
                platform::isAtOrInside(v->path, platform::underRoot(QStringLiteral("/run/media")))};
}

// The file whose access time tells when the application was last started.
QString usageWitness(const AppInfo& app) {
    switch (app.kind) {
    case AppKind::flatpak: return app.path + QStringLiteral("/current/active/metadata");  // read by every run
    case AppKind::snap:
        return platform::underRoot(QStringLiteral("/snap/")) + app.package + QStringLiteral("/current/meta/snap.yaml");
    default: return app.executable;
    }
}

}  // namespace

bool isSystemEntry(const QString& priority, const QStringList& categories) {
    if (priority == QLatin1String("required") || priority == QLatin1String("important")) return true;
    for (const char* c : {"Settings", "DesktopSettings", "FileManager"})
        if (categories.contains(QLatin1String(c))) return true;
    return false;
}

QString developerKey(const QString& developer) {
    static const QRegularExpression oneWord(QStringLiteral("^[a-z0-9][a-z0-9._+-]{2,}$"));
    const QString low = developer.trimmed().toLower();
    return oneWord.match(low).hasMatch() ? low : QString();
}

QStringList relatedKeys(const AppInfo& app) {
    return keysOf(app.bundleID, app.kind, app.executable, app.package, app.path,
                  {app.wmClass, app.iconName, app.publisher});
}

QStringList relatedKeys(const ApplicationEntry& e, const QString& developer) {
    const AppKind kind = kindOf(e.kind, false);
    const QString package = e.kind == InstallKind::flatpak ? e.flatpakId : e.snapName;
    return keysOf(e.id, kind, e.executable, package, e.bundle, {e.wmClass, e.iconName, developer});
}

QSet<QString> installedBundleIDs(const QList<ApplicationEntry>& entries) {
    QSet<QString> ids;
    for (const ApplicationEntry& e : entries) {
        ids.insert(e.id.toLower());
        if (!e.flatpakId.isEmpty()) ids.insert(e.flatpakId.toLower());
    }
    ids.remove(QString());
    return ids;
}

AppInfo catalogRecord(const ApplicationEntry& e, const QString& owner) {
    AppInfo app;
    app.name = e.name;
    app.bundleID = e.id;
    app.entryPath = e.entryPath;
    app.executable = e.executable;
    app.iconName = e.iconName;
    app.wmClass = e.wmClass;
    app.kind = kindOf(e.kind, !owner.isEmpty());
    app.flatpakSystem = e.flatpakSystem;
    app.version = e.entryVersion;
    switch (app.kind) {
    case AppKind::appImage:
    case AppKind::folder:
    case AppKind::flatpak:
        app.path = e.bundle;
        app.viaLink = e.bundleIsLink;
        if (app.viaLink) app.linkTarget = platform::realPath(e.bundle).value_or(QString());
        break;
    default: app.path = e.entryPath; break;
    }
    if (app.kind == AppKind::flatpak) app.package = e.flatpakId;
    else if (app.kind == AppKind::snap) app.package = e.snapName;
    else if (app.kind == AppKind::package) app.package = owner;
    app.sharedProgram = runningUnknowable(app);
    return app;
}

void sortByName(QList<AppInfo>& apps) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(),
                     [&collator](const AppInfo& a, const AppInfo& b) { return collator.compare(a.name, b.name) < 0; });
}

namespace {

// What the package managers answered for one load; nothing where a question went
// unanswered.
struct MachineAnswers {
    std::optional<QHash<QString, QStringList>> pathOwners;  // entries and software folders
    std::optional<QHash<QString, platform::PackageFacts>> facts;
    std::optional<QSet<QString>> packages;
    std::optional<QHash<QString, QString>> flatpaks;
};

// One record per bundle, in the entries' order: the first entry that reaches it. The
// records are made in parallel (each asks the file system where its program's links lead).
// The entries that nothing else installed are the packages' that own them.
QList<AppInfo> catalogRecords(const QList<ApplicationEntry>& entries, const MachineAnswers& answers) {
    const QHash<QString, platform::PackageFacts> facts = answers.facts.value_or(QHash<QString, platform::PackageFacts>());
    QList<AppInfo> made(entries.size());
    platform::parallelFor(int(entries.size()), [&](int i) {
        const ApplicationEntry& e = entries[i];
        QString owner;
        if (e.kind == InstallKind::other && answers.pathOwners) owner = answers.pathOwners->value(e.entryPath).value(0);
        made[i] = catalogRecord(e, owner);
    });
    QList<AppInfo> records;
    QSet<QString> paths;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ApplicationEntry& e = entries[i];
        AppInfo& app = made[i];
        if (paths.contains(app.path)) continue;
        paths.insert(app.path);
        if (app.kind == AppKind::package) {
            const auto f = facts.constFind(app.package);
            if (f != facts.cend()) {
                app.version = f->version;
                app.kb = f->installedKB;
                app.measured = true;
                app.system = isSystemEntry(f->priority, e.categories);
            } else {
                app.system = isSystemEntry(QString(), e.categories);
            }
        }
        records << std::move(app);
    }
    return records;
}

// What is read of each record's files off the main thread.
struct RecordFacts {
    std::optional<QDateTime> accessed;
    std::optional<quint64> bundleDevice, witnessDevice;
};

// Sizes and access times, in parallel: a record's size is filled in, its access time and
// devices returned, one entry per record.
QList<RecordFacts> measureRecords(QList<AppInfo>& records, std::stop_token stop) {
    QList<RecordFacts> found(records.size());
    platform::parallelFor(int(records.size()), [&records, &found, &stop](int i) {
        AppInfo& app = records[i];
        if (stop.stop_requested()) return;
        switch (app.kind) {
        case AppKind::appImage:
        case AppKind::folder:
        case AppKind::flatpak: {
            // A bundle reached through a link is measured where the link leads: that is the
            // application's size, although only the link moves to the Trash.
            const DiskMeasurement m = measureDisk(app.viaLink && !app.linkTarget.isEmpty() ? app.linkTarget : app.path, stop);
            app.kb = m.kb;
            app.measured = m.complete;
            break;
        }
        case AppKind::snap:
            if (const auto s = platform::snapFacts(app.package)) {
                app.kb = s->kb;
                app.version = s->version;
                app.measured = true;
            }
            break;
        case AppKind::other:
            if (app.sharedProgram) {
                app.measured = true;  // nothing of its own to measure
            } else if (!app.executable.isEmpty()) {
                const DiskMeasurement m = measureDisk(app.executable, stop);
                app.kb = m.kb;
                app.measured = m.complete;
            }
            break;
        case AppKind::package: break;
        }
        const QString witness = usageWitness(app);
        // A shared program's access time tells of every application it starts.
        found[i] = {app.sharedProgram ? std::nullopt : platform::accessTime(witness), platform::deviceOf(app.path),
                    platform::deviceOf(witness)};
    });
    return found;
}

// The volume and the access-time policy, read once per file system.
void placeRecords(QList<AppInfo>& records, const QList<RecordFacts>& found) {
    QHash<quint64, VolumePlace> volumes;
    QHash<quint64, bool> recordsReads;
    for (qsizetype i = 0; i < records.size(); ++i) {
        AppInfo& app = records[i];
        const RecordFacts& f = found[i];
        if (f.bundleDevice) {
            if (!volumes.contains(*f.bundleDevice)) volumes.insert(*f.bundleDevice, volumeOf(app.path));
            const VolumePlace& v = volumes[*f.bundleDevice];
            app.volume = v.name;
            app.external = v.external;
        } else {
            app.volume = QStringLiteral("?");
            app.external = true;
        }
        if (f.accessed && f.witnessDevice) {
            if (!recordsReads.contains(*f.witnessDevice))
                recordsReads.insert(*f.witnessDevice, platform::recordsAccessTimes(usageWitness(app)));
            if (recordsReads[*f.witnessDevice]) app.lastUsed = f.accessed;
        }
    }
}

}  // namespace

void namePublishers(QList<AppInfo>& records, const QHash<QString, QString>& developers) {
    for (AppInfo& app : records) {
        app.publisher = developers.value(app.bundleID);
        // A Flatpak's metadata goes by its application ID.
        if (app.publisher.isEmpty() && !app.package.isEmpty() && app.kind == AppKind::flatpak)
            app.publisher = developers.value(app.package);
    }
}

Catalog readCatalog(std::stop_token stop, std::chrono::milliseconds toolLimit) {
    Catalog catalog;
    QList<ApplicationEntry> entries;
    QHash<QString, QStringList> software;
    platform::parallelFor(2, [&](int part) {
        if (part == 0) entries = platform::applicationEntries();
        else software = platform::softwareFolders();
    });
    MachineAnswers answers;
    // Side by side, each question to a package manager within the limit: who owns the
    // entries that nothing else installed and the folders of installed software (one
    // `dpkg-query -S`, which looks each path up in its database), the facts of the entries'
    // packages, then the records measured; every installed package; every installed Flatpak.
    platform::parallelFor(3, [&](int part) {
        switch (part) {
        case 0: {
            QStringList unclaimed;
            for (const ApplicationEntry& e : entries)
                if (e.kind == InstallKind::other) unclaimed << e.entryPath;
            QStringList asked = unclaimed;
            for (const QStringList& paths : std::as_const(software)) asked << paths;
            answers.pathOwners = platform::packagesOwning(asked, stop, toolLimit);
            QStringList packages;
            if (answers.pathOwners)
                for (const QString& entry : unclaimed)
                    if (const auto it = answers.pathOwners->constFind(entry); it != answers.pathOwners->cend())
                        packages << it->first();
            packages.removeDuplicates();
            if (answers.pathOwners) answers.facts = platform::packageFacts(packages, stop, toolLimit);
            catalog.apps = catalogRecords(entries, answers);
            placeRecords(catalog.apps, measureRecords(catalog.apps, stop));
            break;
        }
        case 1: answers.packages = platform::installedPackageNames(stop, toolLimit); break;
        default: answers.flatpaks = platform::flatpakList(stop, toolLimit); break;
        }
    });
    const QHash<QString, QString> versions = answers.flatpaks.value_or(QHash<QString, QString>());
    for (AppInfo& app : catalog.apps)
        if (app.kind == AppKind::flatpak) app.version = versions.value(app.package);
    const platform::AppStreamReading metadata = platform::readAppStreamDevelopers(stop);
    namePublishers(catalog.apps, metadata.developers);
    catalog.metadataLeftOut = metadata.filesLeftOut;
    sortByName(catalog.apps);

    QSet<QString> flatpaks = platform::flatpakFolderIds();
    for (auto it = versions.cbegin(); it != versions.cend(); ++it) flatpaks.insert(it.key());
    catalog.owners = KeyOwners::ofMachine(answers.packages, flatpaks, std::move(software), answers.pathOwners);
    catalog.packagesUnread = !answers.pathOwners || !answers.facts || !answers.packages;
    catalog.flatpaksUnread = !answers.flatpaks;
    return catalog;
}

QList<AppInfo> loadCatalog(std::stop_token stop) { return readCatalog(stop).apps; }

}  // namespace vantrel
