/*
 * Turns desktop entry text into key lookups, and finds the entry files in the application folders.
 * Reading goes from a size-limited file read to parse(), which stores values as written; escapes
 * are resolved at lookup, because a plain string and a list treat "\;" differently, and an Exec
 * value is split only after that. The file search works apart from this: it walks folders in
 * precedence order and builds IDs from paths, without opening the entries.
 */
#include "platform/desktop/DesktopEntry.h"

#include "platform/files/FileFacts.h"
#include "platform/system/Home.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace vantrel::platform {

// The result is set only at end of file, so a read error or a file past the limit gives nothing
// rather than a cut-off text. An empty file gives empty bytes, not nothing.
std::optional<QByteArray> readSmallRegularFile(const QString& path, qint64 limit) {
    const QByteArray native = QFile::encodeName(path);
    // O_NOCTTY keeps a terminal at this name from becoming the process's controlling terminal;
    // O_CLOEXEC keeps the descriptor out of programs this process starts meanwhile.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<QByteArray> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit) {
        QByteArray data;
        char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            if (n == 0) {
                out = data;
                break;
            }
            data.append(buffer, n);
            if (data.size() > limit) break;  // grew while being read
        }
    }
    ::close(fd);
    return out;
}

namespace {

QString unescape(const QString& raw, bool keepSemicolonEscape) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A lone backslash at the end is kept, as is one before a letter without a meaning: "a\qb"
        // stays "a\qb".
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar n = raw[++i];
        if (n == QLatin1Char('s')) out += QLatin1Char(' ');
        else if (n == QLatin1Char('n')) out += QLatin1Char('\n');
        else if (n == QLatin1Char('t')) out += QLatin1Char('\t');
        else if (n == QLatin1Char('r')) out += QLatin1Char('\r');
        else if (n == QLatin1Char('\\')) out += QLatin1Char('\\');
        else if (n == QLatin1Char(';') && keepSemicolonEscape) out += QStringLiteral("\\;");
        else {
            out += c;
            out += n;
        }
    }
    return out;
}

bool isFieldCodeLetter(QChar c) {
    return QStringLiteral("fFuUickdDnNvm").contains(c);
}

}  // namespace

std::optional<DesktopEntry> DesktopEntry::read(const QString& path) {
    const auto text = readSmallRegularFile(path, maxFileSize);
    if (!text) return std::nullopt;
    return parse(*text);
}

std::optional<DesktopEntry> DesktopEntry::parse(const QByteArray& text) {
    DesktopEntry entry;
    bool found = false;
    bool inGroup = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            // Only the first such group counts; a repeated one is not merged.
            if (inGroup && found) break;
            found = found || inGroup;
            continue;
        }
        if (!inGroup) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        // The value runs from the first "=" to the line's end, so "Exec=env A=1 app" gives "env
        // A=1 app". The key keeps its locale: "Name[de]" and "Name" are separate keys.
        if (!entry.raw_.contains(key)) entry.raw_.insert(key, line.mid(eq + 1).trimmed());
    }
    if (!found) return std::nullopt;
    return entry;
}

QString DesktopEntry::value(const QString& key) const { return unescape(raw_.value(key), false); }

QString DesktopEntry::localized(const QString& key, const QString& locale) const {
    // lang_COUNTRY.ENCODING@MODIFIER: the encoding never takes part.
    QString lang = locale, country, modifier;
    // The modifier is cut off first, since cutting at the dot drops everything after it.
    // "sr_RS.UTF-8@latin" becomes sr, RS and latin, and is looked up as sr_RS@latin, sr_RS,
    // sr@latin, then sr.
    if (const qsizetype at = lang.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = lang.mid(at + 1);
        lang.truncate(at);
    }
    if (const qsizetype dot = lang.indexOf(QLatin1Char('.')); dot >= 0) lang.truncate(dot);
    if (const qsizetype us = lang.indexOf(QLatin1Char('_')); us >= 0) {
        country = lang.mid(us + 1);
        lang.truncate(us);
    }
    QStringList tries;
    if (!country.isEmpty() && !modifier.isEmpty()) tries << lang + QLatin1Char('_') + country + QLatin1Char('@') + modifier;
    if (!country.isEmpty()) tries << lang + QLatin1Char('_') + country;
    if (!modifier.isEmpty()) tries << lang + QLatin1Char('@') + modifier;
    if (!lang.isEmpty()) tries << lang;
    for (const QString& t : tries) {
        const QString k = key + QLatin1Char('[') + t + QLatin1Char(']');
        // Presence decides, so an empty translation wins over the untranslated value.
        if (raw_.contains(k)) return value(k);
    }
    return value(key);
}

bool DesktopEntry::boolean(const QString& key, bool fallback) const {
    // Compared exactly: "True" or "1" gives the fallback.
    const QString v = raw_.value(key);
    if (v == QLatin1String("true")) return true;
    if (v == QLatin1String("false")) return false;
    return fallback;
}

QStringList DesktopEntry::list(const QString& key) const {
    // This pass resolves the other escapes and leaves "\;" for the loop below: "a\;b;c" gives
    // "a;b" and "c".
    const QString v = unescape(raw_.value(key), true);
    QStringList out;
    QString current;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == QLatin1Char('\\') && i + 1 < v.size() && v[i + 1] == QLatin1Char(';')) {
            current += QLatin1Char(';');
            ++i;
        } else if (v[i] == QLatin1Char(';')) {
            if (!current.isEmpty()) out << current;
            current.clear();
        } else {
            current += v[i];
        }
    }
    if (!current.isEmpty()) out << current;
    return out;
}

