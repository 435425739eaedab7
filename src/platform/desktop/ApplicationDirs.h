#pragma once
#include <QStringList>

namespace vantrel::platform {

// The folders that may hold applications, in search order: the machine-wide folder, the
// home folder's "Applications", then "Applications" on every entry of the volumes folder
// in listing order. None is checked for existence.
QStringList applicationsDirs();

}  // namespace vantrel::platform
