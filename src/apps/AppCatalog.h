#pragma once
#include "apps/AppInfo.h"
#include "apps/KeyOwners.h"
#include "platform/desktop/ApplicationEntries.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <chrono>
#include <stop_token>

namespace vantrel {

// How long each question of the catalog to a package manager may take: they are asked side
// by side, so a tool that hangs holds the list for this long, not for the tools' own bound.
inline constexpr std::chrono::milliseconds catalogToolLimit = std::chrono::seconds(4);

// The installed applications: one record per shown launcher entry, measured (the bundles
// by the walker, in parallel; packages by their installed size), with version, last use
// and volume; system applications included and marked; the publisher its AppStream
// metadata names. Entries that reach one bundle give the first record only. The package
// managers are asked once for all entries; the result is sorted by name (QCollator,
// case-insensitive, stable). Reads afresh on every call.
QList<AppInfo> loadCatalog(std::stop_token stop = {});

// The same, with the number of AppStream metadata files the bounded read of publishers
// left out (their applications may lack a publisher), the owners of the names under which
// applications keep their files (read in the same questions to the package managers, each
// within `toolLimit`), and which of those questions went unanswered.
struct Catalog {
    QList<AppInfo> apps;
    int metadataLeftOut = 0;
    KeyOwners owners = KeyOwners::unknown();
    bool packagesUnread = false;  // a question to dpkg went unanswered
    bool flatpaksUnread = false;  // the installed flatpak did not answer
};
Catalog readCatalog(std::stop_token stop = {}, std::chrono::milliseconds toolLimit = catalogToolLimit);

// The record of one classified entry, without the package manager's answers (tests and
// loadCatalog). `owner` is the package that owns the entry ("" for none).
AppInfo catalogRecord(const platform::ApplicationEntry& entry, const QString& owner);

// Fills in each record's publisher from the developers named by AppStream metadata, by
// desktop-file ID (a Flatpak's also by its application ID).
void namePublishers(QList<AppInfo>& records, const QHash<QString, QString>& developers);

// Sorts by name, case-insensitively, as the list shows them; a stable sort.
void sortByName(QList<AppInfo>& apps);

// Whether a packaged entry belongs to the desktop itself: the package is of priority
// required or important, or the entry is the desktop's settings or file manager.
bool isSystemEntry(const QString& priority, const QStringList& categories);

// The lower-cased identifiers of every installed application (system ones included): the
// desktop-file IDs and the Flatpak IDs.
QSet<QString> installedBundleIDs(const QList<platform::ApplicationEntry>& entries);

// The names by which an application's files are found in the home folder: the identifier
// and the program's file name unless it is a generic launcher (the snap name for a snap;
// Flatpaks go by their ID); an AppImage's own name; a distribution package's name; the
// entry's StartupWMClass and theme icon; the developer its AppStream metadata names, when
// that is one word (developerKey). Each once, whatever its case; names that cannot form a
// path ("", ".", "..", with "/") are left out.
QStringList relatedKeys(const AppInfo& app);
QStringList relatedKeys(const platform::ApplicationEntry& entry, const QString& developer = {});

// A developer's name as its applications name their folders: one word of at least three
// letters, digits or ".+-_", lower-cased ("Mozilla" gives "mozilla"); "" for a name of
// several words ("The GIMP team"), which names no folder.
QString developerKey(const QString& developer);

}  // namespace vantrel
