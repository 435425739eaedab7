#include "fixtures/FileFlags.h"
#include "fixtures/FolderChain.h"
#include "fixtures/RawNames.h"
#include "fixtures/ThreadMounts.h"
#include "platform/files/DiskUsage.h"
#include "platform/files/RemoveTree.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <memory>

using namespace vantrel;

namespace {

struct Reported {
    QString errorPath;
    int code = 0;
    QString child;
};

bool makeFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("data") == 4;
}

// Every entry below the folder, relative and sorted; links are listed, not entered.
QStringList tree(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next().mid(folder.size() + 1);
    out.sort();
    return out;
}

}  // namespace

class RemoveTreeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;  // one per case
    QString folder;                      // the folder being emptied
    QString outside;                     // what links inside it point to
    QList<Reported> reported;

    std::optional<platform::FileError> removeKeeping(const QStringList& keepingRelative) {
        QList<QByteArray> keeping;
        for (const QString& k : keepingRelative) keeping << QFile::encodeName(k);
        return removeKeepingNative(keeping);
    }
    // Kept paths given as bytes, relative to the folder.
    std::optional<platform::FileError> removeKeepingNative(const QList<QByteArray>& keepingRelative) {
        QList<QByteArray> keeping;
        for (const QByteArray& k : keepingRelative) keeping << QFile::encodeName(folder) + '/' + k;
        return platform::removeContents(folder, keeping, [this](const platform::FileError& e, const QString& child) {
            reported.append({e.path, e.posixCode, child});
        });
    }
    QString in(const QString& rel) const { return folder + QLatin1Char('/') + rel; }

