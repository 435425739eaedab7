#include "apps/RelatedFiles.h"

#include "apps/AppCatalog.h"
#include "apps/SharedPlaces.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "storage/MeasureDisk.h"
#include "engine/Rule.h"
#include "platform/files/PathInside.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>

namespace vantrel {

NeverLocations::NeverLocations() {
    // The folders where every application keeps its settings are never cleaned as a whole,
    // but an application's own entry inside them is its data: those rows cover only
    // themselves.
    const QStringList settingsFolders{QStringLiteral(".config"), QStringLiteral("Library/Preferences")};
    for (const Rule& r : rules())
        for (const QString& rel : r.rels())
            places_.push_back({home() + QLatin1Char('/') + rel, r.level == Level::never, !settingsFolders.contains(rel)});
}

bool NeverLocations::touches(const QString& path) const {
    // The closest covering row decides, as ruleFor does: the longest location, the first
    // in table order among equally long ones.
    const Place* closest = nullptr;
    for (const Place& p : places_) {
        if (p.never && platform::isInside(p.path, path)) return true;
        const bool covers = p.coversInside ? platform::isAtOrInside(path, p.path) : path == p.path;
        if (covers && (!closest || p.path.size() > closest->path.size())) closest = &p;
    }
    return closest && closest->never;
}

bool touchesNeverLocation(const QString& path) { return NeverLocations().touches(path); }

namespace {

struct Candidate {
    QString path;
    QString why;
    // Whether another application claims it: its key among theirs, or its name matching
    // one of their patterns.
    std::function<bool(const QStringList& otherKeys)> claimedBy;
    // The name it was found under, which no other software may go by (KeyOwners); "" for
    // a package manager's own place of the application (~/.var/app/<ID>, ~/snap/<name>).
    QString ownerKey;
};

QStringList listed(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

bool containsKey(const QStringList& keys, const QString& key) { return keys.contains(key, Qt::CaseInsensitive); }

// The reasons shown beside the kinds of file found in more than one place.
struct Reasons {
    QString support = Vantrel::tr("Dữ liệu & cài đặt của app; mất khi gỡ (cài lại sẽ như mới).");
    QString cache = Vantrel::tr("Cache của app; xoá được khi đã gỡ app.");
    QString log = Vantrel::tr("Log của app.");
    QString sandbox = Vantrel::tr("Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.");
    QString agent = Vantrel::tr("Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.");
};

// A lower-cased entry name that belongs to the application of a lower-cased identifier.
using NameMatch = std::function<bool(const QString& lowerName, const QString& idLower)>;

bool startsWithDot(const QString& low, const QString& i) { return low.startsWith(i + QLatin1Char('.')); }
bool groupMatch(const QString& low, const QString& i) { return low == i || low.endsWith(QLatin1Char('.') + i); }
bool startsWith(const QString& low, const QString& i) { return low.startsWith(i); }
bool autostartMatch(const QString& low, const QString& i) {
    return low.startsWith(i) && low.endsWith(QLatin1String(".desktop"));
}

// The places where an application's files may be, in the order they are looked at.
class Candidates {
public:
    // A path named by one of the application's keys; shared when another application
    // has the same key.
    void byKey(const QString& path, const QString& why, const QString& key, bool managersPlace = false) {
        list << Candidate{path, why, [key](const QStringList& other) { return containsKey(other, key); },
                          managersPlace ? QString() : key};
    }
    // The entries of a folder named `prefix` + key in any case (GIMP keeps ~/.config/GIMP);
    // shared when another application has the same key.
    void byKeyAnyCase(const QString& folder, const QString& prefix, const QString& why, const QString& key) {
        auto it = listings.find(folder);
        if (it == listings.end()) it = listings.insert(folder, listed(folder));
        for (const QString& entry : *it) {
            if (entry.compare(prefix + key, Qt::CaseInsensitive) != 0) continue;
            // In the home folder itself only a folder: its dot files are the shell's and
            // the desktop's settings (~/.profile), whatever an application is called.
            const QString path = folder + QLatin1Char('/') + entry;
            if (!prefix.isEmpty() && !QFileInfo(path).isDir()) continue;
            byKey(path, why, key);
        }
    }
    // Entries of a folder whose lower-cased names pass `match`; shared when they pass it
    // for another application's identifier too.
    void byPattern(const QString& folder, const QString& why, const NameMatch& match, const QString& ownId) {
        for (const QString& entry : listed(folder)) {
            const QString low = entry.toLower();
            if (!match(low, ownId)) continue;
            list << Candidate{folder + QLatin1Char('/') + entry, why,
                              [low, match](const QStringList& other) {
                                  return !other.isEmpty() && match(low, other.first().toLower());
                              },
                              ownId};
        }
    }

    QList<Candidate> list;

private:
    QHash<QString, QStringList> listings;  // each folder listed once
};

// The application's places under ~/Library.
void addLibraryPlaces(Candidates& c, const AppInfo& app, const QStringList& keys, const Reasons& why) {
    const QString& id = app.bundleID;
    const QString idLower = id.toLower();
    const QString library = home() + QStringLiteral("/Library/");
    for (const QString& key : keys) {
        c.byKey(library + QStringLiteral("Application Support/") + key, why.support, key);
        c.byKey(library + QStringLiteral("Caches/") + key, why.cache, key);
        c.byKey(library + QStringLiteral("Logs/") + key, why.log, key);
    }
    c.byKey(library + QStringLiteral("Preferences/") + id + QStringLiteral(".plist"),
            Vantrel::tr("Tệp cài đặt của app; chỉ có ích nếu cài lại."), id);
    c.byPattern(library + QStringLiteral("Preferences/ByHost"), Vantrel::tr("Cài đặt theo máy của app."), startsWithDot,
                idLower);
    c.byKey(library + QStringLiteral("Containers/") + id, why.sandbox, id);
    c.byPattern(library + QStringLiteral("Group Containers"),
                Vantrel::tr("Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này."),
                groupMatch, idLower);
    c.byKey(library + QStringLiteral("Saved Application State/") + id + QStringLiteral(".savedState"),
            Vantrel::tr("Trạng thái cửa sổ đã lưu."), id);
    c.byPattern(library + QStringLiteral("LaunchAgents"), why.agent, startsWith, idLower);
    c.byKey(library + QStringLiteral("HTTPStorages/") + id, Vantrel::tr("Cookie/dữ liệu web của app."), id);
    c.byKey(library + QStringLiteral("WebKit/") + id, Vantrel::tr("Dữ liệu WebKit của app."), id);
    c.byKey(library + QStringLiteral("Cookies/") + id + QStringLiteral(".binarycookies"),
            Vantrel::tr("Cookie của app."), id);
}

// The same kinds in their Linux places.
void addLinuxPlaces(Candidates& c, const AppInfo& app, const QStringList& keys, const Reasons& why) {
    const QString& id = app.bundleID;
    const QString h = home() + QLatin1Char('/');
    for (const QString& key : keys) {
        c.byKeyAnyCase(h + QStringLiteral(".config"), QString(), why.support, key);
        c.byKeyAnyCase(h + QStringLiteral(".local/share"), QString(), why.support, key);
        c.byKeyAnyCase(h + QStringLiteral(".cache"), QString(), why.cache, key);
        c.byKeyAnyCase(h + QStringLiteral(".local/state"), QString(), why.log, key);
        // A folder of its own in the home folder itself (~/.mozilla, ~/.thunderbird).
        if (!key.startsWith(QLatin1Char('.'))) c.byKeyAnyCase(home(), QStringLiteral("."), why.support, key);
    }
    if (app.kind == AppKind::flatpak && !app.package.isEmpty())
        c.byKey(h + QStringLiteral(".var/app/") + app.package, why.sandbox, app.package, true);
    else
        c.byKey(h + QStringLiteral(".var/app/") + id, why.sandbox, id);
    if (app.kind == AppKind::snap && !app.package.isEmpty() && !app.package.contains(QLatin1Char('/')))
        c.byKey(h + QStringLiteral("snap/") + app.package, why.sandbox, app.package, true);
    c.byPattern(h + QStringLiteral(".config/autostart"), why.agent, autostartMatch, id.toLower());
}

// The candidates that exist, each once, measured: none that a rule of the scan covers,
// that touches a never-delete location, that is a shared place of the desktop, or that
// another application claims. Nothing when
// stopped.
QList<Leftover> existingLeftovers(const QList<Candidate>& candidates, const QList<QStringList>& othersKeys,
                                  const AppInfo& app, const KeyOwners& owners, std::stop_token stop) {
    QSet<QString> rulePaths;
    for (const Rule& r : rules())
        for (const QString& rel : r.rels()) rulePaths.insert(home() + QLatin1Char('/') + rel);

    const NeverLocations never;
    const SharedPlaces shared;
    QList<Leftover> out;
    QSet<QString> taken;
    for (const Candidate& c : candidates) {
        if (stop.stop_requested()) return {};
        if (taken.contains(c.path) || rulePaths.contains(c.path) || !QFileInfo::exists(c.path)) continue;
        if (never.touches(c.path) || shared.covers(c.path)) continue;
        if (!c.ownerKey.isEmpty() && owners.ownedElsewhere(app, c.ownerKey)) continue;
        if (std::any_of(othersKeys.begin(), othersKeys.end(), [&c](const QStringList& k) { return c.claimedBy(k); }))
            continue;
        taken.insert(c.path);
        const DiskMeasurement m = measureDisk(c.path, stop);
        Leftover l;
        l.path = c.path;
        l.kb = m.kb;
        l.why = c.why;
        l.measured = m.complete;
        out << l;
    }
    return out;
}

}  // namespace

QList<Leftover> relatedFiles(const AppInfo& app, const QList<QStringList>& othersKeys, std::stop_token stop,
                             const KeyOwners& owners) {
    const QString& id = app.bundleID;
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..") || id.contains(QLatin1Char('/')))
        return {};
    QStringList keys = relatedKeys(app);
    for (const QString& k : owners.packageFolderKeys(app))
        if (!keys.contains(k, Qt::CaseInsensitive)) keys << k;
    const Reasons why;
    Candidates candidates;
    addLibraryPlaces(candidates, app, keys, why);
    addLinuxPlaces(candidates, app, keys, why);
    QList<Leftover> out = existingLeftovers(candidates.list, othersKeys, app, owners, stop);
    std::stable_sort(out.begin(), out.end(), [](const Leftover& a, const Leftover& b) { return a.kb > b.kb; });
    return out;
}

}  // namespace vantrel
