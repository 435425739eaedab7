/*
 * Collects the names of installed programs, decides whether a folder name belongs to one of them,
 * and finds folders that stand in the way of a deletion. installedApps gives lower-case names;
 * matchesInstalled compares a name with them one by one, and InstalledNames prepares the same list
 * once so that many names can be tested with the same answers. deleteBlockers stands apart: it
 * runs `find` and sorts what that prints by owner.
 */
#include "engine/ScanProbes.h"

#include "platform/desktop/ApplicationDirs.h"
#include "platform/files/FileFacts.h"
#include "platform/processes/Process.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vantrel {

namespace {

// Looks in the folder and one level below it, as the recursion passes depth 1: Tools/Foo.app is
// found as "foo", Tools/More/Foo.app is not. Bundles are not entered.
void collectApps(const QString& folder, int depth, QStringList& out) {
    QDir dir(folder);
    if (!dir.exists()) return;
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString& name : names) {
        if (name.endsWith(QLatin1String(".app"))) {
            // Cuts the four characters of ".app". The names have to be lower case, because the
            // matching lowers only the folder name.
            out << name.left(name.size() - 4).toLower();
        } else if (depth == 0) {
            // Plain files come here as well; for them QDir::exists() is false and the call returns
            // at once.
            collectApps(folder + QLatin1Char('/') + name, 1, out);
        }
    }
}

}  // namespace

QStringList installedApps() { return installedApps(platform::applicationEntries()); }

QStringList installedApps(const QList<platform::ApplicationEntry>& launcherEntries) {
    QStringList folders = platform::applicationsDirs();
    folders << platform::systemBundledApplicationsDir();
    QStringList apps;
    for (const QString& f : folders) collectApps(f, 0, apps);
    for (const platform::ApplicationEntry& e : launcherEntries) {
        // Names, not identifiers: a word of a reverse-DNS identifier ("gnome", "github")
        // would match the data of many applications. Identifiers are matched as a whole by
        // the uninstaller's leftover search.
        QStringList names{e.name.toLower()};
        // Flatpaks and snaps start through their manager's program, which names nothing.
        if (e.kind != platform::InstallKind::flatpak && e.kind != platform::InstallKind::snap && !e.executable.isEmpty())
            names << QFileInfo(e.executable).fileName().toLower();
        if (!e.snapName.isEmpty()) names << e.snapName.toLower();
        for (const QString& n : names)
            if (!n.isEmpty() && !apps.contains(n)) apps << n;
    }
    return apps;
}

