#include "fixtures/EnvScope.h"
#include "fixtures/FolderChain.h"
#include "fixtures/ThreadMounts.h"
#include "platform/files/TreeCompare.h"
#include "platform/files/TreeCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QHash>
#include <QtTest>

using namespace vantrel;

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

struct stat statOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Sets an entry's access and modification times, a link's own included.
void setTimes(const QString& path, qint64 accessSecs, qint64 modifySecs) {
    const timespec times[2] = {{accessSecs, 0}, {modifySecs, 123456789}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

}  // namespace

class TreeCopyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An ordinary tree is copied whole, each entry with what it keeps: owner and group,
    // mode, extended attributes, times (a folder's and a link's too), links as links (a
    // broken one included), hard links as hard links, and holes as holes.
    void copiesEntriesWithWhatTheyKeep() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        put(a + QStringLiteral("/plain.txt"), "alpha");
        put(a + QStringLiteral("/.hidden/.inner"), "beta");
        put(a + QStringLiteral("/deep/er/big.bin"), QByteArray(700 * 1024, 'v'));
        QVERIFY(QDir().mkpath(a + QStringLiteral("/empty")));
        QVERIFY(QFile::link(QStringLiteral("deep/er/big.bin"), a + QStringLiteral("/link")));
        QVERIFY(QFile::link(QStringLiteral("nowhere"), a + QStringLiteral("/broken")));
        QCOMPARE(::link(QFile::encodeName(a + QStringLiteral("/plain.txt")).constData(),
                        QFile::encodeName(a + QStringLiteral("/deep/twin.txt")).constData()),
                 0);
        {
            // 4 MB with one byte of data in the middle: the rest is holes.
            const int fd = ::open(QFile::encodeName(a + QStringLiteral("/sparse.img")).constData(),
                                  O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::pwrite(fd, "x", 1, 2 * 1024 * 1024), ssize_t(1));
            QCOMPARE(::ftruncate(fd, 4 * 1024 * 1024), 0);
            ::close(fd);
        }
        const QByteArray plain = QFile::encodeName(a + QStringLiteral("/plain.txt"));
        QCOMPARE(::chmod(plain.constData(), 0640), 0);
        QCOMPARE(::chown(plain.constData(), 65534, 65534), 0);
        const bool attributes = ::setxattr(plain.constData(), "user.origin", "here", 4, 0) == 0;
        QCOMPARE(::chmod(QFile::encodeName(a + QStringLiteral("/deep/er")).constData(), 0750), 0);
        setTimes(a + QStringLiteral("/plain.txt"), 1'000'000, 2'000'000);
        setTimes(a + QStringLiteral("/link"), 3'000'000, 4'000'000);
        setTimes(a + QStringLiteral("/deep/er"), 5'000'000, 6'000'000);
        setTimes(a + QStringLiteral("/deep"), 7'000'000, 8'000'000);

        // The entries as they were before the copy: reading them (the copy's reading, and
        // the comparison's) may move their access times on.
        const auto entries = {"/plain.txt", "/link",           "/broken", "/deep",      "/deep/er",
                              "/deep/er/big.bin", "/.hidden/.inner", "/empty",  "/sparse.img"};
        QHash<QByteArray, struct stat> before;
        for (const char* entry : entries) before.insert(entry, statOf(a + QLatin1String(entry)));

        const auto copy = platform::copyTree(a, b);
        QVERIFY2(copy.copied(), qPrintable(copy.error ? copy.error->description : QString()));
        QVERIFY(copy.madeTarget);
        for (const char* entry : entries) {
            const struct stat from = before.value(entry), to = statOf(b + QLatin1String(entry));
            QVERIFY2(from.st_mode == to.st_mode, entry);
            QVERIFY2(from.st_uid == to.st_uid && from.st_gid == to.st_gid, entry);
            QVERIFY2(from.st_mtim.tv_sec == to.st_mtim.tv_sec && from.st_mtim.tv_nsec == to.st_mtim.tv_nsec, entry);
            QVERIFY2(from.st_atim.tv_sec == to.st_atim.tv_sec, entry);
        }
        QVERIFY(platform::compareTrees(a, b).matches);
        QCOMPARE(statOf(b + QStringLiteral("/deep/twin.txt")).st_ino, statOf(b + QStringLiteral("/plain.txt")).st_ino);
        QVERIFY(statOf(b + QStringLiteral("/sparse.img")).st_blocks * 512 < 1024 * 1024);
        QCOMPARE(QFile::symLinkTarget(b + QStringLiteral("/broken")), b + QStringLiteral("/nowhere"));
        if (attributes) {
            char value[8] = {};
            QCOMPARE(::getxattr(QFile::encodeName(b + QStringLiteral("/plain.txt")).constData(), "user.origin", value,
                                sizeof value),
                     ssize_t(4));
            QCOMPARE(QByteArray(value), QByteArray("here"));
        }
    }

    // A chain of folders deeper than the descriptors the process may hold, and than any
    // path a call accepts, is copied to its deepest file: the copy holds a bounded number
    // of descriptors, whatever the depth.
    void chainOfAnyDepthIsCopiedWhole() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        QVERIFY(QDir().mkdir(a));
        const auto leftovers = qScopeGuard([&] {
            removeFolderChain(a, "d");
            removeFolderChain(b, "d");
        });
        constexpr int depth = 6000;
        QVERIFY(makeFolderChain(a, depth, "d", "leaf", 5));
        platform::TreeCopyOutcome copy;
        {
            LowerOpenFileLimit limit(128);
            QVERIFY(limit.isValid());
            copy = platform::copyTree(a, b);
        }
        QVERIFY2(copy.copied(), qPrintable(copy.error ? copy.error->description : QString()));
        QCOMPARE(folderChainDepth(b, "d"), depth);
        QVERIFY(platform::compareTrees(a, b).matches);
    }

    // A folder whose descriptor the copy gave up on the way down, and that no longer holds
    // the deeper folder on the way back (that one was moved away while its file was being
    // copied), can take no more of the copy: an error naming it.
    void folderLeftBehindIsAnError() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        QVERIFY(QDir().mkdir(a));
        const auto leftovers = qScopeGuard([&] {
            removeFolderChain(a, "d");
            removeFolderChain(b, "d");
        });
        const int depth = 100;  // past the open folders the copy keeps, so the one above closed
        QVERIFY(makeFolderChain(a, depth, "d", "big", 9 * 1024 * 1024));
        QString above = a;
        for (int i = 0; i < depth - 1; ++i) above += QStringLiteral("/d");
        const QByteArray deepest = QFile::encodeName(above + QStringLiteral("/d"));
        const QByteArray moved = QFile::encodeName(dir.path() + QStringLiteral("/moved"));
        bool movedAway = false;
        const auto copy = platform::copyTree(a, b, {}, [&](qint64 bytes) {
            if (!movedAway && bytes > 0) movedAway = ::rename(deepest.constData(), moved.constData()) == 0;
        });
        QVERIFY(movedAway);
        QVERIFY(copy.error);
        QCOMPARE(copy.error->path, above);
        QCOMPARE(copy.error->posixCode, ESTALE);
    }

    // A mount inside the tree is never entered: the copy fails there, naming it.
    void mountInsideIsAnError() {
        EnvScope env;
        const QString a = env.root() + QStringLiteral("/a"), b = env.root() + QStringLiteral("/b");
        const QString shared = env.root() + QStringLiteral("/shared");
        put(a + QStringLiteral("/plain.txt"), "alpha");
        QVERIFY(QDir().mkpath(a + QStringLiteral("/mounted")));
        put(shared + QStringLiteral("/report.txt"), "report");
        const ThreadBindMount mount(shared, a + QStringLiteral("/mounted"));
        if (!mount.isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount.error()));
        const auto copy = platform::copyTree(a, b);
        QVERIFY(copy.error);
        QCOMPARE(copy.error->path, a + QStringLiteral("/mounted"));
        QCOMPARE(copy.error->posixCode, EXDEV);
        QVERIFY(!QFileInfo::exists(b + QStringLiteral("/mounted/report.txt")));
    }

    // A pipe or socket can be carried by no copy: the copy ends there and names it.
    void specialFileIsNamed() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        put(a + QStringLiteral("/nested/plain.txt"), "alpha");
        QCOMPARE(::mkfifo(QFile::encodeName(a + QStringLiteral("/nested/pipe")).constData(), 0644), 0);
        const auto copy = platform::copyTree(a, b);
        QVERIFY(!copy.error);
        QCOMPARE(copy.specialFile, std::optional<QString>(a + QStringLiteral("/nested/pipe")));
        QVERIFY(!QFileInfo::exists(b + QStringLiteral("/nested/pipe")));
    }

    // A target name already taken, by a folder or a link to one, ends the copy before it
    // begins: nothing is written there.
    void takenTargetIsLeftAlone_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("a folder") << false;
        QTest::newRow("a link to a folder") << true;
    }
    void takenTargetIsLeftAlone() {
        QFETCH(bool, link);
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        const QString other = dir.path() + QStringLiteral("/other");
        put(a + QStringLiteral("/plain.txt"), "alpha");
        QVERIFY(QDir().mkdir(other));
        if (link)
            QVERIFY(QFile::link(other, b));
        else
            QVERIFY(QDir().rename(other, b));
        const auto copy = platform::copyTree(a, b);
        QVERIFY(!copy.madeTarget);
        QVERIFY(copy.error);
        QCOMPARE(copy.error->posixCode, EEXIST);
        QVERIFY(QDir(b).isEmpty());
    }

    // A stop ends the copy between two chunks or entries; what was copied stays.
    void stopEndsTheCopy() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        for (int i = 0; i < 3; ++i) put(a + QStringLiteral("/f%1.bin").arg(i), QByteArray(20 * 1024 * 1024, 'x'));
        std::stop_source stop;
        qint64 told = 0;
        const auto copy = platform::copyTree(a, b, stop.get_token(), [&](qint64 bytes) {
            told = bytes;
            stop.request_stop();
        });
        QVERIFY(copy.stopped);
        QVERIFY(copy.madeTarget);
        QVERIFY(told > 0);
        QVERIFY(told < 60 * 1024 * 1024);
        QVERIFY(QFileInfo(b).isDir());
        QVERIFY(!platform::compareTrees(a, b).matches);
    }
};

QTEST_GUILESS_MAIN(TreeCopyTest)
#include "tst_treecopy.moc"
