/*
 * Makes the home and base-directory variables usable and reports a home folder that is not there.
 * settleHome() changes the process environment, so it has to run before the code that reads those
 * variables.
 */
#include "platform/entry/PlainHome.h"

#include "platform/entry/PlainPaths.h"
#include "platform/entry/PlainText.h"
#include "platform/entry/PlainUsage.h"
#include "platform/entry/UsageTexts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace vantrel::platform::plain {

std::string standardHome() {
    std::string h = environment("HOME");
    // A relative HOME is treated like a missing one: the account's home is used if absolute, else
    // "/".
    if (h.empty() || h.front() != '/') {
        const auto account = accountOf(static_cast<unsigned>(::getuid()));
        h = account && !account->home.empty() && account->home.front() == '/' ? account->home : "/";
    }
    // Trailing slashes are dropped afterwards, but the size test keeps the root "/" whole.
    h = cleanPath(h);
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    return h;
}

void settleHome() {
    const std::string h = environment("HOME");
    // The last argument makes setenv overwrite, without which a relative HOME would stay.
    if (h.empty() || h.front() != '/') ::setenv("HOME", standardHome().c_str(), 1);
    // The base-directory rules ignore a relative folder; Qt would take it from the working folder.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const std::string folder = environment(name);
        if (!folder.empty() && folder.front() != '/') ::unsetenv(name);
    }
}

bool sayWhenHomeMissing(const std::string& program, const std::string& language) {
    const std::string home = userHome();
    struct stat st {};
    if (::stat(home.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    printNow(stderr, program + ": " + withArguments(usageTexts(language).missingHome, {home}) + '\n');
    return false;
}

}  // namespace vantrel::platform::plain
