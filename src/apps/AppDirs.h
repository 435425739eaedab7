#pragma once
#include <QStringList>

// The folders that may hold applications, in search order: the machine-wide folder, the
// home folder's "Applications", then "Applications" on every entry of the volumes folder
// in listing order. None is checked for existence.
QStringList appDirs();
