/*
 * Checks how the process list is read from /proc, from plain parsing up to a live child. The first
 * tests hand raw control group and environment bytes to the parsers. The middle ones build a
 * process folder 4242 under the system root of an EnvScope and expect the list to hold just that
 * one process. The last starts a real program and looks for it among the processes of the machine.
 */
#include "fixtures/EnvScope.h"
#include "fixtures/ProcFiles.h"
#include "platform/processes/UserProcesses.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <future>

#include <QProcess>
#include <QtTest>

using namespace vantrel;
using namespace std::chrono_literals;

class UserProcessesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void flatpakIdFromCgroup_data() {
        QTest::addColumn<QByteArray>("cgroup");
        QTest::addColumn<QString>("id");
        QTest::newRow("flatpak") << QByteArray("0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                               "app-flatpak-org.gnome.Calculator-12345.scope\n")
                                 << "org.gnome.Calculator";
        // The id may hold dashes itself, so only the last dash, before the number, ends it: this
        // row gives io.git-hub.My_App, where a cut at the first dash would give io.git.
        QTest::newRow("dashes in id") << QByteArray("0::/app.slice/app-flatpak-io.git-hub.My_App-77.scope\n")
                                      << "io.git-hub.My_App";
        QTest::newRow("plain app") << QByteArray("0::/user.slice/app-gnome-firefox-1234.scope\n") << "";
        QTest::newRow("no scope") << QByteArray("0::/app-flatpak-org.x.Y\n") << "";
    }
    void flatpakIdFromCgroup() {
        QFETCH(QByteArray, cgroup);
        QFETCH(QString, id);
        QCOMPARE(platform::flatpakIdInCgroup(cgroup), id);
    }

    void environmentEntries() {
        // The length is passed because a QByteArray made from a plain C string would end at the
        // first NUL, after PATH=/bin. The 67 bytes are entries of 10, 15, 25 and 17, each counted
        // with its NUL.
        const QByteArray env("PATH=/bin\0APPIMAGE_X=/no\0APPIMAGE=/h/A b.AppImage\0APPIMAGE=/second\0", 67);
        // A name has to match right up to the equals sign, so APPIMAGE_X is passed over; of two
        // APPIMAGE entries the first wins.
        QCOMPARE(platform::environmentEntry(env, "APPIMAGE"), QStringLiteral("/h/A b.AppImage"));
        QCOMPARE(platform::environmentEntry(env, "HOME"), QString());
    }

    // Only so much of an environment is read: an entry the bound cuts is not taken (a part
    // of a path could name another file), one that ends before it is.
    void environmentAtTheBound_data() {
        QTest::addColumn<qsizetype>("startsAt");  // where the APPIMAGE entry begins
        QTest::addColumn<QString>("appImage");
        const QString path = QStringLiteral("/home/u/Tool.AppImage");
        const qsizetype entry = QByteArray("APPIMAGE=").size() + path.size();
        QTest::newRow("cut by the bound") << platform::maxEnvironmentBytes - 10 << QString();
        // The entry takes 9 + 21 = 30 bytes; one more is subtracted for its NUL, which is then the
        // last byte inside the bound.
        QTest::newRow("ends at the bound") << platform::maxEnvironmentBytes - entry - 1 << path;
        QTest::newRow("well before the bound") << qsizetype(1000) << path;
    }
    void environmentAtTheBound() {
        QFETCH(qsizetype, startsAt);
        QFETCH(QString, appImage);
        EnvScope env;
        QVERIFY(env.isValid());
        const QString folder = env.system() + "/proc/4242";
        QVERIFY(writeAt(folder + "/stat", procStatLine(4242, "tool", 1, 100, 10)));
        // PAD= and its NUL take 5 bytes, so with startsAt - 5 bytes of filling the next entry
        // begins exactly at startsAt.
        QByteArray environ = "PAD=" + QByteArray(startsAt - 5, 'x') + '\0';
        environ += "APPIMAGE=/home/u/Tool.AppImage";
        environ += '\0';
        environ += "MORE=" + QByteArray(platform::maxEnvironmentBytes, 'y') + '\0';
        QCOMPARE(environ.indexOf("APPIMAGE="), startsAt);
        QVERIFY(writeAt(folder + "/environ", environ));
        const QList<platform::UserProcess> found = platform::userProcesses();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].appImage, appImage);
    }

    // Named pipes where the control group, the environment and the command line belong are
    // not read (each would wait for a writer forever): the process is listed without them.
    void filesThatArePipes() {
        EnvScope env;
        QVERIFY(env.isValid());
        const QString folder = env.system() + "/proc/4242";
        QVERIFY(writeAt(folder + "/stat", procStatLine(4242, "gnome-terminal-", 1, 100, 10)));
        QList<QByteArray> pipes;
        for (const char* name : {"cgroup", "environ", "cmdline"}) {
            pipes << QFile::encodeName(folder + '/' + QLatin1String(name));
            QVERIFY(::mkfifo(pipes.last().constData(), 0600) == 0);
        }
        // No check may return between here and get(): the destructor of a future from std::async
        // waits for its thread, so a reader stuck on a pipe would hang the whole test.
        auto reading = std::async(std::launch::async, [] { return platform::userProcesses(); });
        // A reader that waits on a pipe is let go (a writer opens and closes it) before the
        // test fails.
        bool waited = false;
        while (reading.wait_for(vantrel::test::patience) != std::future_status::ready) {
            waited = true;
            for (const QByteArray& pipe : pipes) {
                // With O_NONBLOCK this open fails while nobody has the pipe open for reading, so
                // it succeeds just where a reader is waiting. The close then gives that reader end
                // of file; the outer loop repeats because it may go on to block at the next pipe.
                const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) ::close(writer);
            }
        }
        const QList<platform::UserProcess> found = reading.get();
        QVERIFY2(!waited, "the list waited on a named pipe");
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].identity.pid, 4242);
        QCOMPARE(found[0].name, QStringLiteral("gnome-terminal-"));
        QCOMPARE(found[0].flatpakId, QString());
        QCOMPARE(found[0].appImage, QString());
    }

    void findsAChildWithItsProgram() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("APPIMAGE"), QStringLiteral("/home/u/Tool.AppImage"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        // Waits until the program has replaced the forked copy of this test; before that, the pid
        // could still show the test's own executable and environment.
        QVERIFY(child.waitForStarted());
        const int pid = int(child.processId());
        bool found = false;
        for (const platform::UserProcess& p : platform::userProcesses()) {
            QVERIFY(p.identity.pid != platform::ownPid());
            if (p.identity.pid != pid) continue;
            found = true;
            QCOMPARE(p.executable, QFileInfo(QStringLiteral("/bin/sleep")).canonicalFilePath());
            QCOMPARE(p.identity, *platform::processIdentity(pid));
            QCOMPARE(p.appImage, QStringLiteral("/home/u/Tool.AppImage"));
        }
        // The checks in the loop are skipped when the child is not listed, so its presence needs a
        // check of its own.
        QVERIFY(found);
        child.kill();
        QVERIFY(child.waitForFinished(vantrel::test::patienceMs));
    }
};

QTEST_GUILESS_MAIN(UserProcessesTest)
#include "tst_userprocesses.moc"
