#include "core/Home.h"
#include "storage/VolumeProbes.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeNotifications.h"
#include "menubar/FreeSpaceAnswer.h"
#include "platform/desktop/SingleInstance.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QtTest>

using namespace vantrel;

namespace {

// The program as built, started with the arguments in the test's environment plus `extra`.
struct Run {
    int status = -1;
    QString out, err;
};
Run runProgram(const QStringList& arguments, const QMap<QString, QString>& extra = {}, const QStringList& unset = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("vi_VN.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("vi"));
    for (auto it = extra.begin(); it != extra.end(); ++it) env.insert(it.key(), it.value());
    for (const QString& name : unset) env.remove(name);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VANTREL_BINARY), arguments);
    if (!p.waitForFinished(vantrel::test::patienceMs)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

class ShortcutsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // On a home that is a small tmpfs the answer gives the file system's own figures, on
    // standard output, with status 0; no display is needed, so a platform that would need
    // one is never loaded.
    void freeSpaceOnTmpfs() {
        if (geteuid() != 0) QSKIP("mounting a tmpfs needs root");
        EnvScope env;
        QDir().mkpath(env.home());
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=48m", "tmpfs", env.home()}), 0);
        const auto unmount = qScopeGuard([&env] { QProcess::execute(QStringLiteral("umount"), {"-l", env.home()}); });
        QVERIFY(writeFile(env.home() + QStringLiteral("/fill"), 20 * 1024 * 1024));
        resetHomeForTesting();
        const QStorageInfo fs(env.home());
        const QString expected =
            freeSpaceAnswer(HomeDisk{fs.bytesAvailable(), fs.bytesTotal(), 0}, startupVolumeName(), env.home()).text + '\n';
        QVERIFY(expected.contains(QStringLiteral(" trống / ")));

        const Run run = runProgram({QStringLiteral("--free-space")}, {{"QT_QPA_PLATFORM", "xcb"}},
                                   {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, expected);
        QCOMPARE(run.status, 0);
    }

    // A home whose volume cannot be read: the error text naming it on standard error, status 1.
    void freeSpaceUnreadable() {
        EnvScope env;
        const QString missing = env.root() + QStringLiteral("/missing/home");
        const Run run = runProgram({QStringLiteral("--free-space")}, {{"VANTREL_HOME", missing}});
        QCOMPARE(run.out, QString());
        QCOMPARE(run.err, QStringLiteral("Không đọc được dung lượng của ổ chứa %1.\n").arg(missing));
        QCOMPARE(run.status, 1);
    }

    // A settings file that is a pipe no one writes to does not hold the answer up: the
    // language then comes from the environment.
    void freeSpaceSettingsPipe() {
        EnvScope env;
        QVERIFY(QDir().mkpath(env.home()));
        const QString config = env.root() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(config + QStringLiteral("/Vantrel")));
        QCOMPARE(::mkfifo(QFile::encodeName(config + QStringLiteral("/Vantrel/Vantrel.ini")).constData(), 0600), 0);
        const Run run = runProgram({QStringLiteral("--free-space")}, {{"XDG_CONFIG_HOME", config}});
        QCOMPARE(run.err, QString());
        QVERIFY2(run.out.contains(QStringLiteral(" trống / ")), qPrintable(run.out));
        QCOMPARE(run.status, 0);
    }

    // The desktop entry's action: the answer is printed as before and also shown as one
    // notice, titled with the program's name. With no notification service or no bus it still
    // prints, says on standard error that no notice was shown, and keeps the answer's status:
    // 0 for figures printed, 1 only when the disk's figures cannot be read.
    void freeSpaceNotice() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run the tests under dbus-run-session");
        const QString noNotice =
            QStringLiteral("vantrel: Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.\n");
        EnvScope env;
        FakeNotificationServer server;
        QVERIFY(server.start());
        const auto started = [](QProcess& p) {
            p.start(QStringLiteral(VANTREL_BINARY), {QStringLiteral("--free-space"), QStringLiteral("--notify")});
            return p.waitForStarted(vantrel::test::patienceMs);
        };
        QProcess shown;
        QVERIFY(started(shown));
        // The fake service answers from this thread: the events run while the program waits.
        QTRY_COMPARE_WITH_TIMEOUT(shown.state(), QProcess::NotRunning, vantrel::test::patienceMs);
        QCOMPARE(shown.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shown.exitCode(), 0);
        QCOMPARE(shown.readAllStandardError(), QByteArray());
        const QString printed = QString::fromUtf8(shown.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral(" trống / ")), qPrintable(printed));
        QCOMPARE(server.received().size(), 1);
        QCOMPARE(server.received()[0].summary, QStringLiteral("Vantrel"));
        QCOMPARE(server.received()[0].body + '\n', printed);

        server.stop();
        QProcess unseen;
        QVERIFY(started(unseen));
        QTRY_COMPARE_WITH_TIMEOUT(unseen.state(), QProcess::NotRunning, vantrel::test::patienceMs);
        QCOMPARE(unseen.exitStatus(), QProcess::NormalExit);
        QCOMPARE(unseen.exitCode(), 0);
        QVERIFY(QString::fromUtf8(unseen.readAllStandardOutput()).contains(QStringLiteral(" trống / ")));
        QCOMPARE(QString::fromUtf8(unseen.readAllStandardError()), noNotice);
        QCOMPARE(server.received().size(), 1);

        const QStringList noBusNoDisplay{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("DISPLAY"),
                                         QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")};
        const Run noBus = runProgram({QStringLiteral("--free-space"), QStringLiteral("--notify")}, {}, noBusNoDisplay);
        QCOMPARE(noBus.status, 0);
        QVERIFY(noBus.out.contains(QStringLiteral(" trống / ")));
        QCOMPARE(noBus.err, noNotice);

        // Unreadable figures: their error and the missing notice, and the status of the error.
        const Run unreadable =
            runProgram({QStringLiteral("--notify"), QStringLiteral("--free-space")},
                       {{"VANTREL_HOME", env.root() + QStringLiteral("/missing/home")}}, noBusNoDisplay);
        QCOMPARE(unreadable.status, 1);
        QCOMPARE(unreadable.out, QString());
        QCOMPARE(unreadable.err, QStringLiteral("Không đọc được dung lượng của ổ chứa %1/missing/home.\n").arg(env.root()) +
                                     noNotice);
    }

    // A running copy is not disturbed by the free-space answer, and receives `--scan`.
    void handOver() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run the tests under dbus-run-session");
        EnvScope env;
        platform::SingleInstance running;
        QCOMPARE(running.claim(), platform::SingleInstance::Claim::primary);
        QSignalSpy activated(&running, &platform::SingleInstance::activated);

        QCOMPARE(runProgram({QStringLiteral("--free-space")}).status, 0);
        QCOMPARE(activated.size(), 0);

        QProcess scan;
        scan.start(QStringLiteral(VANTREL_BINARY), {QStringLiteral("--scan")});
        QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 1, vantrel::test::patienceMs);
        QCOMPARE(activated[0][0].toStringList(), QStringList{QStringLiteral("--scan")});
        // It may have ended while the events were processed above (waitForFinished then
        // answers false).
        QVERIFY(scan.state() == QProcess::NotRunning || scan.waitForFinished(vantrel::test::patienceMs));
        QCOMPARE(scan.exitStatus(), QProcess::NormalExit);
        QCOMPARE(scan.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(ShortcutsTest)
#include "tst_shortcuts.moc"
