/*
 * Finds out what software is installed, either by running dpkg-query and flatpak or by reading the
 * folders that packages, snaps and Flatpaks use. The functions that run a tool block their caller
 * until it ends, reaches its time limit or is stopped; they then check how the run ended before
 * parsing its output line by line. An optional result keeps "could not be asked" apart from
 * "nothing found", and some simpler variants fold the two together. No state is kept between
 * calls.
 */
#include "platform/desktop/PackageQueries.h"

#include "platform/desktop/ApplicationEntries.h"
#include "platform/files/FileFacts.h"
#include "platform/processes/Process.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace vantrel::platform {

namespace {

RawProcessResult query(const QString& tool, const QStringList& args, std::stop_token stop,
                       std::chrono::milliseconds limit = packageQueryLimit) {
    return runRaw(toolPath(tool), args, RunOptions{true, limit, std::move(stop)});
}

// Tells only that the tool ran to its own end, not that it succeeded. Callers check the exit
// status and the output bound themselves, because a failure status means different things to them.
bool finished(const RawProcessResult& r) { return !r.timedOut && !r.stopped && r.status != -1; }

// A package as dpkg names it, without the architecture a Multi-Arch package carries
// ("libreoffice-calc:amd64" is the package libreoffice-calc).
QString withoutArchitecture(const QString& name) { return name.section(QLatin1Char(':'), 0, 0); }

}  // namespace

std::optional<QHash<QString, QStringList>> packagesOwning(const QStringList& paths, std::stop_token stop,
                                                          std::chrono::milliseconds limit) {
    QHash<QString, QStringList> owners;
    // Nothing asked is a known, empty answer, so the tool is not started.
    if (paths.isEmpty()) return owners;
    // Unowned paths make dpkg-query end with status 1 and a note on its errors; the lines
    // of the owned ones still count.
    const RawProcessResult r =
        query(QStringLiteral("dpkg-query"), QStringList{QStringLiteral("-S"), QStringLiteral("--")} + paths, stop, limit);
    if (!finished(r) || r.tooLong) return std::nullopt;
    const QSet<QString> asked(paths.begin(), paths.end());
    for (const QByteArray& raw : r.output.split('\n')) {
        // "pkg[:arch][, pkg2]: /path"
        const qsizetype sep = raw.indexOf(": /");
        // The separator includes the slash so that an architecture's colon does not match. In
        // "libc6:amd64, libc6:i386: /usr/lib/x" it is found after "i386"; the path then starts at
        // its slash, and both names reduce to a single "libc6".
        if (sep <= 0) continue;
        const QString path = QFile::decodeName(raw.mid(sep + 2));
        // dpkg-query -S treats its arguments as search patterns, so it can also list paths that
        // were not asked for.
        if (!asked.contains(path)) continue;
        QStringList packages;
        for (const QString& p : QString::fromUtf8(raw.left(sep)).split(QLatin1Char(','))) {
            const QString name = p.trimmed();
            // A diversion note such as "diversion by dash from: /bin/sh" has the same separator,
            // but the spaces within its left side show that it names no owner.
            if (name.isEmpty() || name.contains(QLatin1Char(' '))) {
                packages.clear();  // not dpkg's form: trust none of the line
                break;
            }
            const QString package = withoutArchitecture(name);
            if (!packages.contains(package)) packages << package;
        }
        if (!packages.isEmpty()) owners.insert(path, packages);
    }
    return owners;
}

QHash<QString, QString> packageOwners(const QStringList& files, std::stop_token stop, std::chrono::milliseconds limit) {
    QHash<QString, QString> owners;
    const QHash<QString, QStringList> all = packagesOwning(files, std::move(stop), limit).value_or(QHash<QString, QStringList>());
    // Taking the first name is sound because packagesOwning stores no empty list. A path with
    // several owners gets the one dpkg listed first, and an unanswered query gives an empty map.
    for (auto it = all.cbegin(); it != all.cend(); ++it) owners.insert(it.key(), it.value().first());
    return owners;
}

std::optional<QHash<QString, PackageFacts>> packageFacts(const QStringList& packages, std::stop_token stop,
                                                         std::chrono::milliseconds limit) {
    QHash<QString, PackageFacts> facts;
    if (packages.isEmpty()) return facts;
    const RawProcessResult r = query(
        QStringLiteral("dpkg-query"),
        QStringList{QStringLiteral("-W"), QStringLiteral("-f=${binary:Package}\t${Version}\t${Installed-Size}\t${Priority}\n"),
                    QStringLiteral("--")} +
            packages,
        stop, limit);
    // The exit status is not checked: dpkg-query fails when one of the packages is unknown, yet
    // still prints the lines of the others.
    if (!finished(r) || r.tooLong) return std::nullopt;
    const QSet<QString> asked(packages.begin(), packages.end());
    for (const QByteArray& raw : r.output.split('\n')) {
        const QList<QByteArray> f = raw.split('\t');
        // Skips the empty piece after the last newline, and any line without all four fields.
        if (f.size() < 4) continue;
        QString name = QString::fromUtf8(f[0]);
        // An answer for "pkg:amd64" belongs to the "pkg" asked, and the other way round.
        if (!asked.contains(name)) name = withoutArchitecture(name);
        if (!asked.contains(name)) continue;
        // A size that is empty or not a number becomes 0. When several architectures of a package
        // reduce to the same name, the last line read is the one kept.
        facts.insert(name, PackageFacts{QString::fromUtf8(f[1]), f[2].trimmed().toLongLong(), QString::fromUtf8(f[3]).trimmed()});
    }
    return facts;
}

