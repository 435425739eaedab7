/*
 * Checks which home folders may be relocated and how the list of protected folders is obtained.
 * The tests build a temporary home, write a user-dirs.dirs file into it, and then call the
 * refresh, because the relocation check answers from the folders last read and not from the file.
 * The parser is tested separately on plain bytes, and one test puts a pipe in the file's place to
 * show that the reading cannot block.
 */
#include "core/Home.h"
#include "engine/RelocationRules.h"
#include "fixtures/EnvScope.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace vantrel;

class RelocationRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Offered for real folders of the home volume only, never for the protected folders
    // (the user's XDG folders included, under their localized names), nor below ~/Library/.
    void canRelocate_data() {
        QTest::addColumn<QString>("rel");  // below the fixture home; "" is the home itself
        // What the caller claims about the path, not what is on disk: the two mismatched rows
        // below expect a refusal when the claim and the disk disagree.
        QTest::addColumn<bool>("isDir");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a project folder") << "Projects" << true << true;
        // .local is refused as a folder while this one below it is offered, unlike Documents and
        // Library, whose subfolders are refused too.
        QTest::newRow("a folder below .local/share") << ".local/share/Steam" << true << true;
        QTest::newRow("a folder said to be a file") << "Projects" << false << false;
        QTest::newRow("a file said to be a folder") << "notes.txt" << true << false;
        QTest::newRow("a link to a folder") << "link-to-projects" << true << false;
        QTest::newRow("the home folder") << "" << true << false;
        QTest::newRow("Documents") << "Documents" << true << false;
        QTest::newRow("inside Documents (a never location)") << "Documents/Projects" << true << false;
        QTest::newRow("Downloads") << "Downloads" << true << false;
        QTest::newRow(".local") << ".local" << true << false;
        QTest::newRow(".cache") << ".cache" << true << false;
        QTest::newRow(".config") << ".config" << true << false;
        QTest::newRow("Library itself") << "Library" << true << false;
        QTest::newRow("below Library") << "Library/Stuff" << true << false;
        // Refused only because the test body lists it in user-dirs.dirs; the same goes for the
        // templates folder.
        QTest::newRow("localized XDG videos folder") << "Phim" << true << false;
        QTest::newRow("XDG templates folder") << "Mẫu" << true << false;
        // Shares its first letters with the protected "Phim", so a plain prefix comparison of the
        // paths would wrongly refuse it.
        QTest::newRow("a folder beside an XDG folder") << "Phim cũ" << true << true;
    }
    void canRelocate() {
        QFETCH(QString, rel);
        QFETCH(bool, isDir);
        QFETCH(bool, offered);
        EnvScope env;
        for (const char* d : {"Projects", ".local/share/Steam", "Documents/Projects", "Downloads", ".cache", ".config",
                              "Library/Stuff", "Phim", "Mẫu", "Phim cũ"})
            env.mkdir(QString::fromUtf8(d));
        env.write(QStringLiteral("notes.txt"), 5);
        QVERIFY(
            QFile::link(env.home() + QStringLiteral("/Projects"), env.home() + QStringLiteral("/link-to-projects")));
        QVERIFY(writeFile(env.home() + QStringLiteral("/.config/user-dirs.dirs"), 0));
        QFile dirs(env.home() + QStringLiteral("/.config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write(
            "# written by xdg-user-dirs-update\nXDG_VIDEOS_DIR=\"$HOME/Phim\"\nXDG_TEMPLATES_DIR=\"$HOME/Mẫu\"\n");
        // QFile buffers its writes, so the file must be closed before the refresh or the reading
        // could miss the two entries.
        dirs.close();
        const QString path = rel.isEmpty() ? env.home() : env.home() + QLatin1Char('/') + rel;
        refreshProtectedHomeFolders();
        QCOMPARE(vantrel::canRelocate(path, isDir), offered);
    }

    // The main thread asks about the folders read elsewhere (the space map's listing reads
    // them on its worker), never reading the desktop's configuration itself: before the
    // first reading no folder is offered, and a change to the file counts from the next.
    void mainThreadUsesTheFoldersReadElsewhere() {
        EnvScope env;
        env.mkdir(QStringLiteral("Projects"));
        env.mkdir(QStringLiteral(".config"));
        const QString projects = env.home() + QStringLiteral("/Projects");
        // Earlier tests in this process have already refreshed, so this holds only if a new
        // fixture home starts with nothing known.
        QVERIFY(!knownProtectedHomeFolders());
        QVERIFY(!vantrel::canRelocate(projects, true));
        std::thread([] { refreshProtectedHomeFolders(); }).join();
        QVERIFY(vantrel::canRelocate(projects, true));
        QVERIFY(writeFile(env.home() + QStringLiteral("/.config/user-dirs.dirs"), 0));
        QFile dirs(env.home() + QStringLiteral("/.config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PROJECTS_DIR=\"$HOME/Projects\"\n");
        dirs.close();
        // The file now names Projects, but the answer still comes from the reading made before the
        // change.
        QVERIFY(vantrel::canRelocate(projects, true));
        std::thread([] { refreshProtectedHomeFolders(); }).join();
        QVERIFY(!vantrel::canRelocate(projects, true));
    }

    // A named pipe at the desktop's list of folders is never waited on: the fixed folders
    // come back at once. Should the reading block, a writer opened on the pipe releases
    // it and the test fails.
    void namedPipeAtUserDirsIsNeverWaitedOn() {
        EnvScope env;
        env.mkdir(QStringLiteral(".config"));
        const QByteArray pipe = QFile::encodeName(env.home() + QStringLiteral("/.config/user-dirs.dirs"));
        QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
        // Set only after the list is stored, so a true value means the reading has returned.
        std::atomic<bool> finished{false};
        QStringList folders;
        std::thread reader([&] {
            folders = protectedHomeFolders();
            finished = true;
        });
        QElapsedTimer waited;
        waited.start();
        while (!finished && waited.elapsed() < vantrel::test::patienceMs) QThread::msleep(10);
        // Taken before the pipe is released: afterwards the reader finishes as well, and a hang
        // would look like a success.
        const bool hung = !finished;
        if (hung) {
            // Without O_NONBLOCK this open would itself wait for a reader. With it, the open fails
            // at once if there is none, and otherwise wakes the blocked reader, which sees end of
            // file after the close.
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
        // Joined before any check, since a failing QVERIFY returns from the function and
        // destroying a joinable thread ends the program.
        reader.join();
        QVERIFY2(!hung, "the reading waited on the pipe");
        // The fixed folders alone: the pipe adds none and takes none away.
        QCOMPARE(folders.size(), 13);
        QVERIFY(folders.contains(env.home() + QStringLiteral("/Documents")));
    }

    void userDirsIn_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("dirs");
        QTest::newRow("home-relative and absolute")
            << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Bàn làm việc\"\nXDG_MUSIC_DIR=\"/srv/music\"\n")
            << QStringList{"/h/Bàn làm việc", "/srv/music"};
        QTest::newRow("comments, blanks and spaces")
            << QByteArray("# c\n\n  XDG_DOWNLOAD_DIR = \"$HOME/Tải về\"  \n") << QStringList{"/h/Tải về"};
        // Both "$HOME/" and "$HOME" come down to "/h"; neither may be listed.
        QTest::newRow("a folder set to the home itself is no folder")
            << QByteArray("XDG_PUBLICSHARE_DIR=\"$HOME/\"\nXDG_DESKTOP_DIR=\"$HOME\"\n") << QStringList{};
        // Each line fails for its own reason: no absolute path, no quotes, a key outside the
        // XDG_..._DIR form.
        QTest::newRow("relative, unquoted and other keys left out")
            << QByteArray("XDG_MUSIC_DIR=\"Music\"\nXDG_VIDEOS_DIR=$HOME/V\nOTHER=\"$HOME/O\"\n") << QStringList{};
        // "/h/x/../Nhạc" is cleaned to "/h/Nhạc", which equals the second entry, so one remains.
        QTest::newRow("cleaned and listed once")
            << QByteArray("XDG_A_DIR=\"$HOME/x/../Nhạc\"\nXDG_B_DIR=\"$HOME/Nhạc\"\n") << QStringList{"/h/Nhạc"};
    }
    void userDirsIn() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, dirs);
        // The home is passed in, so "/h" need not exist; the comparison also fixes the order of
        // the entries.
        QCOMPARE(vantrel::userDirsIn(file, QStringLiteral("/h")), dirs);
    }
};

QTEST_GUILESS_MAIN(RelocationRulesTest)
#include "tst_relocationrules.moc"
