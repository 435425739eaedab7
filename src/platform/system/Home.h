#pragma once
#include <QString>

namespace vantrel::platform {

// The user's home folder, without a trailing "/": $HOME when it names an absolute path
// (as for the settings and data folders, which Qt places from it), else the password
// database's entry for the real user id, else Qt's home path. VANTREL_HOME overrides it
// (tests, demos).
QString userHome();

// The user's data folder, without a trailing "/": XDG_DATA_HOME when it names an absolute
// path, else ".local/share" in userHome(). The home Trash lies in it.
QString userDataHome();

}  // namespace vantrel::platform
