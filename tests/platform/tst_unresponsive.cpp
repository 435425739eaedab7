#include "fixtures/OwnHome.h"
#include "platform/processes/ProcessIdentity.h"
#include "platform/processes/UnresponsiveWindows.h"

#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSysInfo>
#include <QtTest>
#include <atomic>
#include <csignal>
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

// The 32-bit values of a window's property.
QList<quint32> values(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type) {
    QList<quint32> list;
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 4096), nullptr);
    if (r) {
        const auto* v = static_cast<const quint32*>(xcb_get_property_value(r));
        for (int i = 0; i < xcb_get_property_value_length(r) / 4; ++i) list << v[i];
    }
    std::free(r);
    return list;
}

// The window manager's client list.
QList<xcb_window_t> clientList(xcb_connection_t* c) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return values(c, root, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
}

// The windows of the window manager's client list whose _NET_WM_PID is `pid`.
QList<xcb_window_t> windowsOf(xcb_connection_t* c, qint64 pid) {
    const xcb_atom_t wmPid = atom(c, "_NET_WM_PID");
    QList<xcb_window_t> found;
    for (const quint32 w : clientList(c))
        if (values(c, w, wmPid, XCB_ATOM_CARDINAL).value(0) == quint32(pid)) found << w;
    return found;
}

// A private X server (Xvfb on a display number of its own, no TCP) with openbox managing
// its windows; both end with the object. The server, the window manager and the
// applications started on it have a home of their own.
class PrivateDesktop {
public:
    bool start() {
        if (!home_.isValid()) return false;
        server_.setProcessEnvironment(home_.environment());
        manager_.setProcessChannelMode(QProcess::MergedChannels);
        // A free number is taken at random; the server names its display on standard output
        // once it is ready (so a server of another test on the same number is never used).
        int n = 100 + int(QRandomGenerator::global()->bounded(800));
        for (int tries = 0; tries < 20; ++n, ++tries) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
            display_ = QByteArray(":") + QByteArray::number(n);
            server_.start(QStringLiteral("Xvfb"),
                          {QString::fromLatin1(display_), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("640x480x24")});
            if (!server_.waitForStarted()) return false;
            // Ready, or ended (another server holds the number).
            static_cast<void>(QTest::qWaitFor(
                [this] { return server_.canReadLine() || server_.state() != QProcess::Running; },
                vantrel::test::patienceMs));
            if (server_.canReadLine() && server_.state() == QProcess::Running &&
                server_.readLine().trimmed() == display_.mid(1))
                break;
            errors_ += server_.readAllStandardError();
            server_.kill();
            server_.waitForFinished();
        }
        if (server_.state() != QProcess::Running) return false;
        qputenv("DISPLAY", display_);
        QProcessEnvironment env = home_.environment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
        manager_.setProcessEnvironment(env);
        // Ready is when the window manager takes up a window mapped now: it has announced
        // itself before it reads its configuration and theme, which on a busy machine can
        // take long after.
        return QTest::qWaitFor([this] { return keepManaging() && managesNewWindow(); }, vantrel::test::patienceMs);
    }
    // Starts the window manager again when it has ended (seen when it could not open the
    // display while many servers started at once); whether it runs. A window manager
    // started again takes up the windows already shown.
    bool keepManaging() {
        if (manager_.state() == QProcess::NotRunning && starts_ < 5) {
            ++starts_;
            manager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            manager_.waitForStarted();
        }
        return manager_.state() == QProcess::Running;
    }
    // The environment of an application shown on this desktop.
    QProcessEnvironment applicationEnvironment() const {
        QProcessEnvironment env = home_.environment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
        return env;
    }
    // What the server and the window manager said, for a failure's message.
    QByteArray output() {
        return "display " + display_ + "; Xvfb (" + QByteArray::number(int(server_.state())) + "): " + errors_ +
               server_.readAllStandardError() + "; openbox (" + QByteArray::number(int(manager_.state())) + ", " +
               QByteArray::number(starts_) + " starts): " + manager_.readAll();
    }
    ~PrivateDesktop() {
        for (QProcess* p : {&manager_, &server_}) {
            p->terminate();
            if (!p->waitForFinished(vantrel::test::patienceMs)) p->kill();
            p->waitForFinished();
        }
        if (probe_) xcb_disconnect(probe_);
    }
    const QByteArray& display() const { return display_; }

