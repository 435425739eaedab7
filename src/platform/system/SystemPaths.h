#pragma once
#include <QString>
#include <QStringList>

namespace vantrel::platform {

// Fixed system folders. Each lies under VANTREL_ROOT when that is set, so tests can
// build a whole fixture system in a temporary folder.
QString systemRoot();  // "" normally, VANTREL_ROOT in tests
QString underRoot(const QString& absolutePath);
QString volumesRoot();  // where removable and external volumes are mounted
QString tmpRoot();      // the shared temporary folder
QString procRoot();
QString sysRoot();
QString systemApplicationsDir();         // the machine-wide applications folder
QString systemBundledApplicationsDir();  // applications that come with the system
QStringList cellarDirs();                // package-manager cellars, in the order they are examined

}  // namespace vantrel::platform