// Splits the name at dots, dashes and spaces and drops pieces of up to three characters and stop
// words: "com.foo-desktop.editor" leaves only "editor". It matches when an installed name contains
// a piece, or when the whole lowered name contains an installed name.
bool matchesInstalled(const QString& name, const QStringList& apps) {
    static const QStringList stopWords{QStringLiteral("com"),  QStringLiteral("app"),     QStringLiteral("stable"),
                                       QStringLiteral("beta"), QStringLiteral("desktop"), QStringLiteral("mac")};
    const QString lower = name.toLower();
    QString copy = lower;
    copy.replace(QLatin1Char('-'), QLatin1Char('.')).replace(QLatin1Char(' '), QLatin1Char('.'));
    QStringList pieces;
    for (const QString& p : copy.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        if (p.size() > 3 && !stopWords.contains(p)) pieces << p;
    // Without a usable piece there is no match, even for an equal name: "vlc" does not match an
    // installed "vlc".
    if (pieces.isEmpty()) return false;
    for (const QString& piece : pieces)
        for (const QString& app : apps)
            if (app.contains(piece) || lower.contains(app)) return true;
    return false;
}

// Joins the names as "\nfoo\nbar\n", so one search of joined_ replaces a search in each name. A
// name with a line feed of its own would blur these borders, hence fallBack_.
InstalledNames::InstalledNames(const QStringList& apps) : apps_(apps) {
    joined_ = QStringLiteral("\n");
    for (const QString& a : std::as_const(apps_)) {
        if (a.contains(QLatin1Char('\n'))) fallBack_ = true;
        if (a.isEmpty()) hasEmpty_ = true;
        // A view into the characters held by apps_, which therefore must not change after
        // construction.
        names_.insert(QStringView(a));
        // Bounds the substrings tried in matches(): a longer one cannot equal an installed name.
        longest_ = std::max(longest_, a.size());
        joined_ += a + QLatin1Char('\n');
    }
}

bool InstalledNames::matches(const QString& name) const {
    if (fallBack_) return matchesInstalled(name, apps_);
    static const QStringList stopWords{QStringLiteral("com"),  QStringLiteral("app"),     QStringLiteral("stable"),
                                       QStringLiteral("beta"), QStringLiteral("desktop"), QStringLiteral("mac")};
    const QString lower = name.toLower();
    QString copy = lower;
    copy.replace(QLatin1Char('-'), QLatin1Char('.')).replace(QLatin1Char(' '), QLatin1Char('.'));
    bool anyPiece = false;
    for (const QString& p : copy.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        if (p.size() <= 3 || stopWords.contains(p)) continue;
        anyPiece = true;
        // A piece holds no line feed (unless the name does), so it lies within one name.
        if (!p.contains(QLatin1Char('\n')) && joined_.contains(p)) return true;
    }
    if (!anyPiece || apps_.isEmpty()) return false;
    // Every string contains the empty one, so matchesInstalled also says yes here as soon as the
    // name has a usable piece.
    if (hasEmpty_) return true;
    // Whether the name holds an installed name: one of its substrings is one.
    for (qsizetype from = 0; from < lower.size(); ++from)
        for (qsizetype len = 1; len <= longest_ && from + len <= lower.size(); ++len)
            if (names_.contains(QStringView(lower).mid(from, len))) return true;
    return false;
}

DeleteBlockers deleteBlockers(const QString& path, std::stop_token stop) {
    // Folders of other users are printed and not descended into; the user's own folders
    // without owner write permission are printed too. Paths are NUL-separated, so a name
    // holding a line feed stays one path.
    const QStringList args = {path,
                              QStringLiteral("-type"),
                              QStringLiteral("d"),
                              QStringLiteral("("),
                              QStringLiteral("!"),
                              QStringLiteral("-user"),
                              QString::number(platform::currentUserId()),
                              QStringLiteral("-print0"),
                              QStringLiteral("-prune"),
                              QStringLiteral(")"),
                              QStringLiteral("-o"),
                              QStringLiteral("-type"),
                              QStringLiteral("d"),
                              QStringLiteral("!"),
                              QStringLiteral("-perm"),
                              QStringLiteral("-u+w"),
                              QStringLiteral("-print0")};
    const platform::RawProcessResult r = platform::runRaw(platform::toolPath(QStringLiteral("find")), args,
                                                          platform::RunOptions{true, platform::defaultTimeLimit, stop});
    DeleteBlockers out;
    // Other statuses go on: `find` exits non-zero when it could not read some folder, yet the
    // paths it printed still count.
    if (r.status == -1) return out;
    const uint me = platform::currentUserId();
    for (const QByteArray& raw : r.output.split('\0')) {
        // -print0 ends each path with a NUL, so the split leaves an empty last piece.
        if (raw.isEmpty()) continue;
        const auto facts = platform::factsOf(raw);
        // The folder may have gone since `find` printed it.
        if (!facts) continue;
        // Both kinds arrive in one stream, so the owner is looked up again to tell them apart.
        // Only the first read-only folder of the user is kept, but every foreign one, as the raw
        // bytes of its path.
        if (facts->ownerId == me) {
            if (!out.readOnly) out.readOnly = QFile::decodeName(raw);
        } else {
            out.foreign << raw;
        }
    }
    return out;
}

}  // namespace vantrel
