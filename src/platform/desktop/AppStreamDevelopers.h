#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// What one AppStream metadata file (metainfo or appdata XML) says of its application: the
// desktop-file IDs it describes (its desktop-id launchables, else its own ID), without
// ".desktop", and the developer it names (`developer_name`, or `<developer><name>`; the
// untranslated one). Nothing when the document is not well-formed XML, has no component,
// names no developer or no ID.
struct AppStreamFacts {
    QStringList desktopIds;
    QString developer;
};
std::optional<AppStreamFacts> parseAppStream(const QByteArray& xml);

// The folders read for AppStream metadata: the user's and each XDG data folder's
// "metainfo" and "appdata" (the system's under VANTREL_ROOT when set), and the metadata
// exported by the user's and the system's Flatpak installations.
QStringList appStreamFolders();

// The developer of each application whose metadata names one, by desktop-file ID without
// ".desktop"; the first file in folder order wins. Each folder's "*.xml" files are read up
// to a bound in number and in size; what is not a regular file, too large or malformed is
// skipped. Reads the disk: run it on the task pool.
QHash<QString, QString> appStreamDevelopers(std::stop_token stop = {});

}  // namespace vantrel::platform
