#pragma once
#include <QString>

namespace vantrel::platform {

// The user's real home folder, without a trailing "/": the password database's entry
// for the real user id, else Qt's home path. VANTREL_HOME overrides it (tests, demos).
QString userHome();

}  // namespace vantrel::platform
