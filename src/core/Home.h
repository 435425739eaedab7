#pragma once
#include <QString>

namespace vantrel {

// The user's real home folder without a trailing "/", computed once on first use.
QString home();

// A path in "~/" form: a path below the home folder starts with "~/", any other path
// (the home folder itself included) is shown whole.
QString displayPath(const QString& path);

// The path with symbolic links resolved in every part that exists; the parts after the
// first missing one are kept as written.
QString resolveSymlinks(const QString& path);

// The path with links resolved, written with home() as its prefix when it lies in the
// home folder, so it compares with home-relative locations even when the home folder's
// own path passes through a link.
QString resolveInHomeForm(const QString& path);

// Tests that build a fresh fixture home call this after changing VANTREL_HOME.
void resetHomeForTesting();

}  // namespace vantrel
