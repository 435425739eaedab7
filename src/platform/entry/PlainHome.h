#pragma once
#include <string>

namespace vantrel::platform::plain {

// The home folder that Qt's standard paths (the settings, the data folder) are placed in:
// HOME when it names an absolute path, else the password database's entry for the real user
// id, else the root folder. Without a trailing "/".
std::string standardHome();

// Sets HOME to standardHome() when it does not name an absolute path (unset, empty or
// relative), and unsets an XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME or XDG_STATE_HOME
// that is relative, so that every stored file, placed by Qt or by the program, lies in the
// same home as the scan's. Called first thing, before anything reads the paths.
void settleHome();

// Whether the user's home folder (userHome()) is there. When it is not, says so on standard
// error in one line, "<program>: " and the text in `language`: the program then stores
// nothing, as it never creates the home.
bool sayWhenHomeMissing(const std::string& program, const std::string& language);

}  // namespace vantrel::platform::plain
