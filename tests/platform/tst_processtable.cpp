#include "fixtures/EnvScope.h"
#include "fixtures/ProcFiles.h"
#include "platform/processes/ProcessCpu.h"
#include "platform/processes/ProcessTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <future>

using namespace vantrel;
using namespace std::chrono_literals;
using platform::ProcessEntry;

namespace {
// A /proc/<pid>/stat line: the name, then fields 3 … 24 with utime (14), stime (15),
// start time (22) and rss in pages (24) as given.
QByteArray statLine(int pid, const QByteArray& name, quint64 utime, quint64 stime, quint64 start, quint64 rssPages) {
    QList<QByteArray> f;
    for (int field = 3; field <= 52; ++field) f << "0";
    f[0] = "S";
    f[14 - 3] = QByteArray::number(utime);
    f[15 - 3] = QByteArray::number(stime);
    f[22 - 3] = QByteArray::number(start);
    f[24 - 3] = QByteArray::number(rssPages);
    return QByteArray::number(pid) + " (" + name + ") " + f.join(' ') + "\n";
}

// The bytes of a literal, NULs inside it included.
template <std::size_t N>
QByteArray bytes(const char (&text)[N]) {
    return QByteArray(text, qsizetype(N - 1));
}

ProcessEntry entry(qint32 pid, quint64 start, quint64 ticks) {
    ProcessEntry e;
    e.pid = pid;
    e.startTime = start;
    e.cpuTicks = ticks;
    return e;
}
}  // namespace

class ProcessTableTest : public QObject {
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& data) {
        if (!QDir().mkpath(QFileInfo(path).path())) return false;
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }

