/*
 * Switches the program's login entry on and off through setAutostart and reads the desktop file it
 * writes. XDG_CONFIG_HOME points into one temporary folder that lasts for the whole run, so an
 * entry left by one test is still there for the next. The first test relies on finding none, and
 * later ones that put something else at the entry's name remove the old entry first. init sets the
 * variable again before each test, because one of them points it at a plain file.
 */
#include "platform/desktop/Autostart.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace vantrel;

class AutostartTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QByteArray oldConfig;

    // A file that can't be opened reads as empty, the same as an empty one; a link is followed to
    // its target.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // Saved here because this runs once, before the first init overwrites the variable.
        oldConfig = qgetenv("XDG_CONFIG_HOME");
    }
    // The config folder is only named, not created: the first setAutostart(true) has to make it
    // and the autostart folder below it.
    void init() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config")))); }
    void cleanupTestCase() { qputenv("XDG_CONFIG_HOME", oldConfig); }

    void writesAndRemovesTheEntry() {
        const QString entry = platform::autostartEntryPath();
        QCOMPARE(entry, dir.filePath(QStringLiteral("config/autostart/vantrel.desktop")));
        QVERIFY(!platform::autostartEnabled());
        // nullopt means success; a failure returns its description instead.
        QCOMPARE(platform::setAutostart(true, QStringLiteral("/opt/vantrel/bin/vantrel")), std::nullopt);
        QVERIFY(platform::autostartEnabled());
        const QByteArray text = read(entry);
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        // The line breaks on both sides make this match a whole line, not the tail of a longer key
        // or the start of a longer value.
        QVERIFY(text.contains("\nType=Application\n"));
        QVERIFY(text.contains("\nExec=\"/opt/vantrel/bin/vantrel\"\n"));
        QCOMPARE(platform::setAutostart(false, QString()), std::nullopt);
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!platform::autostartEnabled());
        QCOMPARE(platform::setAutostart(false, QString()), std::nullopt);  // already off
    }

    // An entry switched off by the desktop's own settings counts as off.
    void hiddenEntryIsOff_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("enabled");
        // The control row: a harmless line added the same way leaves the entry on, so the other
        // rows are off because of their keys.
        QTest::newRow("plain") << QByteArray("Name=Vantrel") << true;
        QTest::newRow("hidden") << QByteArray("Hidden=true") << false;
        QTest::newRow("gnome off") << QByteArray("X-GNOME-Autostart-enabled=false") << false;
    }
    void hiddenEntryIsOff() {
        QFETCH(QByteArray, line);
        QFETCH(bool, enabled);
        QCOMPARE(platform::setAutostart(true, QStringLiteral("/usr/bin/vantrel")), std::nullopt);
        QFile f(platform::autostartEntryPath());
        QVERIFY(f.open(QIODevice::Append));
        f.write(line + '\n');
        // Closing flushes the buffered line to disk before autostartEnabled reads the file.
        f.close();
        QCOMPARE(platform::autostartEnabled(), enabled);
    }

    // The program's path cannot change what the entry runs.
    void execArgumentIsQuoted_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/vantrel"
                               << "\"/usr/bin/vantrel\"";
        QTest::newRow("space") << "/opt/My Apps/vantrel"
                               << "\"/opt/My Apps/vantrel\"";
        // Two layers of escaping: quoting puts a backslash before each of the three characters,
        // then the desktop file's string rules double that backslash. In the file, a quote
        // therefore follows two backslashes.
        QTest::newRow("quote, dollar, backtick") << "/a\"b$c`d"
                                                 << "\"/a\\\\\"b\\\\$c\\\\`d\"";
        // One backslash becomes two by quoting and four by the string rules.
        QTest::newRow("backslash") << "/a\\b"
                                   << "\"/a\\\\\\\\b\"";
        // A launcher would replace %f with a file name; %% stands for a plain percent sign.
        QTest::newRow("field code") << "/a%fb"
                                    << "\"/a%%fb\"";
    }
    void execArgumentIsQuoted() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(platform::desktopExecArgument(program), exec);
    }

    void refusesALineBreakInThePath() {
        // Written as it is, the line break would end the value and begin a second Exec line.
        QVERIFY(platform::setAutostart(true, QStringLiteral("/tmp/x\nExec=/bin/evil")).has_value());
        // An earlier test may have left its entry here, so the file may exist as long as it holds
        // nothing of the refused path.
        QVERIFY(!QFile::exists(platform::autostartEntryPath()) ||
                !read(platform::autostartEntryPath()).contains("evil"));
    }

    void failureHasADescription() {
        // The config folder is a plain file: nothing can be created under it, not even by root.
        const QString blocker = dir.filePath(QStringLiteral("blocked"));
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker));
        const auto failure = platform::setAutostart(true, QStringLiteral("/usr/bin/vantrel"));
        QVERIFY(failure.has_value());
        QVERIFY(!failure->isEmpty());
        QVERIFY(!platform::autostartEnabled());
    }

    // A link at the entry's name is replaced by the entry; the file it led to is never
    // written.
    void linkAtTheEntryIsReplaced() {
        const QString entry = platform::autostartEntryPath();
        const QString other = dir.filePath(QStringLiteral("dotfiles/vantrel.desktop"));
        QVERIFY(QDir().mkpath(QFileInfo(entry).path()) && QDir().mkpath(QFileInfo(other).path()));
        // QFile::link does not overwrite, so an entry left by an earlier test would make it fail.
        QFile::remove(entry);
        {
            // The block closes the file, so its text is on disk before the entry is written and
            // the text compared.
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("theirs\n");
        }
        QVERIFY(QFile::link(other, entry));
        QCOMPARE(platform::setAutostart(true, QStringLiteral("/usr/bin/vantrel")), std::nullopt);
        QCOMPARE(read(other), QByteArray("theirs\n"));
        QVERIFY(!QFileInfo(entry).isSymLink());
        QVERIFY(read(entry).startsWith("[Desktop Entry]\n"));
    }

    // A named pipe at the entry's name is never waited on: it is no entry, so the program
    // does not start at login. Should the reading block, a writer opened on the pipe
    // releases it and the test fails.
    void namedPipeAtTheEntryIsNeverWaitedOn() {
        const QString entry = platform::autostartEntryPath();
        QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
        // mkfifo fails if the name is already taken.
        QFile::remove(entry);
        const QByteArray pipe = QFile::encodeName(entry);
        QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
        // Atomic because this thread polls it while the reader sets it. The plain bool below needs
        // no such care: it is read only after join.
        std::atomic<bool> finished{false};
        bool enabled = true;
        std::thread reader([&] {
            enabled = platform::autostartEnabled();
            finished = true;
        });
        QElapsedTimer waited;
        waited.start();
        while (!finished && waited.elapsed() < vantrel::test::patienceMs) QThread::msleep(10);
        const bool hung = !finished;
        if (hung) {
            // With O_NONBLOCK this open fails at once if nobody has the pipe open for reading, so
            // the test can't hang here itself. If the reader is stuck, opening and closing the
            // writing end lets it go on to the end of file.
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
        // Join and remove the pipe before any check: a failed QVERIFY returns at once, and
        // destroying a thread not yet joined ends the whole program.
        reader.join();
        QFile::remove(entry);
        QVERIFY2(!hung, "the reading waited on the pipe");
        QVERIFY(!enabled);
    }
};

QTEST_GUILESS_MAIN(AutostartTest)
#include "tst_autostart.moc"
