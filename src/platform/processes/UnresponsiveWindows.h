#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// An application with a window that did not answer the window manager's ping.
struct UnresponsiveProcess {
    qint32 pid = 0;
    quint64 startTime = 0;  // with the pid, the process's identity at the time of the check
    QString name;           // the window's title, else the process's name
    QString path;           // the program's file, empty when it cannot be read
};

// Pings every top-level window that names its process (_NET_WM_PID) and answers pings
// (_NET_WM_PING in WM_PROTOCOLS) on the X11 display, and lists the processes of this user
// with a window that has not answered within `wait`, in the window manager's order. Every
// toolkit's answer is heard (they reach the root window with different event masks), so
// only a window that stays silent for the whole `wait` is listed: choose it longer than a
// live application ever takes to answer. This process's own windows are left out. Nothing
// when there is no X11 display to ask (a Wayland session without X, no display at all):
// the check cannot be made. Returns as soon as every window has answered, else after about
// `wait`; meant for a worker thread; a requested stop ends the wait early and lists nothing.
std::optional<QList<UnresponsiveProcess>> findUnresponsive(std::chrono::milliseconds wait, std::stop_token stop = {});

}  // namespace vantrel::platform
