#pragma once
#include "apps/AppInfo.h"

#include <QString>

namespace vantrel {

// The names an application's package manager knows it by, read from launcher entries and
// tool output, and so checked against their grammar before any command is built from
// them: a Debian package `[a-z0-9][a-z0-9+.-]+`; a snap `[a-z0-9-]` (no "-" at either
// end) with an optional `_instance`; a Flatpak ID reverse-DNS, at least three parts.
bool validDebianPackage(const QString& name);
bool validSnapName(const QString& name);
bool validFlatpakId(const QString& id);

// Whether the application's package name passes its kind's grammar; true for the kinds
// that have none.
bool validPackageName(const AppInfo& app);

// One argument quoted for a POSIX shell: left as it is when made only of characters no
// shell treats specially, else in single quotes (a ' inside written '"'"').
QString shellQuoted(const QString& argument);

}  // namespace vantrel
