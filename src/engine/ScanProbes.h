#pragma once
#include "platform/desktop/ApplicationEntries.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace vantrel {

// Lower-cased names of the installed applications, in discovery order: the bundles
// (without ".app") in the application folders and one level of sub-folders, then for each
// application of the launcher (platform::applicationEntries, the uninstaller's catalog) its
// name, the file name of its program and its snap name.
QStringList installedApps();
QStringList installedApps(const QList<platform::ApplicationEntry>& launcherEntries);

// Whether a folder name in Library/Application Support belongs to one of the apps.
bool matchesInstalled(const QString& name, const QStringList& apps);

// matchesInstalled against one list of names, asked for many folder names: the same
// answers, with the list prepared once (its names in one text and one set).
class InstalledNames {
public:
    InstalledNames() = default;
    explicit InstalledNames(const QStringList& apps);
    bool matches(const QString& name) const;

private:
    QString joined_;      // every name, each between line feeds
    QSet<QStringView> names_;  // views of apps_
    bool hasEmpty_ = false;       // an empty name is in every folder name
    bool fallBack_ = false;       // a name holds a line feed: ask matchesInstalled itself
    qsizetype longest_ = 0;
    QStringList apps_;
};

// Sub-folders that removal may not touch: those owned by other users (not descended
// into) and the first of the user's own folders without owner write permission.
// The other users' folders are kept as the file system's bytes, exactly as find printed
// them: their text form can name a different folder (NativeName.h), and the removal keeps
// exactly these bytes. Never act on a decoded form of them. The read-only folder is only
// shown (it makes the finding one that is never removed), so its text form is enough.
struct DeleteBlockers {
    QList<QByteArray> foreign;
    std::optional<QString> readOnly;
};
DeleteBlockers deleteBlockers(const QString& path, std::stop_token stop = {});

}  // namespace vantrel
