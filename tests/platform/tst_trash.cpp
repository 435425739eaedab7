#include "fixtures/TestEnv.h"
#include "platform/SystemPaths.h"
#include "platform/Trash.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cerrno>

using namespace vantrel;

namespace {

dev_t deviceOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

bool isLink(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

QByteArray readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TrashTest : public QObject {
    Q_OBJECT
    TestEnv* env = nullptr;
    QString homeTrash;                   // the home trash folder
    QString homeFiles;                   // where trashed items lie in it
    QString volume;                      // a RAM file system mounted under the fixture's volumes folder
    QTemporaryDir* elsewhere = nullptr;  // a folder on another device than the home folder

private Q_SLOTS:
    void initTestCase() {
        env = new TestEnv;
        QVERIFY(env->isValid());
        homeTrash = env->home() + QStringLiteral("/.local/share/Trash");
        homeFiles = homeTrash + QStringLiteral("/files");

        elsewhere = new QTemporaryDir(QStringLiteral("/dev/shm/vantrel-trash-XXXXXX"));
        QVERIFY2(elsewhere->isValid(), "no temporary folder in /dev/shm");
        QVERIFY2(deviceOf(elsewhere->path()) != deviceOf(env->home()),
                 "/dev/shm is on the same device as the temporary home; another device is needed");

        volume = platform::volumesRoot() + QStringLiteral("/USB");
        QVERIFY(QDir().mkpath(volume));
        QVERIFY2(::mount("vantrel-test", QFile::encodeName(volume).constData(), "tmpfs", 0, "size=4m") == 0,
                 qPrintable(QStringLiteral("cannot mount a tmpfs at %1: %2").arg(volume, qt_error_string(errno))));
    }
    void cleanupTestCase() {
        if (!volume.isEmpty()) ::umount2(QFile::encodeName(volume).constData(), MNT_DETACH);
        delete elsewhere;
        delete env;
    }

    void movesFileAndFolderIntoHomeTrash() {
        const QString file = env->home() + QStringLiteral("/notes.txt");
        const QString folder = env->home() + QStringLiteral("/Projects/old");
        QVERIFY(writeText(file, "file"));
        QVERIFY(writeText(folder + QStringLiteral("/inner/a.txt"), "inner"));

        const auto f = platform::moveToTrash(file);
        QVERIFY2(f.ok, qPrintable(f.error.description));
        QCOMPARE(f.destination, homeFiles + QStringLiteral("/notes.txt"));
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(readText(f.destination), QByteArray("file"));

        const auto d = platform::moveToTrash(folder);
        QVERIFY2(d.ok, qPrintable(d.error.description));
        QCOMPARE(d.destination, homeFiles + QStringLiteral("/old"));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(readText(d.destination + QStringLiteral("/inner/a.txt")), QByteArray("inner"));
    }

    void clashGetsNewName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("already");  // names already in the Trash
        QTest::addColumn<QString>("expected");
        QTest::newRow("extension kept") << "a.txt" << QStringList{"a.txt"} << "a 2.txt";
        QTest::newRow("next free number") << "b.txt" << QStringList{"b.txt", "b 2.txt"} << "b 3.txt";
        QTest::newRow("no extension") << "folder" << QStringList{"folder"} << "folder 2";
        QTest::newRow("leading dot is no extension") << ".hidden" << QStringList{".hidden"} << ".hidden 2";
        QTest::newRow("last extension only") << "c.tar.gz" << QStringList{"c.tar.gz"} << "c.tar 2.gz";
    }
    void clashGetsNewName() {
        QFETCH(QString, name);
        QFETCH(QStringList, already);
        QFETCH(QString, expected);
        for (const QString& n : std::as_const(already))
            QVERIFY(writeText(homeFiles + QLatin1Char('/') + n, "old " + n.toUtf8()));
        const QString item = env->home() + QStringLiteral("/clash/") + name;
        QVERIFY(writeText(item, "new"));

        const auto out = platform::moveToTrash(item);
        QVERIFY2(out.ok, qPrintable(out.error.description));
        QCOMPARE(out.destination, homeFiles + QLatin1Char('/') + expected);
        QCOMPARE(readText(out.destination), QByteArray("new"));
        for (const QString& n : std::as_const(already))
            QCOMPARE(readText(homeFiles + QLatin1Char('/') + n), "old " + n.toUtf8());
        QVERIFY(!QFileInfo::exists(item));
    }

    void missingItemFails() {
        const QString gone = env->home() + QStringLiteral("/never-there");
        const auto out = platform::moveToTrash(gone);
        QVERIFY(!out.ok);
        QCOMPARE(out.error.posixCode, ENOENT);
        QCOMPARE(out.error.path, gone);
    }

    void itemOnAnotherDeviceIsRefusedAndKept() {
        const QString item = elsewhere->path() + QStringLiteral("/big.bin");
        QVERIFY(writeText(item, "data"));
        const QStringList before = QDir(homeFiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const auto out = platform::moveToTrash(item);
        QVERIFY(!out.ok);
        QCOMPARE(out.error.posixCode, EXDEV);
        QCOMPARE(readText(item), QByteArray("data"));
        QCOMPARE(QDir(homeFiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }

    void itemOnVolumeGoesToItsTrashes() {
        const QString userTrash = volume + QStringLiteral("/.Trash-") + QString::number(::getuid());
        QVERIFY(writeText(volume + QStringLiteral("/Movies/clip.mov"), "one"));
        QVERIFY(writeText(volume + QStringLiteral("/clip.mov"), "two"));

        const auto first = platform::moveToTrash(volume + QStringLiteral("/Movies/clip.mov"));
        QVERIFY2(first.ok, qPrintable(first.error.description));
        QCOMPARE(first.destination, userTrash + QStringLiteral("/files/clip.mov"));
        const auto second = platform::moveToTrash(volume + QStringLiteral("/clip.mov"));
        QVERIFY2(second.ok, qPrintable(second.error.description));
        QCOMPARE(second.destination, userTrash + QStringLiteral("/files/clip 2.mov"));
        QCOMPARE(readText(first.destination), QByteArray("one"));
        QCOMPARE(readText(second.destination), QByteArray("two"));

        // The per-user folder is the user's own and closed to everyone else.
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(userTrash).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 077, 0u);
    }

    void linkIsMovedNotItsTarget_data() {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("target on another device") << true;
        QTest::newRow("dangling") << false;
    }
    void linkIsMovedNotItsTarget() {
        QFETCH(bool, targetExists);
        const QString target =
            elsewhere->path() + (targetExists ? QStringLiteral("/target.txt") : QStringLiteral("/none"));
        if (targetExists) QVERIFY(writeText(target, "target"));
        const QString link = env->home() + (targetExists ? QStringLiteral("/link") : QStringLiteral("/dangling"));
        QVERIFY(QFile::link(target, link));

        const auto out = platform::moveToTrash(link);
        QVERIFY2(out.ok, qPrintable(out.error.description));
        QVERIFY(!isLink(link));
        QVERIFY(isLink(out.destination));
        QCOMPARE(QFileInfo(out.destination).symLinkTarget(), target);
        if (targetExists) QCOMPARE(readText(target), QByteArray("target"));
    }
};

QTEST_GUILESS_MAIN(TrashTest)
#include "tst_trash.moc"
