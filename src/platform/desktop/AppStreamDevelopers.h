#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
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
// to a bound in number and in size; what is not a regular file (a FIFO, a device), too
// large, malformed or declares a document type of its own is skipped. The whole read is
// bounded in time too (many large files on a slow disk): once it is spent, the files not
// yet read are left out and counted. Reads the disk: run it on the task pool.
struct AppStreamReading {
    QHash<QString, QString> developers;
    int filesLeftOut = 0;  // metadata files not read because a bound was reached

    static constexpr std::chrono::seconds mostTime{2};  // on the monotonic clock
};
AppStreamReading readAppStreamDevelopers(std::stop_token stop = {});
// The developers alone.
QHash<QString, QString> appStreamDevelopers(std::stop_token stop = {});

}  // namespace vantrel::platform
