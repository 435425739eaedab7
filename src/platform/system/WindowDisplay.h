#pragma once

namespace vantrel::platform {

// Whether a window could be shown: checked before the window's application object is made,
// which ends the process with an abort when no display of the platform it is asked for
// answers. The platforms are those of the command line's -platform, else QT_QPA_PLATFORM
// (a list separated by ";", each with options after ":"), else an X11 or a Wayland display.
// An X11 display answers when a connection to it (the command line's -display, else
// DISPLAY) is accepted; a Wayland display when WAYLAND_SOCKET is set or its socket
// (WAYLAND_DISPLAY, "wayland-0" when unset, in XDG_RUNTIME_DIR unless it is a whole path)
// accepts a connection. Any other platform (offscreen, vnc…) is taken as available.
bool windowDisplayReachable(int argc, char** argv);

}  // namespace vantrel::platform
