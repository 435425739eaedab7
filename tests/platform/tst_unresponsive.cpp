#include "platform/processes/ProcessIdentity.h"
#include "platform/processes/UnresponsiveWindows.h"

#include <xcb/xcb.h>
#include <QProcess>
#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

using namespace vantrel;

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

}  // namespace

class UnresponsiveTest : public QObject {
    Q_OBJECT

    QByteArray oldDisplay_;

private Q_SLOTS:
    void init() { oldDisplay_ = qgetenv("DISPLAY"); }
    void cleanup() {
        if (oldDisplay_.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", oldDisplay_);
    }

    void cannotCheckWithoutX11() {
        qunsetenv("DISPLAY");
        QVERIFY(!platform::findUnresponsive(std::chrono::milliseconds(100)));
        qputenv("DISPLAY", ":4242");  // no such server
        QVERIFY(!platform::findUnresponsive(std::chrono::milliseconds(100)));
    }

    // On a private X server, this test plays the window manager and the applications: two
    // windows of two child processes answer pings, one of them does not; a window of this
    // process itself is never listed.
    void listsTheWindowThatDoesNotAnswer() {
        QProcess server;
        server.start("/usr/bin/Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        QVERIFY2(server.waitForReadyRead(15000), "Xvfb did not start");
        const QByteArray display = ":" + server.readAllStandardOutput().trimmed();
        qputenv("DISPLAY", display);

        QProcess answering, hung;
        answering.start("/bin/sleep", {"30"});
        hung.start("/bin/sleep", {"30"});
        QVERIFY(answering.waitForStarted() && hung.waitForStarted());
        const qint64 hungPid = hung.processId();

        xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS"), ping = atom(c, "_NET_WM_PING"),
                         wmPid = atom(c, "_NET_WM_PID"), clients = atom(c, "_NET_CLIENT_LIST");
        QList<xcb_window_t> windows;
        for (qint64 pid : {answering.processId(), hung.processId(), qint64(platform::ownPid())}) {
            const xcb_window_t w = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              XCB_COPY_FROM_PARENT, 0, nullptr);
            const quint32 p = quint32(pid);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, wmPid, XCB_ATOM_CARDINAL, 32, 1, &p);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, protocols, XCB_ATOM_ATOM, 32, 1, &ping);
            windows << w;
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, clients, XCB_ATOM_WINDOW, 32, quint32(windows.size()),
                            windows.constData());
        xcb_flush(c);

        std::optional<QList<platform::UnresponsiveProcess>> found;
        std::atomic<bool> done = false;
        std::thread check([&] {
            found = platform::findUnresponsive(std::chrono::milliseconds(1000));
            done = true;
        });
        // Answer the pings of the first window only, as its application would.
        while (!done) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->data.data32[0] == ping &&
                    m->window == windows[0]) {
                    m->window = root;
                    xcb_send_event(c, 0, root,
                                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                                   reinterpret_cast<const char*>(m));
                    xcb_flush(c);
                }
                std::free(e);
            }
            QThread::msleep(5);
        }
        check.join();
        xcb_disconnect(c);
        answering.kill();
        hung.kill();
        answering.waitForFinished();
        hung.waitForFinished();
        server.terminate();
        server.waitForFinished();

        QVERIFY(found);
        QCOMPARE(found->size(), 1);
        QCOMPARE(found->at(0).pid, qint32(hungPid));
        QCOMPARE(found->at(0).name, QStringLiteral("sleep"));
        QVERIFY(found->at(0).startTime > 0);
    }
};

QTEST_GUILESS_MAIN(UnresponsiveTest)
#include "tst_unresponsive.moc"
