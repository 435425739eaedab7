#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace vantrel {

// Lower-cased names (without ".app") of the installed applications, found in the
// application folders and one level of sub-folders, in discovery order.
QStringList installedApps();

// Whether a folder name in Library/Application Support belongs to one of the apps.
bool matchesInstalled(const QString& name, const QStringList& apps);

// Sub-folders that removal may not touch: those owned by other users (not descended
// into) and the first of the user's own folders without owner write permission.
struct DeleteBlockers {
    QStringList foreign;
    std::optional<QString> readOnly;
};
DeleteBlockers deleteBlockers(const QString& path, std::stop_token stop = {});

}  // namespace vantrel