private:
    // A window of the fixture's own, mapped on the first call, is in the window manager's
    // client list; it is destroyed once it is.
    bool managesNewWindow() {
        if (!probe_) {
            probe_ = xcb_connect(display_.constData(), nullptr);
            if (xcb_connection_has_error(probe_)) {
                xcb_disconnect(probe_);
                probe_ = nullptr;
                return false;
            }
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(probe_)).data->root;
            probeWindow_ = xcb_generate_id(probe_);
            xcb_create_window(probe_, XCB_COPY_FROM_PARENT, probeWindow_, root, 0, 0, 10, 10, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
            xcb_map_window(probe_, probeWindow_);
            xcb_flush(probe_);
        }
        if (!clientList(probe_).contains(probeWindow_)) return false;
        xcb_destroy_window(probe_, probeWindow_);
        xcb_disconnect(probe_);
        probe_ = nullptr;
        return true;
    }

    OwnHome home_;
    QByteArray display_;
    QByteArray errors_;
    QProcess server_, manager_;
    int starts_ = 0;
    xcb_connection_t* probe_ = nullptr;
    xcb_window_t probeWindow_ = 0;
};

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
        qputenv("WAYLAND_DISPLAY", "wayland-0");  // a Wayland session without X
        QVERIFY(!platform::findUnresponsive(std::chrono::milliseconds(100)));
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("DISPLAY", ":4242");  // no such server
        QVERIFY(!platform::findUnresponsive(std::chrono::milliseconds(100)));
    }

    // On a private X server, this test plays the window manager and the applications: two
    // windows of two child processes answer pings, one of them does not; a window of this
    // process itself, one shown from another machine and one whose process has ended (a
    // zombie not yet reaped) are never listed.
    void listsTheWindowThatDoesNotAnswer() {
        OwnHome home;
        QVERIFY(home.isValid());
        QProcess server;
        server.setProcessEnvironment(home.environment());
        server.start("/usr/bin/Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        QVERIFY2(server.waitForReadyRead(vantrel::test::patienceMs), "Xvfb did not start");
        const QByteArray display = ":" + server.readAllStandardOutput().trimmed();
        qputenv("DISPLAY", display);

        QProcess answering, hung, remote;
        answering.start("/bin/sleep", {"30"});
        hung.start("/bin/sleep", {"30"});
        remote.start("/bin/sleep", {"30"});
        QVERIFY(answering.waitForStarted() && hung.waitForStarted() && remote.waitForStarted());
        const qint64 hungPid = hung.processId();
        // Ends at once and stays a zombie until it is reaped below.
        const pid_t ended = ::fork();
        if (ended == 0) ::_exit(0);
        QVERIFY(ended > 0);
        const auto reap = qScopeGuard([ended] { ::waitpid(ended, nullptr, 0); });
        QVERIFY(QTest::qWaitFor([ended] {
            const auto stat = platform::processStat(int(ended));
            return stat && stat->state == 'Z';
        }, vantrel::test::patienceMs));

        xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS"), ping = atom(c, "_NET_WM_PING"),
                         wmPid = atom(c, "_NET_WM_PID"), clients = atom(c, "_NET_CLIENT_LIST");
        QList<xcb_window_t> windows;
        // The fourth window is shown from another machine: its pid is no process of this one;
        // the fifth is the ended process's.
        const QByteArray here = QSysInfo::machineHostName().toLocal8Bit();
        const QList<QByteArray> machines{here, here, here, "another-machine.example", here};
        for (qint64 pid :
             {answering.processId(), hung.processId(), qint64(platform::ownPid()), remote.processId(), qint64(ended)}) {
            const xcb_window_t w = xcb_generate_id(c);
            xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              XCB_COPY_FROM_PARENT, 0, nullptr);
            const quint32 p = quint32(pid);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, wmPid, XCB_ATOM_CARDINAL, 32, 1, &p);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, protocols, XCB_ATOM_ATOM, 32, 1, &ping);
            const QByteArray& machine = machines[windows.size()];
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                                quint32(machine.size()), machine.constData());
            windows << w;
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, clients, XCB_ATOM_WINDOW, 32, quint32(windows.size()),
                            windows.constData());
        xcb_flush(c);

        // Each check lasts a second; on a busy machine the answers below may come too late for
        // one, so check again until one lists exactly the hung application, or a minute has gone.
        std::optional<QList<platform::UnresponsiveProcess>> found;
        const bool onlyHung = QTest::qWaitFor(
            [&] {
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
                return found && found->size() == 1 && found->at(0).pid == qint32(hungPid);
            },
            vantrel::test::patienceMs);
        xcb_disconnect(c);
        for (QProcess* p : {&answering, &hung, &remote}) {
            p->kill();
            p->waitForFinished();
        }
        server.terminate();
        server.waitForFinished();

        QVERIFY(found);
        QVERIFY2(onlyHung, qPrintable(QStringLiteral("%1 listed").arg(found->size())));
        QCOMPARE(found->at(0).name, QStringLiteral("sleep"));
        QVERIFY(found->at(0).startTime > 0);
    }

    // Under a real window manager: a running Qt application and a running plain X11
    // application answer (each toolkit sends its answer with other event masks), a stopped
    // one cannot, and only the stopped one is listed.
    void onlyTheStoppedApplicationIsListed() {
        QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/Xvfb")).isExecutable(), "Xvfb is not installed");
        QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/openbox")).isExecutable(), "openbox is not installed");
        PrivateDesktop desktop;
        QVERIFY2(desktop.start(), "Xvfb with openbox did not start: " + desktop.output());

        QProcess qt, plain, stopped;
        for (QProcess* p : {&qt, &plain, &stopped}) p->setProcessEnvironment(desktop.applicationEnvironment());
        const auto end = qScopeGuard([&] {
            for (QProcess* p : {&qt, &plain, &stopped}) {
                p->kill();
                p->waitForFinished();
            }
        });
        qt.start(QStringLiteral(PING_QT_BINARY), {});
        plain.start(QStringLiteral(PING_XCB_BINARY), {});
        stopped.start(QStringLiteral(PING_XCB_BINARY), {});
        QVERIFY(qt.waitForStarted() && plain.waitForStarted() && stopped.waitForStarted());

        xcb_connection_t* c = xcb_connect(desktop.display().constData(), nullptr);
        QVERIFY(c && !xcb_connection_has_error(c));
        const bool shown = QTest::qWaitFor(
            [&] {
                desktop.keepManaging();
                return !windowsOf(c, qt.processId()).isEmpty() && !windowsOf(c, plain.processId()).isEmpty() &&
                       !windowsOf(c, stopped.processId()).isEmpty();
            },
            vantrel::test::patienceMs);
        xcb_disconnect(c);
        QVERIFY2(shown, qPrintable(QStringLiteral("the three windows were not managed: qt %1 %2 %3, plain %4 %5, stopped %6 %7; %8")
                                       .arg(int(qt.state()))
                                       .arg(qt.exitCode())
                                       .arg(QString::fromLocal8Bit(qt.readAllStandardError()))
                                       .arg(int(plain.state()))
                                       .arg(plain.exitCode())
                                       .arg(int(stopped.state()))
                                       .arg(stopped.exitCode())
                                       .arg(QString::fromLocal8Bit(desktop.output()))));
        QCOMPARE(::kill(pid_t(stopped.processId()), SIGSTOP), 0);

        // The stopped application never answers; the running ones answer each check, but on
        // a busy machine one may be late for a check's few seconds: ask again until a check
        // lists exactly the stopped one, or until a minute has gone.
        std::optional<QList<platform::UnresponsiveProcess>> found;
        const bool onlyStopped = QTest::qWaitFor(
            [&] {
                found = platform::findUnresponsive(std::chrono::seconds(5));
                return found && found->size() == 1 && found->at(0).pid == qint32(stopped.processId());
            },
            vantrel::test::patienceMs);
        ::kill(pid_t(stopped.processId()), SIGCONT);
        QVERIFY(found);
        QVERIFY2(onlyStopped, qPrintable(QStringLiteral("%1 listed").arg(found->size())));
        QCOMPARE(found->at(0).path, QFileInfo(QStringLiteral(PING_XCB_BINARY)).canonicalFilePath());
    }
};

QTEST_GUILESS_MAIN(UnresponsiveTest)
#include "tst_unresponsive.moc"
