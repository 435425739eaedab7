#include "apps/LeftoverSearch.h"

#include "apps/AppCatalog.h"
#include "apps/KeyOwners.h"
#include "apps/RelatedFiles.h"
#include "apps/SharedPlaces.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "storage/MeasureDisk.h"
#include "engine/Rule.h"
#include "engine/ScanProbes.h"
#include "platform/desktop/AppStreamDevelopers.h"
#include "platform/desktop/PackageQueries.h"
#include "platform/files/DirListing.h"
#include "platform/tasks/ParallelFor.h"

#include <QFile>
#include <algorithm>
#include <mutex>

namespace vantrel {

InstalledSet InstalledSet::of(const QList<platform::ApplicationEntry>& entries, const QHash<QString, QString>& developers) {
    InstalledSet s;
    s.names = installedApps(entries);
    s.matcher = InstalledNames(s.names);
    for (const QString& id : installedBundleIDs(entries)) s.addId(id);
    for (const platform::ApplicationEntry& e : entries)
        for (const QString& k : relatedKeys(e, developers.value(e.id))) s.keys.insert(k.toLower());
    return s;
}

void InstalledSet::addId(const QString& lowerId) {
    if (lowerId.isEmpty()) return;
    ids.insert(lowerId);
    for (qsizetype dot = lowerId.indexOf(QLatin1Char('.')); dot > 0; dot = lowerId.indexOf(QLatin1Char('.'), dot + 1))
        idPrefixes.insert(lowerId.left(dot));
}

InstalledSet InstalledSet::read(std::stop_token stop) {
    InstalledSet s = of(platform::applicationEntries(), platform::appStreamDevelopers(stop));
    const std::optional<QSet<QString>> packages = platform::installedPackageNames(stop);
    s.packagesKnown = packages.has_value();
    // The folders of installed software name it as well as its package does
    // (/usr/share/containers, /usr/lib/mozilla).
    QSet<QString> software;
    const QHash<QString, QStringList> folders = platform::softwareFolders();
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) software.insert(it.key());
    for (const QSet<QString>& names : {packages.value_or(QSet<QString>()), platform::installedSnapNames(),
                                       platform::commandsOnPath(), software})
        for (const QString& n : names) s.programs.insert(n.toLower());
    for (const QSet<QString>& names : {packages.value_or(QSet<QString>()), software})
        for (const QString& n : names) s.packagesInOrder << n.toLower();
    std::sort(s.packagesInOrder.begin(), s.packagesInOrder.end());
    // Installed Flatpaks own their data like launcher entries do, also the ones that
    // export no entry: ~/.var/app/<id>, ~/.config/<id>, names beginning with "<id>.".
    for (const QString& id : platform::installedFlatpakIds(stop)) s.addId(id.toLower());
    return s;
}

bool InstalledSet::owns(const QString& name) const {
    const QString low = name.toLower();
    if (isOwnProgramName(low)) return true;
    if (ids.contains(low) || keys.contains(low) || idPrefixes.contains(low) || programs.contains(low)) return true;
    // The names that begin with it lie right after it in order.
    if (const auto it = std::lower_bound(packagesInOrder.cbegin(), packagesInOrder.cend(), low);
        it != packagesInOrder.cend() && it->startsWith(low))
        return true;
    for (qsizetype dot = low.indexOf(QLatin1Char('.')); dot > 0; dot = low.indexOf(QLatin1Char('.'), dot + 1))
        if (ids.contains(low.left(dot))) return true;
    return matcher.matches(name);
}

namespace {

struct Candidate {
    QString path;
    QString why;
};

// The entry names of a folder in listing order; a name that does not survive the trip to
// text and back is left out (it could name another entry).
QStringList listed(const QString& folder) {
    QStringList out;
    for (const QByteArray& raw : platform::folderEntries(folder).names) {
        const QString name = QFile::decodeName(raw);
        if (QFile::encodeName(name) == raw) out << name;
    }
    return out;
}

bool applePrefixed(const QString& name) {
    const QString low = name.toLower();
    for (const char* p : {"com.apple", "apple", "group.com.apple", "developer.apple"})
        if (low.startsWith(QLatin1String(p))) return true;
    return false;
}

// At least three non-empty parts between dots.
bool reverseDns(const QString& base) {
    int parts = 0;
    bool inPart = false;
    for (const QChar c : base) {
        if (c == QLatin1Char('.')) {
            inPart = false;
        } else if (!inPart) {
            inPart = true;
            if (++parts == 3) return true;
        }
    }
    return false;
}

}  // namespace

