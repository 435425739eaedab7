#include "apps/RelatedFiles.h"

#include "apps/AppCatalog.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "storage/MeasureDisk.h"
#include "engine/Rule.h"
#include "platform/files/PathInside.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <functional>

namespace vantrel {

NeverLocations::NeverLocations() {
    for (const Rule& r : rules())
        for (const QString& rel : r.rels()) places_.push_back({home() + QLatin1Char('/') + rel, r.level == Level::never});
}

bool NeverLocations::touches(const QString& path) const {
    // The closest covering row decides, as ruleFor does: the longest location, the first
    // in table order among equally long ones.
    const Place* closest = nullptr;
    for (const Place& p : places_) {
        if (p.never && platform::isInside(p.path, path)) return true;
        if (platform::isAtOrInside(path, p.path) && (!closest || p.path.size() > closest->path.size())) closest = &p;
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
};

QStringList listed(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

bool containsKey(const QStringList& keys, const QString& key) { return keys.contains(key, Qt::CaseInsensitive); }

}  // namespace

QList<Leftover> relatedFiles(const AppInfo& app, const QList<QStringList>& othersKeys, std::stop_token stop) {
    const QString& id = app.bundleID;
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..") || id.contains(QLatin1Char('/'))) return {};
    const QString idLower = id.toLower();
    const QStringList keys = relatedKeys(app);
    const QString library = home() + QStringLiteral("/Library/");
    const QString h = home() + QLatin1Char('/');

    const QString whySupport = Vantrel::tr("Dữ liệu & cài đặt của app; mất khi gỡ (cài lại sẽ như mới).");
    const QString whyCache = Vantrel::tr("Cache của app; xoá được khi đã gỡ app.");
    const QString whyLog = Vantrel::tr("Log của app.");
    const QString whySandbox =
        Vantrel::tr("Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra.");
    const QString whyAgent = Vantrel::tr("Tiến trình nền tự chạy khi đăng nhập của app; nên gỡ cùng app.");

    QList<Candidate> candidates;
    const auto byKey = [&candidates](const QString& path, const QString& why, const QString& key) {
        candidates << Candidate{path, why, [key](const QStringList& other) { return containsKey(other, key); }};
    };
    // Entries of a folder whose lower-cased names pass `match`; shared when they pass it
    // for another application's identifier too.
    const auto byPattern = [&candidates](const QString& folder, const QString& why,
                                         const std::function<bool(const QString& lowerName, const QString& idLower)>& match,
                                         const QString& ownId) {
        for (const QString& entry : listed(folder)) {
            const QString low = entry.toLower();
            if (!match(low, ownId)) continue;
            candidates << Candidate{folder + QLatin1Char('/') + entry, why, [low, match](const QStringList& other) {
                                        return !other.isEmpty() && match(low, other.first().toLower());
                                    }};
        }
    };
    const auto startsWithDot = [](const QString& low, const QString& i) { return low.startsWith(i + QLatin1Char('.')); };
    const auto groupMatch = [](const QString& low, const QString& i) {
        return low == i || low.endsWith(QLatin1Char('.') + i);
    };
    const auto startsWith = [](const QString& low, const QString& i) { return low.startsWith(i); };
    const auto autostartMatch = [](const QString& low, const QString& i) {
        return low.startsWith(i) && low.endsWith(QLatin1String(".desktop"));
    };

    for (const QString& key : keys) {
        byKey(library + QStringLiteral("Application Support/") + key, whySupport, key);
        byKey(library + QStringLiteral("Caches/") + key, whyCache, key);
        byKey(library + QStringLiteral("Logs/") + key, whyLog, key);
    }
    byKey(library + QStringLiteral("Preferences/") + id + QStringLiteral(".plist"),
          Vantrel::tr("Tệp cài đặt của app; chỉ có ích nếu cài lại."), id);
    byPattern(library + QStringLiteral("Preferences/ByHost"), Vantrel::tr("Cài đặt theo máy của app."), startsWithDot,
              idLower);
    byKey(library + QStringLiteral("Containers/") + id, whySandbox, id);
    byPattern(library + QStringLiteral("Group Containers"),
              Vantrel::tr("Dữ liệu dùng chung giữa các app cùng hãng; bỏ chọn nếu còn app khác của hãng này."),
              groupMatch, idLower);
    byKey(library + QStringLiteral("Saved Application State/") + id + QStringLiteral(".savedState"),
          Vantrel::tr("Trạng thái cửa sổ đã lưu."), id);
    byPattern(library + QStringLiteral("LaunchAgents"), whyAgent, startsWith, idLower);
    byKey(library + QStringLiteral("HTTPStorages/") + id, Vantrel::tr("Cookie/dữ liệu web của app."), id);
    byKey(library + QStringLiteral("WebKit/") + id, Vantrel::tr("Dữ liệu WebKit của app."), id);
    byKey(library + QStringLiteral("Cookies/") + id + QStringLiteral(".binarycookies"), Vantrel::tr("Cookie của app."),
          id);

    // The same kinds in their Linux places.
    for (const QString& key : keys) {
        byKey(h + QStringLiteral(".config/") + key, whySupport, key);
        byKey(h + QStringLiteral(".local/share/") + key, whySupport, key);
        byKey(h + QStringLiteral(".cache/") + key, whyCache, key);
        byKey(h + QStringLiteral(".local/state/") + key, whyLog, key);
    }
    if (app.kind == AppKind::flatpak && !app.package.isEmpty())
        byKey(h + QStringLiteral(".var/app/") + app.package, whySandbox, app.package);
    else
        byKey(h + QStringLiteral(".var/app/") + id, whySandbox, id);
    if (app.kind == AppKind::snap && !app.package.isEmpty() && !app.package.contains(QLatin1Char('/')))
        byKey(h + QStringLiteral("snap/") + app.package, whySandbox, app.package);
    byPattern(h + QStringLiteral(".config/autostart"), whyAgent, autostartMatch, idLower);

    QSet<QString> rulePaths;
    for (const Rule& r : rules())
        for (const QString& rel : r.rels()) rulePaths.insert(home() + QLatin1Char('/') + rel);

    const NeverLocations never;
    QList<Leftover> out;
    QSet<QString> taken;
    for (const Candidate& c : candidates) {
        if (stop.stop_requested()) return {};
        if (taken.contains(c.path) || rulePaths.contains(c.path) || !QFileInfo::exists(c.path)) continue;
        if (never.touches(c.path)) continue;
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
    std::stable_sort(out.begin(), out.end(), [](const Leftover& a, const Leftover& b) { return a.kb > b.kb; });
    return out;
}

}  // namespace vantrel