std::optional<QSet<QString>> installedPackageNames(std::stop_token stop, std::chrono::milliseconds limit) {
    const RawProcessResult r =
        query(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Package}\n")}, stop, limit);
    // Stricter than the queries for given names: after a failure the list could be partial, and a
    // caller would take the packages absent from it for removed.
    if (!finished(r) || r.tooLong || r.status != 0) return std::nullopt;
    static const QRegularExpression packageName(QStringLiteral("^[a-z0-9][a-z0-9+.-]+(?::[a-z0-9-]+)?$"));
    QSet<QString> names;
    for (const QByteArray& raw : r.output.split('\n')) {
        const QString line = QString::fromUtf8(raw.trimmed());
        if (line.isEmpty()) continue;
        // An answer that is not a list of packages says nothing about what is installed.
        if (!packageName.match(line).hasMatch()) return std::nullopt;
        names.insert(withoutArchitecture(line));
    }
    // A Debian system always has packages installed: an empty list tells nothing.
    if (names.isEmpty()) return std::nullopt;
    return names;
}

QHash<QString, QStringList> softwareFolders() {
    QHash<QString, QStringList> folders;
    QStringList roots;
    for (const char* r : {"/usr/lib", "/usr/lib64", "/usr/libexec", "/usr/share", "/usr/local/lib", "/usr/local/share", "/opt"})
        roots << underRoot(QString::fromLatin1(r));
    // The multiarch folders of /usr/lib hold libraries' own folders too.
    // Listed in the file system's order: a name's folders are kept in the roots' order.
    for (const QString& n : QDir(roots.first()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort))
        if (n.contains(QLatin1String("-linux-"))) roots << roots.first() + QLatin1Char('/') + n;
    // The key is lower-cased but the path keeps its spelling: /usr/lib/Foo and /opt/foo both go
    // under "foo", in that order. A multiarch folder is listed as an entry of /usr/lib and also
    // searched as a root.
    for (const QString& root : roots)
        for (const QString& n : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort))
            folders[n.toLower()] << root + QLatin1Char('/') + n;
    return folders;
}

QSet<QString> installedSnapNames() {
    QSet<QString> names;
    const QDir snaps(underRoot(QStringLiteral("/snap")));
    for (const QString& n : snaps.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (n != QLatin1String("bin")) names.insert(n);
    return names;
}

QSet<QString> commandsOnPath() {
    QSet<QString> names;
    const QString path = QString::fromLocal8Bit(qgetenv("PATH"));
    for (const QString& folder : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // A relative entry would depend on the current working folder, so it is ignored.
        if (!folder.startsWith(QLatin1Char('/'))) continue;
        for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Executable | QDir::System)) names.insert(n);
    }
    return names;
}

QList<CommandFile> commandFiles(const QString& name) {
    QList<CommandFile> found;
    // A name with a slash is a path rather than a command name, and can match no entry of a
    // folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) return found;
    const QString path = QString::fromLocal8Bit(qgetenv("PATH"));
    for (const QString& folder : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!folder.startsWith(QLatin1Char('/'))) continue;
        for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Executable | QDir::System)) {
            // One folder can add several files that differ only in case. Results follow the order
            // of PATH.
            if (n.compare(name, Qt::CaseInsensitive) != 0) continue;
            const QString file = folder + QLatin1Char('/') + n;
            // When the links cannot be resolved, the path as found stands in, so `resolved` is
            // filled in either way.
            found << CommandFile{file, realPath(file).value_or(file)};
        }
    }
    return found;
}

QHash<QString, QString> flatpakVersions(std::stop_token stop) {
    // Here a failed query looks the same as no applications; a caller that must tell them apart
    // uses flatpakList.
    return flatpakList(std::move(stop)).value_or(QHash<QString, QString>());
}

