#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::platform {

// One XDG autostart entry that starts with the user's session. Known by its file name (the
// same name in the user's folder overrides the system's), never by its display name.
struct AutostartItem {
    QString file;  // "foo.desktop"
    QString name;  // the entry's Name, its file name when it has none; may hold any character
    QString path;  // the file that counts: the user's copy, else the system's
    QString exec;  // the Exec line as written (escapes resolved)
    QString icon;  // the Icon key: a theme name or an absolute file; empty when none
};

// The user's autostart folder ($XDG_CONFIG_HOME/autostart, ~/.config by default) and the
// system's (/etc/xdg/autostart, placed under VANTREL_ROOT when that is set).
QString userAutostartFolder();
QString systemAutostartFolder();

// The entries that start with a session of the desktop `desktops` (XDG_CURRENT_DESKTOP,
// split at ":"): the user's entries, then the system's not overridden by the user's, each
// in file-name order. Left out: Hidden=true, X-GNOME-Autostart-enabled=false, an
// OnlyShowIn without one of `desktops`, a NotShowIn with one of them, and files that
// cannot be read as desktop entries.
QList<AutostartItem> autostartItems(const QStringList& desktops);
// The same for the current desktop.
QList<AutostartItem> autostartItems();

// Stops the entry with this file name from starting: writes Hidden=true into the user's
// copy, made from the system's entry when the user has none. The system's file is never
// changed. Returns the path written, or the failure's description.
struct AutostartRemoval {
    QString path;
    std::optional<QString> error;
};
AutostartRemoval hideAutostartItem(const QString& file);

// The text of a desktop entry with Hidden=true set in its "[Desktop Entry]" group (an
// existing Hidden line replaced, other lines kept as they are).
QByteArray withHiddenTrue(const QByteArray& entry);

}  // namespace vantrel::platform
