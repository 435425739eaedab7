/*
 * Lists the programs that start at login and switches single ones off, known by file name across
 * the user's autostart folder and the system's. Listing walks the user's folder first, so a name
 * found there shadows the same name in the system's; the rest is parsed by DesktopEntry and
 * filtered by the session's desktop names. Switching off relies on that shadowing: a copy marked
 * hidden goes into the user's folder, where the next listing meets it first.
 */
#include "platform/desktop/AutostartItems.h"

#include "platform/desktop/DesktopEntry.h"
#include "platform/files/StoredFile.h"
#include "platform/files/StoredFolder.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>
#include <QtGlobal>

namespace vantrel::platform {

namespace {

QStringList autostartFileNames(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
}

bool startsInSession(const DesktopEntry& entry, const QStringList& desktops) {
    if (entry.boolean(QStringLiteral("Hidden"))) return false;
    if (!entry.boolean(QStringLiteral("X-GNOME-Autostart-enabled"), true)) return false;
    const auto anyOf = [&desktops](const QStringList& listed) {
        for (const QString& d : listed)
            if (desktops.contains(d, Qt::CaseInsensitive)) return true;
        return false;
    };
    // An OnlyShowIn that is present but empty matches no desktop and so excludes the entry. With
    // no desktop names at all, OnlyShowIn excludes and NotShowIn lets through.
    if (entry.has(QStringLiteral("OnlyShowIn")) && !anyOf(entry.list(QStringLiteral("OnlyShowIn")))) return false;
    if (entry.has(QStringLiteral("NotShowIn")) && anyOf(entry.list(QStringLiteral("NotShowIn")))) return false;
    return true;
}

}  // namespace

// Must stay in step with autostartEntryPath(), which builds the same folder for the program's own
// entry.
QString userAutostartFolder() {
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString systemAutostartFolder() { return underRoot(QStringLiteral("/etc/xdg/autostart")); }

QList<AutostartItem> autostartItems(const QStringList& desktops) {
    QList<AutostartItem> items;
    QSet<QString> seen;
    for (const QString& folder : {userAutostartFolder(), systemAutostartFolder()}) {
        for (const QString& file : autostartFileNames(folder)) {
            if (seen.contains(file)) continue;  // the user's copy overrides the system's, even when hidden
            // Noted before the file is read, so a user's copy that cannot be parsed still blocks
            // the system's entry of that name.
            seen.insert(file);
            const QString path = folder + QLatin1Char('/') + file;
            const std::optional<DesktopEntry> entry = DesktopEntry::read(path);
            if (!entry || !startsInSession(*entry, desktops)) continue;
            QString name = entry->value(QStringLiteral("Name"));
            if (name.isEmpty()) name = file;
            items << AutostartItem{file, name, path, entry->value(QStringLiteral("Exec")),
                                   entry->value(QStringLiteral("Icon"))};
        }
    }
    return items;
}

QList<AutostartItem> autostartItems() {
    return autostartItems(qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts));
}

QByteArray withHiddenTrue(const QByteArray& entry) {
    QList<QByteArray> lines = entry.split('\n');
    // A final newline leaves an empty last element; it is dropped because the join at the end adds
    // that newline back.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    qsizetype group = -1;
    bool inEntry = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            if (inEntry) group = i;
            continue;
        }
        // Matches "Hidden=false" and "Hidden = false" but not "HiddenX=1" or "Hidden[de]=true".
        // Stepping i back makes up for the removed line; group stays right because the removed
        // line lies below it.
        if (inEntry && line.startsWith("Hidden") && line.mid(6).trimmed().startsWith('=')) lines.removeAt(i--);
    }
    if (group < 0) {
        lines.prepend("[Desktop Entry]");
        group = 0;
    }
    lines.insert(group + 1, "Hidden=true");
    return lines.join('\n') + '\n';
}

AutostartRemoval hideAutostartItem(const QString& file) {
    AutostartRemoval removal;
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || !file.endsWith(QLatin1String(".desktop"))) {
        removal.error = QStringLiteral("not an autostart entry: %1").arg(file);
        return removal;
    }
    const QString userPath = userAutostartFolder() + QLatin1Char('/') + file;
    StoredRead current = readStoredFile(userPath, DesktopEntry::maxFileSize);
    // Only a missing user's copy leads to the system's. One that exists but cannot be read ends in
    // an error, rather than being replaced with the system's text.
    if (current.state == StoredRead::State::missing)
        current = readStoredFile(systemAutostartFolder() + QLatin1Char('/') + file, DesktopEntry::maxFileSize);
    if (current.state != StoredRead::State::read) {
        removal.error = current.error ? current.error->description : QStringLiteral("no such entry: %1").arg(file);
        return removal;
    }
    if (const std::optional<FileError> error = makeStoredFolder(userAutostartFolder())) {
        removal.error = error->description;
        return removal;
    }
    removal.path = userPath;
    if (const std::optional<FileError> error = writeFileReplacing(userPath, withHiddenTrue(current.data)))
        removal.error = error->description;
    return removal;
}

}  // namespace vantrel::platform