std::optional<QHash<QString, QString>> flatpakList(std::stop_token stop, std::chrono::milliseconds limit) {
    QHash<QString, QString> versions;
    const RawProcessResult r = query(QStringLiteral("flatpak"),
                                     {QStringLiteral("list"), QStringLiteral("--app"),
                                      QStringLiteral("--columns=application,version")},
                                     stop, limit);
    // Tested before the failures below, so that a machine without the tool gives a known empty
    // list and not an unknown one.
    if (r.missing) return versions;  // no Flatpak on this machine
    if (!finished(r) || r.tooLong || r.status != 0) return std::nullopt;
    for (const QByteArray& raw : r.output.split('\n')) {
        const QList<QByteArray> f = raw.split('\t');
        if (f.isEmpty() || f[0].trimmed().isEmpty()) continue;
        const QString id = QString::fromUtf8(f[0].trimmed());
        // An application present in both the user's and the system's installation is listed twice;
        // the first version read stays. A line without a version column gives an empty version.
        if (!versions.contains(id)) versions.insert(id, f.size() > 1 ? QString::fromUtf8(f[1].trimmed()) : QString());
    }
    return versions;
}

QSet<QString> flatpakFolderIds() {
    QSet<QString> ids;
    for (const QString& installation : {flatpakUserInstallation(), flatpakSystemInstallation()}) {
        const QDir apps(installation + QStringLiteral("/app"));
        for (const QString& n : apps.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) ids.insert(n);
    }
    return ids;
}

QSet<QString> installedFlatpakIds(std::stop_token stop) {
    QSet<QString> ids = flatpakFolderIds();
    // If the tool gives no answer this adds nothing, and the IDs from the folders still stand.
    const QHash<QString, QString> listed = flatpakVersions(stop);
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) ids.insert(it.key());
    return ids;
}

bool flatpakInstalled(const QString& id, bool system, std::stop_token stop) {
    const RawProcessResult r =
        query(QStringLiteral("flatpak"),
              {QStringLiteral("info"), system ? QStringLiteral("--system") : QStringLiteral("--user"), QStringLiteral("--"), id},
              stop);
    // Only a clear "not found" (a finished run with a failure status) counts as gone.
    return !finished(r) || r.status == 0;
}

std::optional<RawProcessResult> flatpakUninstall(const QString& id, bool system, std::stop_token stop) {
    RunOptions options;
    options.timeLimit = flatpakUninstallLimit;
    options.stop = std::move(stop);
    RawProcessResult r = runRaw(toolPath(QStringLiteral("flatpak")),
                                {QStringLiteral("uninstall"), QStringLiteral("--noninteractive"),
                                 system ? QStringLiteral("--system") : QStringLiteral("--user"), QStringLiteral("--"), id},
                                options);
    // Output past its bound is reported as a failure even with status 0, so a caller should go by
    // whether a result came back and not by its status alone.
    if (finished(r) && !r.tooLong && r.status == 0) return std::nullopt;
    return r;
}

std::optional<SnapFacts> snapFacts(const QString& name) {
    // The name becomes part of a path below, so one with a slash or a leading dot, such as "..",
    // could lead outside the snap's own folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) return std::nullopt;
    const QString current = underRoot(QStringLiteral("/snap/")) + name + QStringLiteral("/current");
    // "current" is a link to the folder of the active revision; its target gives the revision used
    // further down.
    const auto revisionPath = realPath(current);
    if (!revisionPath) return std::nullopt;
    SnapFacts facts;
    QFile yaml(current + QStringLiteral("/meta/snap.yaml"));
    if (yaml.open(QIODevice::ReadOnly)) {
        // Reads at most 1 MiB (1 << 20 bytes). An indented "version:" belongs to a nested entry
        // and does not start its line, so only the top-level one matches.
        for (const QByteArray& raw : yaml.read(1 << 20).split('\n')) {
            if (!raw.startsWith("version:")) continue;
            QString v = QString::fromUtf8(raw.mid(8)).trimmed();
            // Strips YAML quotes: '1.10' with its quotes is 6 characters, and mid(1, 4) leaves
            // 1.10.
            if (v.size() >= 2 && (v.startsWith(QLatin1Char('\'')) || v.startsWith(QLatin1Char('"')))) v = v.mid(1, v.size() - 2);
            facts.version = v;
            break;
        }
    }
    // The last part of the resolved path: /snap/foo/42 gives "42", and so the file foo_42.snap.
    const QString revision = revisionPath->section(QLatin1Char('/'), -1);
    const auto file = resolvedFactsOf(underRoot(QStringLiteral("/var/lib/snapd/snaps/")) + name + QLatin1Char('_') +
                                      revision + QStringLiteral(".snap"));
    // Rounds up to whole KB: 1024 bytes give 1 and 1025 give 2. Without the file the size stays 0,
    // and the version is still returned.
    if (file) facts.kb = (file->size + 1023) / 1024;
    return facts;
}

// The "--" ends the options, so a name that starts with a dash is not read as one.
QString packageRemovalCommand(const QString& package) { return QStringLiteral("sudo apt remove -- ") + package; }
QString snapRemovalCommand(const QString& name) { return QStringLiteral("sudo snap remove -- ") + name; }

}  // namespace vantrel::platform