// Walks the text once, building up current until endArg() closes it at a space or tab. Quoted and
// bare pieces that touch are joined: a"b c"d is one argument, ab cd. An empty text gives an empty
// list, which splitExec() also returns for broken quoting.
std::optional<QStringList> DesktopEntry::splitExecChecked(const QString& exec) {
    QStringList args;
    QString current;
    bool inArg = false;     // something (perhaps an empty quoted argument) was started
    bool onlyCode = false;  // the argument so far is nothing but dropped field codes
    const auto endArg = [&] {
        // Tells "", kept as an empty argument, from a lone %f, which vanishes. In --file=%f only
        // the code goes, leaving --file= as the argument.
        if (inArg && !(onlyCode && current.isEmpty())) args << current;
        current.clear();
        inArg = false;
        onlyCode = false;
    };
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            endArg();
        } else if (c == QLatin1Char('"')) {
            inArg = true;
            onlyCode = false;
            // The loop head has no condition: running out of text in here means the quote was
            // never closed. Field codes inside quotes are kept as written, apart from "%%".
            for (++i;; ++i) {
                if (i >= exec.size()) return std::nullopt;
                const QChar q = exec[i];
                if (q == QLatin1Char('"')) break;
                // The file's text "\\$x" arrives here as "\$x", value() having halved the
                // backslashes, and becomes $x. Before other characters the backslash stays.
                if (q == QLatin1Char('\\') && i + 1 < exec.size() &&
                    QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                    current += exec[++i];
                } else if (q == QLatin1Char('%') && i + 1 < exec.size() && exec[i + 1] == QLatin1Char('%')) {
                    current += QLatin1Char('%');
                    ++i;
                } else {
                    current += q;
                }
            }
        } else if (c == QLatin1Char('%') && i + 1 < exec.size()) {
            const QChar code = exec[++i];
            if (code == QLatin1Char('%')) {
                current += QLatin1Char('%');
                onlyCode = false;
            } else if (isFieldCodeLetter(code)) {
                // Left alone once the argument has begun, so that ""%f keeps its empty argument.
                if (!inArg) onlyCode = true;
            } else {
                current += c;  // not a field code: kept as written
                current += code;
                onlyCode = false;
            }
            inArg = true;
        } else {
            current += c;
            inArg = true;
            onlyCode = false;
        }
    }
    endArg();
    return args;
}

QStringList systemDataDirs() {
    QStringList dirs;
    QString dataDirs = QString::fromLocal8Bit(qgetenv("XDG_DATA_DIRS"));
    if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (QString d : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!d.startsWith(QLatin1Char('/'))) continue;  // relative folders are ignored
        while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);
        // Compared after the trailing slashes are gone, so "/usr/share/" and "/usr/share" count
        // once.
        if (!dirs.contains(d)) dirs << d;
    }
    return dirs;
}

QStringList applicationEntryDirs() {
    QStringList dirs{userDataHome() + QStringLiteral("/applications")};
    for (const QString& d : systemDataDirs()) {
        const QString apps = d + QStringLiteral("/applications");
        if (!dirs.contains(apps)) dirs << apps;
    }
    return dirs;
}

namespace {

// Each folder is entered once, known by its device and inode: links to "." or to a folder
// above (a loop) would otherwise list the same entries again under ever longer IDs.
using FolderKeys = QSet<QPair<quint64, quint64>>;

void collectEntries(const QString& folder, const QString& idPrefix, int depth, FolderKeys& entered,
                    QList<DesktopEntryFile>& out) {
    // The start folder has depth 0, so folders up to eight levels below it are listed.
    if (depth > 8) return;
    const auto facts = resolvedFactsOf(folder);
    if (!facts || !facts->isDirectory()) return;
    const QPair<quint64, quint64> key{facts->device, facts->inode};
    if (entered.contains(key)) return;
    entered.insert(key);
    const QDir dir(folder);
    const QFileInfoList infos =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : infos) {
        const QString name = info.fileName();
        if (info.isDir()) {
            // Entries of a sub-folder come at its place in the name order. A folder reachable by
            // two names is listed under the first one met, which fixes its IDs: directly in
            // "kde/x/" they begin with "kde-x-".
            collectEntries(info.filePath(), idPrefix + name + QLatin1Char('-'), depth + 1, entered, out);
        } else if (name.endsWith(QLatin1String(".desktop"))) {
            out << DesktopEntryFile{idPrefix + name, info.filePath()};
        }
    }
}

}  // namespace

QList<DesktopEntryFile> desktopEntryFilesIn(const QString& folder) {
    QList<DesktopEntryFile> out;
    FolderKeys entered;
    collectEntries(folder, QString(), 0, entered, out);
    return out;
}

// The first file of an ID claims it unread, so an entry with Hidden=true in the user's folder
// still masks the system's and is itself in the list.
QList<DesktopEntryFile> applicationEntryFiles() {
    QList<DesktopEntryFile> out;
    QSet<QString> seen;
    for (const QString& dir : applicationEntryDirs())
        for (const DesktopEntryFile& f : desktopEntryFilesIn(dir))
            if (!seen.contains(f.id)) {
                seen.insert(f.id);
                out << f;
            }
    return out;
}

}  // namespace vantrel::platform
