#pragma once
#include "platform/processes/ProcessIdentity.h"

#include <QList>
#include <QString>

namespace vantrel::platform {

// One running process of this user.
struct UserProcess {
    ProcessIdentity identity;
    QString name;        // the short name from its stat line
    QString executable;  // the program file it runs ("" when it cannot be read)
    QString flatpakId;   // the Flatpak application it belongs to, from its control group
};

// The processes of this user in <procRoot()>, zombies and this process left out, in pid
// order.
QList<UserProcess> userProcesses();

// The Flatpak application ID in a /proc/<pid>/cgroup text ("app-flatpak-<ID>-<n>.scope");
// "" when there is none.
QString flatpakIdInCgroup(const QByteArray& cgroup);

}  // namespace vantrel::platform