QList<Leftover> findLeftovers(const InstalledSet& installed, std::stop_token stop) {
    const QString library = home() + QStringLiteral("/Library/");
    const QString h = home() + QLatin1Char('/');
    QSet<QString> rulePaths;
    for (const Rule& r : rules())
        for (const QString& rel : r.rels()) rulePaths.insert(h + rel);
    const QSet<QString>& skip = skipAppSupport();

    QList<Candidate> candidates;
    const auto skipped = [&](const QString& base, const QString& path) {
        return base.startsWith(QLatin1Char('.')) || applePrefixed(base) || skip.contains(base) ||
               rulePaths.contains(path) || installed.owns(base);
    };

    // Application Support: any name that matches no installed application.
    const QString support = library + QStringLiteral("Application Support");
    const QString whySupport =
        Vantrel::tr("Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.");
    for (const QString& n : listed(support)) {
        const QString path = support + QLatin1Char('/') + n;
        if (n.startsWith(QLatin1Char('.')) || applePrefixed(n) || skip.contains(n) || rulePaths.contains(path) ||
            installed.matcher.matches(n))
            continue;
        candidates << Candidate{path, whySupport};
    }

    // Reverse-DNS folders, with their required suffix.
    struct Place {
        QString folder;
        QString suffix;
        QString why;
        bool anyName = false;  // a Linux place of application data: plain names count too
    };
    const QString whyCache = Vantrel::tr("Cache của app không còn cài.");
    const QString whyPrefs = Vantrel::tr("Tệp cài đặt của app không còn cài.");
    const QString whySandbox = Vantrel::tr("Dữ liệu sandbox của app không còn cài — kiểm tra nếu app từng lưu tài liệu.");
    const QList<Place> places{
        {library + QStringLiteral("Caches"), QString(), whyCache},
        {library + QStringLiteral("Preferences"), QStringLiteral(".plist"), whyPrefs},
        {library + QStringLiteral("Containers"), QString(), whySandbox},
        {library + QStringLiteral("Saved Application State"), QStringLiteral(".savedState"),
         Vantrel::tr("Trạng thái cửa sổ của app không còn cài.")},
        {h + QStringLiteral(".config"), QString(), whyPrefs, true},
        {h + QStringLiteral(".cache"), QString(), whyCache, true},
        {h + QStringLiteral(".local/share"), QString(), whySupport, true},
    };
    for (const Place& p : places) {
        if (stop.stop_requested()) return {};
        for (const QString& e : listed(p.folder)) {
            if (!p.suffix.isEmpty() && !e.endsWith(p.suffix)) continue;
            const QString base = p.suffix.isEmpty() ? e : e.chopped(p.suffix.size());
            const QString path = p.folder + QLatin1Char('/') + e;
            if (p.anyName ? SharedPlaces::sharedName(base) : !reverseDns(base)) continue;
            if (skipped(base, path)) continue;
            candidates << Candidate{path, p.why};
        }
    }

    // Without the list of installed packages, any name in those places may be a package's:
    // only the Flatpak and snap folders below, which their own managers decide, are left.
    if (!installed.packagesKnown) candidates.clear();

    // Flatpak and snap data of applications that are gone: any name.
    for (const QString& folder : {h + QStringLiteral(".var/app"), h + QStringLiteral("snap")}) {
        if (const auto m = ruleFor(folder); m && m->level == Level::never) continue;
        for (const QString& n : listed(folder)) {
            const QString path = folder + QLatin1Char('/') + n;
            if (skipped(n, path)) continue;
            candidates << Candidate{path, whySandbox};
        }
    }

    // Nor is a candidate at, inside or holding a never-level location.
    const NeverLocations never;
    const SharedPlaces shared;
    candidates.removeIf([&never, &shared](const Candidate& c) { return never.touches(c.path) || shared.covers(c.path); });

    QList<Leftover> out;
    std::mutex lock;
    platform::parallelFor(int(candidates.size()), [&](int i) {
        if (stop.stop_requested()) return;
        const DiskMeasurement m = measureDisk(candidates[i].path, stop);
        Leftover l;
        l.path = candidates[i].path;
        l.kb = m.kb;
        l.why = candidates[i].why;
        l.measured = m.complete;
        std::lock_guard guard(lock);
        out << l;
    });
    if (stop.stop_requested()) return {};
    std::stable_sort(out.begin(), out.end(), [](const Leftover& a, const Leftover& b) { return a.kb > b.kb; });
    return out;
}

QList<Leftover> findLeftovers(std::stop_token stop) { return findLeftovers(InstalledSet::read(stop), stop); }

}  // namespace vantrel
