#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::platform {

// The whole file, when it is a regular file of at most `limit` bytes. O_NONBLOCK keeps a
// FIFO at the name from blocking the open; the type is checked on the descriptor, so a
// name swapped after a look cannot lead elsewhere.
std::optional<QByteArray> readSmallRegularFile(const QString& path, qint64 limit);

// The "[Desktop Entry]" group of a freedesktop desktop entry file (launcher entries in
// "applications/", autostart entries). Other groups (actions) are skipped; comments and
// lines that are not "key=value" are ignored; the first occurrence of a key counts.
class DesktopEntry {
public:
    // Reads the file at the path. The file is opened without blocking (a pipe or a device
    // put at the name is refused, never waited on), must be a regular file, checked on the
    // open descriptor, and at most maxFileSize bytes. A link at the path is followed:
    // exported entries are often links. Nothing when it cannot be read this way or has no
    // "[Desktop Entry]" group.
    static std::optional<DesktopEntry> read(const QString& path);
    static constexpr qint64 maxFileSize = 1024 * 1024;

    // The same from the file's text.
    static std::optional<DesktopEntry> parse(const QByteArray& text);

    bool has(const QString& key) const { return raw_.contains(key); }
    // A string value with its escapes (\s \n \t \r \\) resolved; empty when missing.
    QString value(const QString& key) const;
    // A localized value for a locale such as "vi_VN.UTF-8@mod": Key[lang_COUNTRY@MOD],
    // Key[lang_COUNTRY], Key[lang@MOD], Key[lang], then Key.
    QString localized(const QString& key, const QString& locale) const;
    // "true" or "false"; `fallback` when missing or anything else.
    bool boolean(const QString& key, bool fallback = false) const;
    // A list separated by ";" (an escaped "\;" stays in its element); empty elements dropped.
    QStringList list(const QString& key) const;
    // The Exec key split into the program and its arguments (see splitExec).
    QStringList execArguments() const { return splitExec(value(QStringLiteral("Exec"))); }

    // An Exec value (escapes already resolved) split into arguments: separated by spaces,
    // a double-quoted argument may hold spaces and its \" \` \$ \\ stand for the character.
    // Field codes (%f %F %u %U %i %c %k and the deprecated ones) are dropped, "%%" is "%".
    // Nothing when the quoting is broken (an unclosed quote).
    static std::optional<QStringList> splitExecChecked(const QString& exec);
    static QStringList splitExec(const QString& exec) { return splitExecChecked(exec).value_or(QStringList()); }

private:
    QHash<QString, QString> raw_;  // key (with its [locale]) to the value as written
};

// One desktop entry file found in an "applications" folder, with its desktop-file ID: the
// path below the folder, "/" replaced by "-" (so "applications/kde/a.desktop" is
// "kde-a.desktop").
struct DesktopEntryFile {
    QString id;
    QString path;
};

// The system's data folders in precedence order: the absolute folders of XDG_DATA_DIRS
// (/usr/local/share:/usr/share when unset), each once, without a trailing "/".
QStringList systemDataDirs();

// The "applications" folders in precedence order: under XDG_DATA_HOME (~/.local/share when
// unset), then under each of systemDataDirs().
QStringList applicationEntryDirs();

// The "*.desktop" files of one folder and its sub-folders, in name order, with their IDs.
QList<DesktopEntryFile> desktopEntryFilesIn(const QString& folder);

// The entries of all the "applications" folders, the first file of each ID winning, as
// the menu shows them: in precedence order, then name order.
QList<DesktopEntryFile> applicationEntryFiles();

}  // namespace vantrel::platform