private Q_SLOTS:
    // A fixture /proc: names with spaces and parentheses run to the last ")", the
    // application unit comes from the control group, and what cannot be parsed is left out.
    void readFixtureTable() {
        EnvScope env;
        QVERIFY(env.isValid());
        const QString proc = env.system() + "/proc";
        const qint64 pageKB = ::sysconf(_SC_PAGESIZE) / 1024;
        QVERIFY(write(proc + "/101/stat", statLine(101, "Web Content", 300, 200, 5000, 1000)));
        QVERIFY(write(proc + "/101/cgroup",
                      "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-firefox-4242.scope\n"));
        QVERIFY(write(proc + "/102/stat", statLine(102, "a) (b) c", 1, 2, 6000, 10)));
        QVERIFY(write(proc + "/102/cgroup",
                      "12:cpu:/\n1:name=systemd:/user.slice/user-1000.slice/user@1000.service/app.slice/"
                      "app-org.gnome.Terminal.slice/vte-spawn-1.scope\n"));
        QVERIFY(write(proc + "/103/stat", statLine(103, "sshd", 0, 0, 10, 5)));
        QVERIFY(write(proc + "/103/cgroup", "0::/system.slice/ssh.service\n"));
        QVERIFY(write(proc + "/104/stat", "104 (broken\n"));                   // no closing parenthesis
        QVERIFY(write(proc + "/105/stat", "105 (short) S 1 2 3\n"));           // too few fields
        QVERIFY(QDir().mkpath(proc + "/106"));                                 // ended while read: no stat
        // Resident pages no kernel gives: not shown as a negative size, left out.
        QVERIFY(write(proc + "/107/stat", statLine(107, "huge", 0, 0, 10, 18446744073709551615ULL)));
        QVERIFY(write(proc + "/self/stat", statLine(1, "self", 0, 0, 0, 0)));  // not a pid
        QVERIFY(write(proc + "/stat", "cpu 1 2 3 4\n"));

        QList<ProcessEntry> table = platform::readProcessTable();
        std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
        QCOMPARE(table.size(), 3);
        QCOMPARE(table[0].pid, 101);
        QCOMPARE(table[0].name, QStringLiteral("Web Content"));
        QCOMPARE(table[0].cpuTicks, quint64(500));
        QCOMPARE(table[0].startTime, quint64(5000));
        QCOMPARE(table[0].rssKB, 1000 * pageKB);
        QCOMPARE(table[0].appUnit, QStringLiteral("app-gnome-firefox-4242.scope"));
        QCOMPARE(table[0].uid, quint32(::getuid()));
        QCOMPARE(table[1].name, QStringLiteral("a) (b) c"));
        QCOMPARE(table[1].cpuTicks, quint64(3));
        QCOMPARE(table[1].appUnit, QStringLiteral("app-org.gnome.Terminal.slice"));
        QCOMPARE(table[2].name, QStringLiteral("sshd"));
        QCOMPARE(table[2].appUnit, QString());
    }

    // The name shown for a process: the program file's name, else the command line's first
    // word, else the kernel's 15-byte name; hostile files fall through to the next.
    void programNames_data() {
        QTest::addColumn<QByteArray>("exe");  // the exe link's target; none when empty
        QTest::addColumn<QByteArray>("cmdline");
        QTest::addColumn<QString>("name");
        const QByteArray kernel = "gnome-terminal-";
        QTest::newRow("program file") << bytes("/usr/libexec/gnome-terminal-server")
                                      << bytes("/usr/libexec/gnome-terminal-server\0") << "gnome-terminal-server";
        QTest::newRow("deleted program file")
            << bytes("/usr/bin/updated-program (deleted)") << QByteArray() << "updated-program";
        QTest::newRow("no link: first word") << QByteArray()
                                             << bytes("/usr/libexec/gnome-terminal-server\0--app-id\0x\0")
                                             << "gnome-terminal-server";
        QTest::newRow("no link: bare word") << QByteArray() << bytes("gnome-terminal-server\0") << "gnome-terminal-server";
        QTest::newRow("rewritten command line") << QByteArray() << bytes("sshd: alice [priv]\0\0\0") << "sshd";
        QTest::newRow("empty command line") << QByteArray() << QByteArray() << QString::fromLatin1(kernel);
        QTest::newRow("only NULs") << QByteArray() << QByteArray(64, '\0') << QString::fromLatin1(kernel);
        QTest::newRow("huge command line") << QByteArray()
                                           << bytes("/usr/bin/long-program-name\0") + QByteArray(1 << 20, 'x')
                                           << "long-program-name";
        QTest::newRow("first word past the bound") << QByteArray() << bytes("/usr/bin/") + QByteArray(1 << 20, 'y')
                                                   << QString::fromLatin1(kernel);
        QTest::newRow("invalid UTF-8 link, valid command line")
            << bytes("/usr/bin/bad\xff\xfe") << bytes("/usr/bin/good-program-name\0")
            << "good-program-name";
        QTest::newRow("invalid UTF-8 everywhere")
            << bytes("/usr/bin/bad\xff") << bytes("/usr/bin/\xc3\x28name\0") << QString::fromLatin1(kernel);
        QTest::newRow("line feed in the word") << QByteArray() << bytes("/tmp/two\nlines\0")
                                               << QString::fromLatin1(kernel);
        QTest::newRow("Vietnamese name") << bytes("/opt/tr\xc3\xacnh-xem-\xe1\xba\xa3nh") << QByteArray()
                                         << QString::fromUtf8("trình-xem-ảnh");
    }
    void programNames() {
        QFETCH(QByteArray, exe);
        QFETCH(QByteArray, cmdline);
        QFETCH(QString, name);
        EnvScope env;
        QVERIFY(env.isValid());
        const QString folder = env.system() + "/proc/4242";
        QVERIFY(writeAt(folder + "/stat", procStatLine(4242, "gnome-terminal-", 1, 100, 10)));
        QVERIFY(writeAt(folder + "/cmdline", cmdline));
        if (!exe.isEmpty())
            QVERIFY(::symlink(exe.constData(), QFile::encodeName(folder + "/exe").constData()) == 0);
        const QList<ProcessEntry> table = platform::readProcessTable();
        QCOMPARE(table.size(), 1);
        QCOMPARE(table[0].name, name);
    }

    // A named pipe where the command line belongs is not read (it would wait for a writer
    // forever): the kernel's name is shown.
    void commandLineThatIsAPipe() {
        EnvScope env;
        QVERIFY(env.isValid());
        const QString folder = env.system() + "/proc/4242";
        QVERIFY(writeAt(folder + "/stat", procStatLine(4242, "gnome-terminal-", 1, 100, 10)));
        const QByteArray pipe = QFile::encodeName(folder + "/cmdline");
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        auto reading = std::async(std::launch::async, [] { return platform::readProcessTable(); });
        if (reading.wait_for(vantrel::test::patience) != std::future_status::ready) {
            // Let the blocked reader go before failing.
            const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) ::close(writer);
            reading.wait();
            QFAIL("the table waited on a named pipe");
        }
        const QList<ProcessEntry> table = reading.get();
        QCOMPARE(table.size(), 1);
        QCOMPARE(table[0].name, QStringLiteral("gnome-terminal-"));
    }

    // This process is in the real table with its own figures.
    void readLiveTable() {
        const QList<ProcessEntry> table = platform::readProcessTable();
        const auto self = std::find_if(table.cbegin(), table.cend(),
                                       [](const ProcessEntry& e) { return e.pid == qint32(::getpid()); });
        QVERIFY(self != table.cend());
        QVERIFY(self->rssKB > 0);
        QVERIFY(self->startTime > 0);
        // The test program's file name, whole (the kernel keeps 15 bytes of it).
        QCOMPARE(self->name, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(table.size() > 1);
    }

    // Percent of one core between two readings on the monotonic clock, by pid and start time.
    void cpuPercent() {
        const qint64 hz = platform::clockTicksPerSecond();
        platform::ProcessCpu meter;
        QCOMPARE(meter.update({entry(10, 1, 0), entry(11, 1, 0)}, 1s), QList<double>({0.0, 0.0}));
        const QList<double> second = meter.update(
            {
                entry(10, 1, quint64(hz)),       // one second of time in two: 50 %
                entry(11, 99, quint64(hz) * 5),  // pid 11 reused by another process: not compared
                entry(12, 1, quint64(hz)),       // new: nothing to compare with
            },
            3s);
        QCOMPARE(second, QList<double>({50.0, 0.0, 0.0}));
        // Busy on two cores for the whole second.
        QCOMPARE(meter.update({entry(10, 1, quint64(hz) * 3), entry(11, 99, quint64(hz) * 5)}, 4s),
                 QList<double>({200.0, 0.0}));
        // No time passed: nothing to divide by.
        QCOMPARE(meter.update({entry(10, 1, quint64(hz) * 4)}, 4s), QList<double>({0.0}));
    }

    void appUnit_data() {
        QTest::addColumn<QByteArray>("cgroup");
        QTest::addColumn<QString>("unit");
        QTest::newRow("scope") << QByteArray(
                                      "0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                      "app-flatpak-org.gimp.GIMP-77.scope\n")
                               << "app-flatpak-org.gimp.GIMP-77.scope";
        QTest::newRow("service in app.slice")
            << QByteArray("0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-x@abc.service\n")
            << "app-gnome-x@abc.service";
        QTest::newRow("session services") << QByteArray("0::/user.slice/user-1000.slice/session-2.scope\n") << "";
        QTest::newRow("app.slice itself") << QByteArray("0::/user.slice/user@1000.service/app.slice\n") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void appUnit() {
        QFETCH(QByteArray, cgroup);
        QFETCH(QString, unit);
        QCOMPARE(platform::appUnitOfCgroup(cgroup), unit);
    }
};

QTEST_GUILESS_MAIN(ProcessTableTest)
#include "tst_processtable.moc"
