#pragma once
#include <QList>

namespace vantrel::platform {

// Asks the window manager to close the windows of these processes, as the window's close
// button does, so the application may ask to save its documents. Works on an X11 display
// with `wmctrl` (through the process runner). Returns whether at least one window was
// asked; false when there is no such display, tool or window.
bool askWindowsToClose(const QList<int>& pids);

}  // namespace vantrel::platform
