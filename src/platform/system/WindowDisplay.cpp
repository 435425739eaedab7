/*
 * Tells whether some window platform open to this process has a display that answers, trying X11
 * and Wayland with a short connection of its own. windowDisplayReachable() settles the list of
 * platforms from the command line, the environment or a default, then tries the names in order
 * until one succeeds.
 */
#include "platform/system/WindowDisplay.h"

#include "platform/entry/EntryArguments.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace vantrel::platform {

namespace {

std::string displayVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The value of Qt's option `name` ("platform", "display") on the command line, the last one
// given, written "-name value", "--name value" or with "=value".
std::string qtOptionValue(int argc, char** argv, std::string_view name) {
    std::string value;
    for (int i = 1; i < argc; ++i) {
        const int taken = qtOptionArguments(argc, argv, i);
        if (taken == 0) continue;
        std::string_view a = argv[i];
        a.remove_prefix(a.starts_with("--") ? 2 : 1);
        // "-platform xcb" takes two arguments, the second being the value; "--platform=xcb" is one
        // argument, with the value after the "=".
        if (a == name && taken == 2) value = argv[i + 1];
        else if (a.starts_with(name) && a.size() > name.size() && a[name.size()] == '=')
            value = std::string(a.substr(name.size() + 1));
        // Steps over a separate value, so that it is not read as an option itself.
        i += taken - 1;
    }
    return value;
}

bool x11Answers(const std::string& display) {
    xcb_connection_t* c = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for, and the
    // object released either way.
    const bool ok = c && xcb_connection_has_error(c) == 0;
    if (c) xcb_disconnect(c);
    return ok;
}

bool waylandAnswers() {
    // This variable hands over a socket that is already connected; trying it here would disturb it
    // for the real client.
    if (!displayVariable("WAYLAND_SOCKET").empty()) return true;
    std::string name = displayVariable("WAYLAND_DISPLAY");
    if (name.empty()) name = "wayland-0";
    if (name.front() != '/') {
        const std::string runtime = displayVariable("XDG_RUNTIME_DIR");
        if (runtime.empty()) return false;
        name = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit as well, so a name that fills sun_path is refused and not cut.
    if (name.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool windowDisplayReachable(int argc, char** argv) {
    std::string platforms = qtOptionValue(argc, argv, "platform");
    if (platforms.empty()) platforms = displayVariable("QT_QPA_PLATFORM");
    if (platforms.empty()) platforms = "xcb;wayland";
    std::string display = qtOptionValue(argc, argv, "display");
    if (display.empty()) display = displayVariable("DISPLAY");
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        std::string_view name = rest.substr(0, end);
        // The bound matters for the last name: in "xcb;wayland" the second round has end 7 and 7
        // characters left, so 7 are removed, not 8.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        name = name.substr(0, name.find(':'));
        if (name.empty()) continue;
        if (name == "xcb") {
            if (x11Answers(display)) return true;
        } else if (name.starts_with("wayland")) {
            if (waylandAnswers()) return true;
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace vantrel::platform
