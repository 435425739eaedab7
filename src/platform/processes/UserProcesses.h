#pragma once
#include "platform/processes/ProcessIdentity.h"

#include <QList>
#include <QString>

namespace vantrel::platform {

// One running process of this user.
struct UserProcess {
    ProcessIdentity identity;
    QString name;        // the program's name (see programName)
    QString executable;  // the program file it runs ("" when it cannot be read)
    QString flatpakId;   // the Flatpak application it belongs to, from its control group
    QString appImage;    // the AppImage that started it: its APPIMAGE environment entry
};

// The processes of this user in <procRoot()>, zombies and this process left out, in pid
// order.
QList<UserProcess> userProcesses();

// The Flatpak application ID in a /proc/<pid>/cgroup text ("app-flatpak-<ID>-<n>.scope");
// "" when there is none.
QString flatpakIdInCgroup(const QByteArray& cgroup);

// The value of one entry of a /proc/<pid>/environ text (NUL-separated NAME=value); "" when
// it is missing.
QString environmentEntry(const QByteArray& environment, const QByteArray& name);

// At most this much of a process's environment is read.
inline constexpr qint64 maxEnvironmentBytes = 256 * 1024;

}  // namespace vantrel::platform
