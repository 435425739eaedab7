#include "fixtures/EnvScope.h"
#include "fixtures/ThreadMounts.h"
#include "platform/tasks/Clock.h"
#include "platform/system/SystemPaths.h"
#include "platform/files/Trash.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <functional>
#include <mutex>

// This test program's fstatat, which the code under test calls: the C library's, after
// which a test may have one thing done right after a given name is examined (another
// process acting between a check and the act that follows it), once.
namespace trashtest {
std::mutex afterLookMutex;
std::atomic<bool> afterLookSet{false};  // read without the lock by every examination
QByteArray afterLookName;
std::function<void()> afterLook;

void doAfterLookingAt(const QByteArray& name, std::function<void()> then) {
    std::lock_guard lock(afterLookMutex);
    afterLookName = name;
    afterLook = std::move(then);
    afterLookSet = bool(afterLook);
}
}  // namespace trashtest

extern "C" int fstatat(int fd, const char* name, struct stat* st, int flags) noexcept {
    using Real = int (*)(int, const char*, struct stat*, int);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fstatat"));
    const int result = real(fd, name, st, flags);
    std::function<void()> then;
    if (trashtest::afterLookSet) {
        std::lock_guard lock(trashtest::afterLookMutex);
        if (trashtest::afterLook && trashtest::afterLookName == name) {
            std::swap(then, trashtest::afterLook);
            trashtest::afterLookSet = false;
        }
    }
    if (then) {
        const int saved = errno;
        then();
        errno = saved;
    }
    return result;
}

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

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Sets XDG_DATA_HOME while alive, then puts the fixture's back.
class DataHome {
public:
    explicit DataHome(const QString& path) : old_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", old_); }

private:
    QByteArray old_;
};

// Runs a tool with the fixture's home and data folder; its exit status and output.
std::pair<int, QByteArray> runTool(const QString& program, const QStringList& args, const QString& homeFolder,
                                   const QString& dataHome) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("HOME"), homeFolder);
    e.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(vantrel::test::patienceMs)) return {-1, p.readAll()};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll()};
}

}  // namespace

class TrashTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    QString homeTrash;                   // the home trash folder
    QString homeFiles;                   // where trashed items lie in it
    QString volume;                      // a RAM file system mounted under the fixture's volumes folder
    QTemporaryDir* elsewhere = nullptr;  // a folder on another device than the home folder

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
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
        env.reset();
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

    // A mount point, a bind mount of a folder of the same file system included, is a mount
    // of its own that no rename takes out of its folder: refused as such before anything
    // is written, with no record and no trash folder made, and the mount left whole.
    void mountPointIsRefusedAndKept() {
        const QString shared = env->home() + QStringLiteral("/Documents/shared");
        const QString item = env->home() + QStringLiteral("/Documents/mounted");
        const QString data = env->home() + QStringLiteral("/fresh-data");
        QVERIFY(writeText(shared + QStringLiteral("/report.txt"), "report") && QDir().mkpath(item) &&
                QDir().mkpath(data));
        const DataHome fresh(data);
        const ThreadBindMount mount(shared, item);
        if (!mount.isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount.error()));

        const auto out = platform::moveToTrash(item);
        QVERIFY(!out.ok);
        QCOMPARE(out.error.posixCode, EXDEV);
        QCOMPARE(out.error.path, item);
        QCOMPARE(readText(item + QStringLiteral("/report.txt")), QByteArray("report"));
        QCOMPARE(entries(data), QStringList());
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

    // A caller's last check that says no stops the move before anything is written: the
    // item stays and no record appears.
    void refusingCheckMovesNothing() {
        const QString item = env->home() + QStringLiteral("/checked/keep.txt");
        QVERIFY(writeText(item, "keep"));
        QVERIFY(QDir().mkpath(homeTrash + QStringLiteral("/info")) && QDir().mkpath(homeFiles));
        const auto listing = [&] {
            return QDir(homeTrash + QStringLiteral("/info")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) +
                   QDir(homeFiles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        const QStringList before = listing();
        QString checked;

        const auto out = platform::moveToTrash(item, [&](const QString& path, const platform::FileFacts& facts) {
            checked = path;
            return facts.isDirectory();  // says no to this file
        });
        QVERIFY(out.refused);
        QVERIFY(!out.ok);
        QCOMPARE(checked, item);
        QCOMPARE(readText(item), QByteArray("keep"));
        QCOMPARE(listing(), before);
    }

    // An item at or inside a trash folder is refused and left as it is, with no record
    // written: its own record would be orphaned by a second one.
    void itemInsideATrashIsRefused_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("in the home trash") << "home files";
        QTest::newRow("inside a folder in the home trash") << "home folder";
        QTest::newRow("a record of the home trash") << "home info";
        QTest::newRow("in a volume's trash") << "volume";
    }
    void itemInsideATrashIsRefused() {
        QFETCH(QString, where);
        const QString volumeTrash = volume + QStringLiteral("/.Trash-") + QString::number(::getuid());
        QString item;
        if (where == QLatin1String("home files")) item = homeFiles + QStringLiteral("/refused.txt");
        if (where == QLatin1String("home folder")) item = homeFiles + QStringLiteral("/refused-folder/a.txt");
        if (where == QLatin1String("home info")) item = homeTrash + QStringLiteral("/info/refused.txt.trashinfo");
        if (where == QLatin1String("volume")) item = volumeTrash + QStringLiteral("/files/refused.txt");
        QVERIFY(writeText(item, "kept"));
        const QString trash = where == QLatin1String("volume") ? volumeTrash : homeTrash;
        QVERIFY(QDir().mkpath(trash + QStringLiteral("/info")));
        const auto listing = [&] {
            return QDir(trash + QStringLiteral("/info")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) +
                   QDir(trash + QStringLiteral("/files")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        const QStringList before = listing();

        const auto out = platform::moveToTrash(item);
        QVERIFY(!out.ok);
        QCOMPARE(out.error.posixCode, EINVAL);
        QCOMPARE(readText(item), QByteArray("kept"));
        QCOMPARE(listing(), before);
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

    // The item and its record land where a file manager looks: "files/" and "info/" of the
    // Trash in XDG_DATA_HOME, the record holding the original path (percent-encoded bytes)
    // and the local time. GLib, which file managers use, writes the same form and keeps
    // its own names apart from ours.
    void roundTrip() {
        const QString data = env->root() + QStringLiteral("/data");
        const DataHome dataHome(data);
        Hooks hooks;
        hooks.clockAt(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)));
        const QString name = QStringLiteral("report 1%é#.pdf");
        const QString item = env->home() + QStringLiteral("/Projects/") + name;
        QVERIFY(writeText(item, "ours"));

        const auto out = platform::moveToTrash(item);
        QVERIFY2(out.ok, qPrintable(out.error.description));
        QCOMPARE(out.destination, data + QStringLiteral("/Trash/files/") + name);
        QCOMPARE(out.infoFile, data + QStringLiteral("/Trash/info/") + name + QStringLiteral(".trashinfo"));
        QVERIFY(!QFileInfo::exists(item));
        QCOMPARE(readText(out.destination), QByteArray("ours"));
        QCOMPARE(readText(out.infoFile),
                 "[Trash Info]\nPath=" + QFile::encodeName(env->home()) +
                     "/Projects/report%201%25%C3%A9%23.pdf\nDeletionDate=2024-03-09T14:05:07\n");

        // GLib trashes a file of the same name from another folder.
        QVERIFY2(QFile::exists(QStringLiteral("/usr/bin/gio")), "gio comes with libglib2.0-bin (scripts/install-deps)");
        const QString theirs = env->home() + QStringLiteral("/Other/") + name;
        QVERIFY(writeText(theirs, "theirs"));
        const auto [status, output] =
            runTool(QStringLiteral("/usr/bin/gio"), {QStringLiteral("trash"), theirs}, env->home(), data);
        QVERIFY2(status == 0, output.constData());
        QVERIFY(!QFileInfo::exists(theirs));
        QByteArray theirRecord;
        for (const QString& record : entries(data + QStringLiteral("/Trash/info")))
            if (record != QFileInfo(out.infoFile).fileName())
                theirRecord = readText(data + QStringLiteral("/Trash/info/") + record);
        QVERIFY2(
            theirRecord.contains("\nPath=" + QFile::encodeName(env->home()) + "/Other/report%201%25%C3%A9%23.pdf\n"),
            theirRecord.constData());
        QCOMPARE(readText(out.destination), QByteArray("ours"));

        // And ours again: a name free in both folders.
        const QString again = env->home() + QStringLiteral("/Again/") + name;
        QVERIFY(writeText(again, "again"));
        const auto second = platform::moveToTrash(again);
        QVERIFY2(second.ok, qPrintable(second.error.description));
        QCOMPARE(second.destination, data + QStringLiteral("/Trash/files/report 1%é# 2.pdf"));
        QCOMPARE(entries(data + QStringLiteral("/Trash/files")).size(), 3);
        QCOMPARE(entries(data + QStringLiteral("/Trash/info")).size(), 3);

        // Where GLib's Trash backend (gvfs) is installed, the listing a file manager shows
        // names each item's original place, read from our record. The backend is started on
        // a bus of its own, so that it reads this data folder. Without the backend, gio
        // answers that trash:// is not supported and there is nothing to ask.
        const auto [listed, places] = runTool(
            QStringLiteral("/usr/bin/dbus-run-session"),
            {QStringLiteral("--"), QStringLiteral("/usr/bin/gio"), QStringLiteral("trash"), QStringLiteral("--list")},
            env->home(), data);
        if (listed == 0) QVERIFY2(places.contains(item.toUtf8()), places.constData());
    }

    // A taken name is never replaced, whether the item or only its record is there; the
    // record written for a name whose item then clashed is taken back.
    void clashInFilesOrInfo_data() {
        QTest::addColumn<QString>("taken");  // "files/<name>" or "info/<name>.trashinfo"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a record without its item") << "info/record.txt.trashinfo"
                                                   << "record.txt"
                                                   << "record 2.txt";
        QTest::newRow("an item without its record") << "files/item.txt"
                                                    << "item.txt"
                                                    << "item 2.txt";
    }
    void clashInFilesOrInfo() {
        QFETCH(QString, taken);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath(homeTrash + QStringLiteral("/files")) &&
                QDir().mkpath(homeTrash + QStringLiteral("/info")));
        // A dangling link: what a rename or a create could most easily replace unnoticed.
        const QString clash = homeTrash + QLatin1Char('/') + taken;
        QVERIFY(QFile::link(elsewhere->path() + QStringLiteral("/none"), clash));
        const QString item = env->home() + QStringLiteral("/clash-records/") + name;
        QVERIFY(writeText(item, "new"));

        const auto out = platform::moveToTrash(item);
        QVERIFY2(out.ok, qPrintable(out.error.description));
        QCOMPARE(out.destination, homeFiles + QLatin1Char('/') + expected);
        QCOMPARE(out.infoFile, homeTrash + QStringLiteral("/info/") + expected + QStringLiteral(".trashinfo"));
        QVERIFY(isLink(clash));
        // The record written for the clashing name was taken back.
        const QString firstRecord = homeTrash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo");
        if (taken.startsWith(QLatin1String("files/"))) QVERIFY(!QFileInfo::exists(firstRecord) && !isLink(firstRecord));
    }

    // When the rename fails, nothing stays behind: the record is taken back, the item is
    // where it was and nothing was copied. Here "files/" is another file system than the
    // item's, though the trash folder itself is on the item's.
    void failedRenameTakesRecordBack() {
        const QString data = env->root() + QStringLiteral("/data-exdev");
        const DataHome dataHome(data);
        const QString files = data + QStringLiteral("/Trash/files");
        QVERIFY(QDir().mkpath(files) && QDir().mkpath(data + QStringLiteral("/Trash/info")));
        QVERIFY2(::mount("vantrel-test", QFile::encodeName(files).constData(), "tmpfs", 0, "size=1m") == 0,
                 qPrintable(qt_error_string(errno)));
        auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(files).constData(), MNT_DETACH); });
        const QString item = env->home() + QStringLiteral("/exdev/big.iso");
        QVERIFY(writeText(item, "data"));
        const ino_t inode = inodeOf(item);

        const auto out = platform::moveToTrash(item);
        QVERIFY(!out.ok && !out.refused);
        QCOMPARE(out.error.posixCode, EXDEV);
        QCOMPARE(inodeOf(item), inode);
        QCOMPARE(readText(item), QByteArray("data"));
        QCOMPARE(entries(files), QStringList());
        QCOMPARE(entries(data + QStringLiteral("/Trash/info")), QStringList());
    }

    // A trash folder, or a part of one, that is a link or not the user's own is not used,
    // and nothing falls back to a copy, a delete or another place.
    void unusableHomeTrashRefused_data() {
        QTest::addColumn<QString>("link");  // relative to the data folder, made a link to `other`
        QTest::addColumn<bool>("foreign");  // the trash folder belongs to another user instead
        QTest::newRow("the trash folder a link") << "Trash" << false;
        QTest::newRow("its files/ a link") << "Trash/files" << false;
        QTest::newRow("its info/ a link") << "Trash/info" << false;
        QTest::newRow("the trash folder of another user") << "" << true;
    }
    void unusableHomeTrashRefused() {
        QFETCH(QString, link);
        QFETCH(bool, foreign);
        QTemporaryDir fresh(env->root() + QStringLiteral("/unusable-XXXXXX"));
        QVERIFY(fresh.isValid());
        const QString data = fresh.path() + QStringLiteral("/data");
        const DataHome dataHome(data);
        const QString other = fresh.path() + QStringLiteral("/other");
        QVERIFY(QDir().mkpath(other + QStringLiteral("/files")) && QDir().mkpath(other + QStringLiteral("/info")));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/Trash")));
        if (foreign) {
            QCOMPARE(::chown(QFile::encodeName(data + QStringLiteral("/Trash")).constData(), 65534, 65534), 0);
        } else {
            const QString at = data + QLatin1Char('/') + link;
            QDir(at).removeRecursively();
            QVERIFY(QDir().mkpath(QFileInfo(at).path()));
            QVERIFY(QFile::link(other, at));
        }
        const QString item = env->home() + QStringLiteral("/unusable/kept.txt");
        QVERIFY(writeText(item, "kept"));

        const auto out = platform::moveToTrash(item);
        QVERIFY(!out.ok && !out.refused);
        QCOMPARE(readText(item), QByteArray("kept"));
        QCOMPARE(entries(other + QStringLiteral("/files")), QStringList());
        QCOMPARE(entries(other + QStringLiteral("/info")), QStringList());
        QCOMPARE(entries(other), QStringList({"files", "info"}));
    }

    // On a volume: "<top>/.Trash/<uid>" only when ".Trash" is a real folder with the sticky
    // bit, else "<top>/.Trash-<uid>"; the item is renamed there, never copied.
    void volumeTrashChosen_data() {
        QTest::addColumn<QString>("shared");  // "": no .Trash; "sticky", "plain" folder; "link" to a sticky folder
        QTest::addColumn<QString>("trash");   // the trash folder used, volume-relative
        const QString uid = QString::number(::getuid());
        QTest::newRow("no .Trash") << ""
                                   << ".Trash-" + uid;
        QTest::newRow("sticky .Trash") << "sticky"
                                       << ".Trash/" + uid;
        QTest::newRow(".Trash without the sticky bit") << "plain"
                                                       << ".Trash-" + uid;
        QTest::newRow(".Trash a link to a sticky folder") << "link"
                                                          << ".Trash-" + uid;
    }
    void volumeTrashChosen() {
        QFETCH(QString, shared);
        QFETCH(QString, trash);
        for (const QString& e : entries(volume))
            QVERIFY(QFileInfo(volume + QLatin1Char('/') + e).isSymLink()
                        ? QFile::remove(volume + QLatin1Char('/') + e)
                        : QDir(volume + QLatin1Char('/') + e).removeRecursively());
        const QString target = volume + QStringLiteral("/sockets");
        if (!shared.isEmpty()) {
            const QString real = shared == QLatin1String("link") ? target : volume + QStringLiteral("/.Trash");
            QVERIFY(QDir().mkpath(real));
            QCOMPARE(::chmod(QFile::encodeName(real).constData(), shared == QLatin1String("plain") ? 0777 : 01777), 0);
            if (shared == QLatin1String("link")) QVERIFY(QFile::link(target, volume + QStringLiteral("/.Trash")));
        }
        const QString item = volume + QStringLiteral("/Movies/take.mov");
        QVERIFY(writeText(item, "take"));
        const ino_t inode = inodeOf(item);

        const auto out = platform::moveToTrash(item);
        QVERIFY2(out.ok, qPrintable(out.error.description));
        QCOMPARE(out.destination, volume + QLatin1Char('/') + trash + QStringLiteral("/files/take.mov"));
        QCOMPARE(inodeOf(out.destination), inode);
        QCOMPARE(out.infoFile, volume + QLatin1Char('/') + trash + QStringLiteral("/info/take.mov.trashinfo"));
        QVERIFY(readText(out.infoFile).contains("\nPath=" + QFile::encodeName(item) + "\n"));
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(volume + QLatin1Char('/') + trash).constData(), &st), 0);
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 077, 0u);
        if (QFileInfo::exists(target)) QCOMPARE(entries(target), QStringList());
        if (shared == QLatin1String("plain")) QCOMPARE(entries(volume + QStringLiteral("/.Trash")), QStringList());
    }

    // Emptying a trash folder removes what "files/" and "info/" hold and the size cache,
    // keeps the two folders, and never follows a link that stands in for a part.
    void emptyTrashFolder() {
        const QString bin = volume + QStringLiteral("/.Trash-") + QString::number(::getuid());
        for (const QString& e : entries(volume))
            QVERIFY(QFileInfo(volume + QLatin1Char('/') + e).isSymLink()
                        ? QFile::remove(volume + QLatin1Char('/') + e)
                        : QDir(volume + QLatin1Char('/') + e).removeRecursively());
        const QString other = volume + QStringLiteral("/sockets");
        QVERIFY(writeText(other + QStringLiteral("/agent.sock"), "s"));
        QVERIFY(writeText(bin + QStringLiteral("/files/old/a.txt"), "a"));
        QVERIFY(writeText(bin + QStringLiteral("/info/old.trashinfo"), "i"));
        QVERIFY(writeText(bin + QStringLiteral("/directorysizes"), "4096 1 old\n"));
        QVERIFY(writeText(bin + QStringLiteral("/expunged/x"), "x"));  // not ours to touch
        QVERIFY(platform::trashFolderHoldsEntries(bin));

        QStringList reported;
        const auto error = platform::emptyTrashFolder(
            bin, {}, [&](const platform::FileError&, const QString& child) { reported << child; });
        QVERIFY(!error);
        QCOMPARE(reported, QStringList());
        QCOMPARE(entries(bin), QStringList({"expunged", "files", "info"}));
        QCOMPARE(entries(bin + QStringLiteral("/files")), QStringList());
        QCOMPARE(entries(bin + QStringLiteral("/info")), QStringList());
        QVERIFY(!platform::trashFolderHoldsEntries(bin));

        // "info/" swapped for a link to a folder that holds something.
        QVERIFY(writeText(bin + QStringLiteral("/files/new.txt"), "n"));
        QVERIFY(QDir(bin + QStringLiteral("/info")).removeRecursively());
        QVERIFY(QFile::link(other, bin + QStringLiteral("/info")));
        QVERIFY(!platform::emptyTrashFolder(bin, {}, [&](const platform::FileError& e, const QString& child) {
            QCOMPARE(e.posixCode, ENOTDIR);
            reported << child;
        }));
        QCOMPARE(reported, QStringList{bin + QStringLiteral("/info")});
        QCOMPARE(entries(bin + QStringLiteral("/files")), QStringList());
        QCOMPARE(entries(other), QStringList{"agent.sock"});

        // The trash folder itself a link: refused whole.
        const QString linked = volume + QStringLiteral("/.Trash/") + QString::number(::getuid());
        QVERIFY(QDir().mkpath(volume + QStringLiteral("/.Trash")));
        QCOMPARE(::chmod(QFile::encodeName(volume + QStringLiteral("/.Trash")).constData(), 01777), 0);
        QVERIFY(QFile::link(other, linked));
        const auto refused = platform::emptyTrashFolder(
            linked, {}, [&](const platform::FileError&, const QString&) { QFAIL("nothing is reached inside"); });
        QVERIFY(refused);
        QCOMPARE(entries(other), QStringList{"agent.sock"});
    }

    // A file put under a listed item's name while the emptying is under way (between the
    // check of the entry and its removal, where its measuring takes time) is never removed:
    // the removal acts on the entry it checked. Here a same-user process swaps a document
    // in while the entry is measured.
    void emptyingRemovesTheEntryItChecked() {
        const QString item = homeFiles + QStringLiteral("/counted.bin");
        const QString record = homeTrash + QStringLiteral("/info/counted.bin.trashinfo");
        const QString document = env->home() + QStringLiteral("/Documents/report.txt");
        QVERIFY(writeText(item, "counted") && writeText(record, "[Trash Info]\n") && writeText(document, "document"));
        QList<platform::TrashEntry> listed;
        for (const platform::TrashEntry& e : platform::listTrashFolder(homeTrash).entries)
            if (e.item == "counted.bin") listed << e;
        QCOMPARE(listed.size(), 1);

        platform::TrashEntryWatch watch;
        int measured = 0;
        watch.before = [&](const platform::TrashEntry&, const platform::CheckedBlocks&) {
            ++measured;
            // Swapped with the item when the item is still under its name, else put there.
            const QByteArray from = QFile::encodeName(document);
            const QByteArray to = QFile::encodeName(item);
            if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) != 0)
                QCOMPARE(::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE), 0);
        };
        bool went = false;
        watch.after = [&](const platform::TrashEntry&, bool whole) { went = whole; };
        QStringList reported;
        const auto error = platform::removeTrashEntries(
            homeTrash, listed, {}, watch, [&](const platform::FileError&, const QString& child) { reported << child; });
        QVERIFY(!error);
        QCOMPARE(measured, 1);
        QVERIFY(reported.isEmpty());
        QVERIFY(went);
        // The document lies where it was put, the counted item and its record are gone.
        QCOMPARE(readText(item), QByteArray("document"));
        QVERIFY(!QFileInfo::exists(document));
        QVERIFY(!QFileInfo::exists(record));
        QVERIFY(QFile::remove(item));
        QCOMPARE(entries(homeTrash + QStringLiteral("/info")).filter(QStringLiteral("counted")), QStringList());
    }

    // A file put under a listed item's name right after the entry was checked, before its
    // item moves to a name of its own, is not the item checked: it goes back under its
    // name, untouched, and the entry stays with its record.
    void emptyingPutsBackWhatCameAfterTheCheck() {
        const QString item = homeFiles + QStringLiteral("/swapped.bin");
        const QString record = homeTrash + QStringLiteral("/info/swapped.bin.trashinfo");
        const QString document = env->home() + QStringLiteral("/Documents/swapped.txt");
        QVERIFY(writeText(item, "counted") && writeText(record, "[Trash Info]\n") && writeText(document, "document"));
        QList<platform::TrashEntry> listed;
        for (const platform::TrashEntry& e : platform::listTrashFolder(homeTrash).entries)
            if (e.item == "swapped.bin") listed << e;
        QCOMPARE(listed.size(), 1);

        // The record is examined right after the item: the document takes the item's
        // name then.
        bool swapped = false;
        trashtest::doAfterLookingAt("swapped.bin.trashinfo", [&] {
            swapped = ::renameat2(AT_FDCWD, QFile::encodeName(document).constData(), AT_FDCWD,
                                  QFile::encodeName(item).constData(), RENAME_EXCHANGE) == 0;
        });
        auto disarm = qScopeGuard([] { trashtest::doAfterLookingAt({}, {}); });
        platform::TrashEntryWatch watch;
        watch.before = [](const platform::TrashEntry&, const platform::CheckedBlocks&) { QFAIL("nothing is removed"); };
        QStringList reported;
        const auto error = platform::removeTrashEntries(
            homeTrash, listed, {}, watch, [&](const platform::FileError&, const QString& child) { reported << child; });
        QVERIFY(!error);
        QVERIFY(swapped);
        QVERIFY(reported.isEmpty());
        QCOMPARE(readText(item), QByteArray("document"));
        QCOMPARE(readText(document), QByteArray("counted"));
        QVERIFY(QFileInfo::exists(record));
        QCOMPARE(entries(homeFiles).filter(QStringLiteral(".vantrel-emptying-")), QStringList());
        QVERIFY(QFile::remove(item) && QFile::remove(record) && QFile::remove(document));
    }

    // A record replaced while its entry is being removed (another file put under its name
    // after the entry was checked) is not the record listed: it stays, whether its entry
    // had an item or was a record alone.
    void emptyingKeepsARecordReplacedMeanwhile_data() {
        QTest::addColumn<bool>("withItem");
        QTest::newRow("an item's record") << true;
        QTest::newRow("a lone record") << false;
    }
    void emptyingKeepsARecordReplacedMeanwhile() {
        QFETCH(bool, withItem);
        const QString item = homeFiles + QStringLiteral("/replaced.bin");
        const QString record = homeTrash + QStringLiteral("/info/replaced.bin.trashinfo");
        QVERIFY(writeText(record, "[Trash Info]\nPath=/listed\n"));
        if (withItem) QVERIFY(writeText(item, "counted"));
        QList<platform::TrashEntry> listed;
        for (const platform::TrashEntry& e : platform::listTrashFolder(homeTrash).entries)
            if (e.record == "replaced.bin.trashinfo") listed << e;
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0].item.isEmpty(), !withItem);

        platform::TrashEntryWatch watch;
        int checked = 0;
        watch.before = [&](const platform::TrashEntry&, const platform::CheckedBlocks&) {
            ++checked;
            const QString newer = homeTrash + QStringLiteral("/info/newer");
            QVERIFY(writeText(newer, "[Trash Info]\nPath=/newer\n"));
            QCOMPARE(::rename(QFile::encodeName(newer).constData(), QFile::encodeName(record).constData()), 0);
        };
        QStringList reported;
        const auto error = platform::removeTrashEntries(
            homeTrash, listed, {}, watch, [&](const platform::FileError&, const QString& child) { reported << child; });
        QVERIFY(!error);
        QCOMPARE(checked, 1);
        QVERIFY(reported.isEmpty());
        QVERIFY(!QFileInfo::exists(item));
        QCOMPARE(readText(record), QByteArray("[Trash Info]\nPath=/newer\n"));
        QVERIFY(QFile::remove(record));
    }

    // An item holding a bind mount (a folder mounted inside a folder before it was
    // trashed): the emptying leaves the mount point and names it, touches nothing of the
    // mounted folder, and keeps the item with its record under their names.
    void emptyingLeavesAMountInsideAnItem() {
        const QString item = homeFiles + QStringLiteral("/project");
        const QString record = homeTrash + QStringLiteral("/info/project.trashinfo");
        const QString shared = env->home() + QStringLiteral("/Documents/shared");
        QVERIFY(writeText(item + QStringLiteral("/cache.bin"), "cache") && writeText(record, "[Trash Info]\n") &&
                writeText(shared + QStringLiteral("/report.txt"), "report"));
        const ThreadBindMount mount(shared, item + QStringLiteral("/docs"));
        if (!mount.isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount.error()));
        QList<platform::TrashEntry> listed;
        for (const platform::TrashEntry& e : platform::listTrashFolder(homeTrash).entries)
            if (e.item == "project") listed << e;
        QCOMPARE(listed.size(), 1);

        QList<platform::FileError> reported;
        const auto error = platform::removeTrashEntries(
            homeTrash, listed, {}, {}, [&](const platform::FileError& e, const QString&) { reported << e; });
        QVERIFY(!error);
        QCOMPARE(readText(shared + QStringLiteral("/report.txt")), QByteArray("report"));
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0].path, item + QStringLiteral("/docs"));
        QCOMPARE(reported[0].posixCode, EXDEV);
        QCOMPARE(entries(item), QStringList{"docs"});
        QVERIFY(QFileInfo::exists(record));
    }

    // The kept paths (other users' folders among the trashed ones) stay, whatever they
    // hold; everything else goes.
    void emptyTrashFolderKeepsKeptPaths() {
        const QString bin = volume + QStringLiteral("/.Trash-") + QString::number(::getuid());
        if (QFileInfo(bin + QStringLiteral("/info")).isSymLink()) QVERIFY(QFile::remove(bin + QStringLiteral("/info")));
        QVERIFY(writeText(bin + QStringLiteral("/files/theirs/inner.txt"), "t"));
        QVERIFY(writeText(bin + QStringLiteral("/files/mine/inner.txt"), "m"));
        QVERIFY(writeText(bin + QStringLiteral("/info/theirs.trashinfo"), "i"));
        const QList<QByteArray> keeping{QFile::encodeName(bin + QStringLiteral("/files/theirs"))};

        const auto error = platform::emptyTrashFolder(bin, keeping, [](const platform::FileError&, const QString&) {});
        QVERIFY(!error);
        QCOMPARE(entries(bin + QStringLiteral("/files")), QStringList{"theirs"});
        QCOMPARE(readText(bin + QStringLiteral("/files/theirs/inner.txt")), QByteArray("t"));
        QCOMPARE(entries(bin + QStringLiteral("/info")), QStringList());
    }
};

QTEST_GUILESS_MAIN(TrashTest)
#include "tst_trash.moc"
