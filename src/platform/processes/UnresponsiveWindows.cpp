#include "platform/processes/UnresponsiveWindows.h"

#include "platform/processes/ProcessIdentity.h"
#include "platform/system/SystemPaths.h"

#include <xcb/xcb.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace vantrel::platform {

namespace {

struct XcbDisconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, quint16(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                         &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window property as a list of 32-bit values (or the raw bytes, for texts).
QByteArray property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, window, name, type, 0, 1u << 16);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                          &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE) return {};
    // The value's length is given in bytes already, whatever the property's format.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QList<quint32> words(const QByteArray& data) {
    QList<quint32> list;
    for (qsizetype i = 0; i + 4 <= data.size(); i += 4) {
        quint32 w;
        std::memcpy(&w, data.constData() + i, 4);
        list << w;
    }
    return list;
}

struct Pinged {
    xcb_window_t window;
    qint32 pid;
    QString title;
};

// A time of the server's clock, for the pings: the time of a property change on a window of
// our own (a ping carries a server time, not "now").
xcb_timestamp_t serverTime(xcb_connection_t* c, xcb_window_t root, xcb_atom_t anyAtom) {
    const xcb_window_t own = xcb_generate_id(c);
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, 0, own, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(c, XCB_PROP_MODE_APPEND, own, anyAtom, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* raw = xcb_wait_for_event(c)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (notify->window != own) continue;
        time = notify->time;
        break;
    }
    xcb_destroy_window(c, own);
    return time;
}

// Collects the windows that answered a ping until every one has, the time is up or a stop
// is requested; false when the connection broke.
bool collectAnswers(xcb_connection_t* c, xcb_atom_t protocols, xcb_atom_t ping, qsizetype expected,
                    std::chrono::milliseconds wait, const std::stop_token& stop, QSet<quint32>& answered) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < wait.count() && !stop.stop_requested() && answered.size() < expected) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            // Any answer of the window counts, to our ping or to the window manager's.
            if (message->format == 32 && message->type == protocols && message->data.data32[0] == ping)
                answered.insert(message->data.data32[2]);
        }
        if (xcb_connection_has_error(c)) return false;
        QThread::msleep(10);
    }
    return true;
}

}  // namespace

std::optional<QList<UnresponsiveProcess>> findUnresponsive(std::chrono::milliseconds wait, std::stop_token stop) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return std::nullopt;
    Connection conn(xcb_connect(nullptr, nullptr));
    xcb_connection_t* c = conn.get();
    if (!c || xcb_connection_has_error(c)) return std::nullopt;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (!screens.rem) return std::nullopt;
    const xcb_window_t root = screens.data->root;

    const xcb_atom_t clientList = internAtom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t wmPid = internAtom(c, "_NET_WM_PID");
    const xcb_atom_t protocols = internAtom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = internAtom(c, "_NET_WM_PING");
    const xcb_atom_t wmName = internAtom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(c, "UTF8_STRING");
    if (!clientList || !wmPid || !protocols || !ping) return std::nullopt;

    // The answers come back to the root window, sent with the event masks of the
    // application's toolkit: Qt's with StructureNotify (and SubstructureRedirect, which the
    // window manager holds), GTK's and most others' with SubstructureNotify. Listening for
    // one of them only takes every application of the other kind for hung.
    const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_timestamp_t time = serverTime(c, root, ping);

    const int own = ownPid();
    const QByteArray host = QSysInfo::machineHostName().toLocal8Bit();
    QList<Pinged> pinged;
    for (const quint32 window : words(property(c, root, clientList, XCB_ATOM_WINDOW))) {
        const QList<quint32> pid = words(property(c, window, wmPid, XCB_ATOM_CARDINAL));
        if (pid.isEmpty() || qint32(pid.first()) <= 1 || qint32(pid.first()) == own) continue;
        // The pid of a program shown from another machine names a process there, not here.
        QByteArray machine = property(c, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING);
        while (machine.endsWith('\0')) machine.chop(1);
        if (!machine.isEmpty() && machine != host) continue;
        if (!words(property(c, window, protocols, XCB_ATOM_ATOM)).contains(ping)) continue;
        pinged << Pinged{window, qint32(pid.first()), QString::fromUtf8(property(c, window, wmName, utf8))};

        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = protocols;
        event.data.data32[0] = ping;
        event.data.data32[1] = time;
        event.data.data32[2] = window;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    }
    xcb_flush(c);

    QSet<quint32> answered;
    if (!collectAnswers(c, protocols, ping, pinged.size(), wait, stop, answered)) return std::nullopt;
    // Stopped before the time was up: a window that had no time to answer is no evidence.
    if (stop.stop_requested()) return QList<UnresponsiveProcess>();

    QList<UnresponsiveProcess> found;
    QSet<qint32> listed;
    const uid_t me = getuid();
    for (const Pinged& p : pinged) {
        if (answered.contains(p.window) || listed.contains(p.pid)) continue;
        const QString proc = procRoot() + QStringLiteral("/") + QString::number(p.pid);
        const QFileInfo folder(proc);
        if (!folder.exists() || folder.ownerId() != me) continue;  // another user's program: never acted on
        const std::optional<ProcessStat> stat = processStat(p.pid);
        if (!stat || stat->state == 'Z' || stat->state == 'X') continue;  // ended meanwhile
        listed.insert(p.pid);
        found << UnresponsiveProcess{p.pid, stat->startTime, p.title.isEmpty() ? stat->name : p.title,
                                    QFileInfo(proc + QStringLiteral("/exe")).symLinkTarget()};
    }
    return found;
}

}  // namespace vantrel::platform