private Q_SLOTS:
    // A stop obeyed before the first entry: everything stays, and the folder is reported
    // once as cancelled.
    void stoppedBeforeItBegins() {
        QVERIFY(makeFile(in(QStringLiteral("a/b/c"))) && makeFile(in(QStringLiteral("d"))));
        std::stop_source stop;
        stop.request_stop();
        const auto error = platform::removeContents(
            folder, {}, [this](const platform::FileError& e, const QString& child) { reported.append({e.path, e.posixCode, child}); },
            stop.get_token());
        QVERIFY(!error);
        QCOMPARE(tree(folder), (QStringList{"a", "a/b", "a/b/c", "d"}));
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0].code, ECANCELED);
    }

    void init() {
        reported.clear();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        folder = dir->path() + QStringLiteral("/f");
        outside = dir->path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(makeFile(outside + QStringLiteral("/dir/precious")) && makeFile(outside + QStringLiteral("/file")));
    }

    // Links at every level are removed as links: nothing they point to is touched, also
    // when the link stands on the way to a kept path.
    void linksNeverFollowed() {
        QVERIFY(QFile::link(outside + QStringLiteral("/dir"), in(QStringLiteral("top-link"))));
        QVERIFY(QFile::link(outside + QStringLiteral("/file"), in(QStringLiteral("file-link"))));
        QVERIFY(QDir().mkpath(in(QStringLiteral("sub/deep"))));
        QVERIFY(QFile::link(outside + QStringLiteral("/dir"), in(QStringLiteral("sub/deep/link"))));
        QVERIFY(QFile::link(outside + QStringLiteral("/file"), in(QStringLiteral("sub/deep/file-link"))));
        QVERIFY(QFile::link(outside + QStringLiteral("/gone"), in(QStringLiteral("sub/dangling"))));
        QVERIFY(QFile::link(outside + QStringLiteral("/dir"), in(QStringLiteral("way"))));

        // "way/precious" would be outside/dir/precious if the link were followed.
        QVERIFY(!removeKeeping({QStringLiteral("way/precious")}));
        QCOMPARE(tree(outside), QStringList({"dir", "dir/precious", "file"}));
        QCOMPARE(tree(folder), QStringList({"way"}));
        QVERIFY(QFileInfo(in(QStringLiteral("way"))).isSymLink());
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0].child, in(QStringLiteral("way")));
        QCOMPARE(reported[0].code, ENOTDIR);  // opened as a folder without following: not a folder
    }

    // The folder itself became a link: refused before anything is removed, with the number
    // open(2) gives a link opened as a folder without following it.
    void folderSwappedForLinkRefused() {
        QVERIFY(QDir().rmdir(folder));
        QVERIFY(QFile::link(outside + QStringLiteral("/dir"), folder));
        const auto error = removeKeeping({});
        QVERIFY(error);
        QCOMPARE(error->posixCode, ENOTDIR);
        QCOMPARE(error->path, folder);
        QVERIFY(reported.isEmpty());
        QCOMPARE(tree(outside), QStringList({"dir", "dir/precious", "file"}));
    }

    // A link on the way to the folder is refused as the folder being one is: nothing behind
    // it is removed.
    void folderBehindLinkRefused() {
        QVERIFY(QFile::link(outside, dir->path() + QStringLiteral("/way")));
        const QString behind = dir->path() + QStringLiteral("/way/dir");
        const auto error = platform::removeContents(behind, {}, [this](const platform::FileError& e, const QString& c) {
            reported.append({e.path, e.posixCode, c});
        });
        QVERIFY(error);
        QCOMPARE(error->posixCode, ELOOP);
        QCOMPARE(error->path, behind);
        QVERIFY(reported.isEmpty());
        QCOMPARE(tree(outside), QStringList({"dir", "dir/precious", "file"}));
    }

    void missingFolder() {
        QVERIFY(QDir().rmdir(folder));
        const auto error = removeKeeping({});
        QVERIFY(error);
        QCOMPARE(error->posixCode, ENOENT);
        QVERIFY(reported.isEmpty());
    }

    // Kept paths and the folders that lead to them stay; everything else goes.
    void keptPathsKept_data() {
        QTest::addColumn<QStringList>("keeping");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("nothing kept") << QStringList() << QStringList();
        QTest::newRow("a file deep down") << QStringList{"a/b/k.txt"} << QStringList{"a", "a/b", "a/b/k.txt"};
        // "a/bb" is not on the way to "a/b".
        QTest::newRow("a whole folder, not its sibling with a longer name")
            << QStringList{"a/b"} << QStringList{"a", "a/b", "a/b/k.txt", "a/b/y"};
        QTest::newRow("a kept path that does not exist") << QStringList{"a/none"} << QStringList{"a"};
        QTest::newRow("two kept paths") << QStringList{"a/x", "c/w"} << QStringList{"a", "a/x", "c", "c/w"};
    }
    void keptPathsKept() {
        QFETCH(QStringList, keeping);
        QFETCH(QStringList, left);
        for (const char* rel : {"a/b/k.txt", "a/b/y", "a/bb/z", "a/x", "c/w", "top"})
            QVERIFY(makeFile(in(QLatin1String(rel))));
        QVERIFY(!removeKeeping(keeping));
        QCOMPARE(tree(folder), left);
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(reported.isEmpty());
    }

    // Names that are not text are removed by their bytes.
    void rawNamesRemoved() {
        const QByteArray base = QFile::encodeName(folder);
        QCOMPARE(::mkdir((base + "/dir-\xff").constData(), 0755), 0);
        const int fd = ::open((base + "/dir-\xff/file-\xfe").constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY(!removeKeeping({}));
        QCOMPARE(tree(folder), QStringList());
        QVERIFY(reported.isEmpty());
    }

    // Kept paths match by their bytes: a kept name that is not text and the valid name it
    // decodes to are two names, and only the kept one (or the way to it) stays.
    void keptNamesMatchedByTheirBytes_data() {
        QTest::addColumn<bool>("keepUndecodable");
        QTest::addColumn<QByteArray>("below");  // kept below the folder named so; empty: the folder itself
        QTest::newRow("undecodable folder kept") << true << QByteArray();
        QTest::newRow("look-alike folder kept") << false << QByteArray();
        QTest::newRow("a file inside the undecodable folder kept") << true << QByteArray("/keep");
        QTest::newRow("a file inside the look-alike folder kept") << false << QByteArray("/keep");
    }
    void keptNamesMatchedByTheirBytes() {
        QFETCH(bool, keepUndecodable);
        QFETCH(QByteArray, below);
        DeleteTreeOnExit clear(folder);
        const LookAlikeNames names = lookAlikeNames("d-");
        const QByteArray kept = "a/" + (keepUndecodable ? names.undecodable : names.lookAlike);
        const QByteArray other = "a/" + (keepUndecodable ? names.lookAlike : names.undecodable);
        QVERIFY(QDir().mkpath(in(QStringLiteral("a"))));
        for (const QByteArray& rel : {kept, other}) {
            const QByteArray path = nativePath(folder, rel);
            QVERIFY(makeFolderAt(path) && writeFileAt(path + "/keep", 4) && writeFileAt(path + "/more", 4));
        }
        QVERIFY(!removeKeepingNative({kept + below}));
        QVERIFY(reported.isEmpty());
        QVERIFY(!existsAt(nativePath(folder, other)));
        QVERIFY(existsAt(nativePath(folder, kept + "/keep")));
        QCOMPARE(existsAt(nativePath(folder, kept + "/more")), below.isEmpty());
    }

    // A child that cannot be removed is reported once, under the top-level child that holds
    // it, and the rest goes on.
    void failureReportedAndRestRemoved() {
        QVERIFY(makeFile(in(QStringLiteral("s/locked"))) && makeFile(in(QStringLiteral("s/free"))));
        QVERIFY(makeFile(in(QStringLiteral("t/free"))));
        auto unlock = qScopeGuard([&] { setImmutable(in(QStringLiteral("s/locked")), false); });
        QVERIFY2(setImmutable(in(QStringLiteral("s/locked")), true),
                 "setting the immutable flag needs root and a file system that keeps it");
        QVERIFY(!removeKeeping({}));
        QCOMPARE(tree(folder), QStringList({"s", "s/locked"}));
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0].child, in(QStringLiteral("s")));
        QCOMPARE(reported[0].errorPath, in(QStringLiteral("s/locked")));
        QCOMPARE(reported[0].code, EPERM);
    }

    // A file system mounted inside is never entered, wherever it stands.
    void otherDeviceNotCrossed_data() {
        QTest::addColumn<QString>("mountAt");
        QTest::addColumn<QStringList>("keeping");
        QTest::addColumn<QString>("child");  // the top-level child reported
        QTest::addColumn<QStringList>("left");
        QTest::newRow("among the contents") << "m" << QStringList() << "m" << QStringList{"m", "m/remote"};
        QTest::newRow("deeper down") << "d/m" << QStringList() << "d" << QStringList{"d", "d/m", "d/m/remote"};
        QTest::newRow("on the way to a kept path")
            << "m" << QStringList{"m/keep"} << "m" << QStringList{"m", "m/remote"};
    }
    void otherDeviceNotCrossed() {
        QFETCH(QString, mountAt);
        QFETCH(QStringList, keeping);
        QFETCH(QString, child);
        QFETCH(QStringList, left);
        if (::geteuid() != 0) QSKIP("mounting a RAM file system needs root");
        const QString mount = in(mountAt);
        QVERIFY(QDir().mkpath(mount));
        QVERIFY2(::mount("vantrel-test", QFile::encodeName(mount).constData(), "tmpfs", 0, "size=1m") == 0,
                 qPrintable(qt_error_string(errno)));
        auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH); });
        QVERIFY(makeFile(mount + QStringLiteral("/remote")));
        QVERIFY(makeFile(in(QStringLiteral("local"))));
        QVERIFY(!removeKeeping(keeping));
        QCOMPARE(tree(folder), left);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0].child, in(child));
        QCOMPARE(reported[0].errorPath, mount);
        QCOMPARE(reported[0].code, EXDEV);
    }

    // A bind mount of a folder of the same file system is never entered either, wherever
    // it stands: the mount point stays and is reported, and what the mounted folder holds
    // is untouched. A folder that is itself a mount point is not emptied at all.
    void bindMountNotEntered_data() {
        QTest::addColumn<QString>("mountAt");  // empty: the folder being emptied itself
        QTest::addColumn<QStringList>("keeping");
        QTest::addColumn<QString>("child");  // the top-level child reported; empty: none
        QTest::addColumn<QStringList>("left");
        QTest::newRow("among the contents") << "m" << QStringList() << "m" << QStringList{"m", "m/dir", "m/dir/precious", "m/file"};
        QTest::newRow("deeper down") << "d/m" << QStringList() << "d"
                                     << QStringList{"d", "d/m", "d/m/dir", "d/m/dir/precious", "d/m/file"};
        QTest::newRow("on the way to a kept path")
            << "m" << QStringList{"m/keep"} << "m" << QStringList{"m", "m/dir", "m/dir/precious", "m/file"};
        QTest::newRow("the folder itself") << "" << QStringList() << "" << QStringList{"dir", "dir/precious", "file"};
    }
    void bindMountNotEntered() {
        QFETCH(QString, mountAt);
        QFETCH(QStringList, keeping);
        QFETCH(QString, child);
        QFETCH(QStringList, left);
        const QString mountPoint = mountAt.isEmpty() ? folder : in(mountAt);
        QVERIFY(QDir().mkpath(mountPoint));
        QVERIFY(makeFile(in(QStringLiteral("local"))));
        // The mounted folder's files are seen through the mount point from here on.
        const ThreadBindMount mount(outside, mountPoint);
        if (!mount.isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount.error()));

        const auto error = removeKeeping(keeping);
        QCOMPARE(tree(outside), QStringList({"dir", "dir/precious", "file"}));
        QCOMPARE(tree(folder), left);
        if (mountAt.isEmpty()) {
            QVERIFY(error);
            QCOMPARE(error->path, folder);
            QCOMPARE(error->posixCode, EXDEV);
            QVERIFY(reported.isEmpty());
            return;
        }
        QVERIFY(!error);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0].child, in(child));
        QCOMPARE(reported[0].errorPath, mountPoint);
        QCOMPARE(reported[0].code, EXDEV);
    }

    // A removal that counts what it takes away counts it as a measurement of the same tree
    // does (each folder and file, a file with two links in it once); where a part stays (a
    // mount inside), only what went.
    void removedBlocksCounted_data() {
        QTest::addColumn<bool>("mountInside");
        QTest::newRow("all of it") << false;
        QTest::newRow("a mount stays inside") << true;
    }
    void removedBlocksCounted() {
        QFETCH(bool, mountInside);
        const QString item = in(QStringLiteral("item"));
        const auto fill = [](const QString& path, int kb) {
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(QByteArray(kb * 1024, 'x')) == kb * 1024;
        };
        QVERIFY(fill(item + QStringLiteral("/a.bin"), 64) && fill(item + QStringLiteral("/sub/c.bin"), 16));
        QVERIFY(QFile::link(outside + QStringLiteral("/file"), item + QStringLiteral("/link")));
        QCOMPARE(::link(QFile::encodeName(item + QStringLiteral("/a.bin")).constData(),
                        QFile::encodeName(item + QStringLiteral("/sub/b.bin")).constData()),
                 0);
        const auto blocksOf = [](const QString& path) {
            struct stat st {};
            return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_blocks) : qint64(-1);
        };
        qint64 expectedKb = 0;
        std::unique_ptr<ThreadBindMount> mount;
        if (mountInside) {
            QVERIFY(QDir().mkpath(item + QStringLiteral("/m")));
            mount = std::make_unique<ThreadBindMount>(outside, item + QStringLiteral("/m"));
            if (!mount->isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount->error()));
            // The item and the mount point stay; the rest goes.
            qint64 blocks = 0;
            for (const char* rel : {"a.bin", "link", "sub", "sub/c.bin"})
                blocks += blocksOf(item + QLatin1Char('/') + QLatin1String(rel));
            expectedKb = platform::kbOfBlocks(blocks);
        } else {
            const platform::DiskUsage measured = platform::diskUsage(QFile::encodeName(item));
            QVERIFY(measured.complete);
            expectedKb = measured.kb;
        }
        QVERIFY(expectedKb >= 80);
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        struct stat st {};
        QCOMPARE(::fstatat(fd, "item", &st, AT_SYMLINK_NOFOLLOW), 0);
        platform::RemovedBlocks removed;
        platform::removeMovedChildOf(
            fd, folder, "item", "item", {quint64(st.st_dev), quint64(st.st_ino)}, {},
            [this](const platform::FileError& e, const QString& child) { reported.append({e.path, e.posixCode, child}); },
            {}, &removed);
        QCOMPARE(reported.size(), mountInside ? 1 : 0);
        QCOMPARE(tree(folder), mountInside ? QStringList({"item", "item/m", "item/m/dir", "item/m/dir/precious",
                                                          "item/m/file"})
                                           : QStringList());
        QCOMPARE(platform::kbOfBlocks(removed.blocks), expectedKb);
    }

    // A chain of folders far deeper than a recursion per level survives, with the open-file
    // limit raised as far as it goes (a descriptor per level would otherwise run out first),
    // is removed whole, and so is a shallower chain beside it.
    void deepChainRemovedWhole() {
        raiseOpenFileLimit();
        auto cleanup = qScopeGuard([&] {
            removeFolderChain(in(QStringLiteral("deep")), "d");
            removeFolderChain(in(QStringLiteral("shallow")), "d");
        });
        QVERIFY(QDir().mkpath(in(QStringLiteral("deep"))) && QDir().mkpath(in(QStringLiteral("shallow"))));
        QVERIFY(makeFolderChain(in(QStringLiteral("deep")), 20000, "d", "leaf"));
        QVERIFY(makeFolderChain(in(QStringLiteral("shallow")), 100, "d", "leaf"));
        QVERIFY(!removeKeeping({}));
        QVERIFY(reported.isEmpty());
        QCOMPARE(tree(folder), QStringList());
    }
};

QTEST_GUILESS_MAIN(RemoveTreeTest)
#include "tst_removetree.moc"
