#include "fixtures/AsNobody.h"
#include "fixtures/FolderChain.h"
#include "fixtures/ThreadMounts.h"
#include "platform/files/DirListing.h"
#include "platform/files/FolderAccess.h"
#include "platform/files/FolderWalk.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cerrno>

using namespace vantrel;

namespace {

// A name that is not valid UTF-8: it must come back as the same bytes.
const QByteArray rawName("bytes-\xff\xfe");

bool makeFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

bool makeRawFile(const QString& folder, const QByteArray& name) {
    const int fd = ::open((QFile::encodeName(folder) + '/' + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

// Owner everything, others may only pass through (or also read when `readable`).
bool setMode(const QString& path, bool readable) {
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (readable) p |= QFile::ReadGroup | QFile::ReadOther;
    return QFile::setPermissions(path, p);
}

QList<QByteArray> sorted(QList<QByteArray> names) {
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

class FoldersTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString root;  // searchable and readable by others, for the rows that run as nobody

    QString at(const QString& rel) const { return root + QLatin1Char('/') + rel; }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(setMode(dir.path(), true));
        root = dir.path() + QStringLiteral("/t");
        QVERIFY(QDir().mkpath(at(QStringLiteral("list/sub"))));
        QVERIFY(makeFile(at(QStringLiteral("list/a"))) && makeFile(at(QStringLiteral("list/.hidden"))));
        QVERIFY(makeRawFile(at(QStringLiteral("list")), rawName));
        QVERIFY(QDir().mkpath(at(QStringLiteral("empty"))));
        QVERIFY(QDir().mkpath(at(QStringLiteral("closed/inner"))));
        QVERIFY(makeFile(at(QStringLiteral("file"))));
        QVERIFY(QFile::link(at(QStringLiteral("list")), at(QStringLiteral("link-to-list"))));
        for (const char* rel : {"", "/list", "/list/sub", "/empty", "/closed/inner"})
            QVERIFY(setMode(root + QLatin1String(rel), true));
        QVERIFY(setMode(at(QStringLiteral("closed")), false));
    }

    // Qt's recursive removal goes by decoded names and cannot reach a name that is not text.
    void cleanupTestCase() {
        QCOMPARE(::unlink((QFile::encodeName(at(QStringLiteral("list"))) + '/' + rawName).constData()), 0);
    }

    // Every name as the file system's bytes, hidden ones included, "." and ".." left out;
    // the same through a path and through an open descriptor.
    void listsRawNames() {
        const QList<QByteArray> expected = sorted({"a", ".hidden", "sub", rawName});
        const platform::FolderEntries byPath = platform::folderEntries(at(QStringLiteral("list")));
        QVERIFY(byPath.opened);
        QVERIFY(!byPath.error);
        QCOMPARE(sorted(byPath.names), expected);

        const int fd =
            ::open(QFile::encodeName(at(QStringLiteral("list"))).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const platform::FolderEntries byHandle = platform::folderEntriesAt(fd, QStringLiteral("shown"));
        const bool stillOpen = ::fcntl(fd, F_GETFD) != -1;  // the caller's descriptor is left to the caller
        ::close(fd);
        QVERIFY(stillOpen);
        QVERIFY(byHandle.opened);
        QVERIFY(!byHandle.error);
        QCOMPARE(sorted(byHandle.names), expected);
        QCOMPARE(platform::folderEntries(at(QStringLiteral("empty"))).names, QList<QByteArray>());
    }

    // A folder that cannot be listed is reported with its path and the system's number.
    void listingFailures_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<int>("code");
        QTest::newRow("missing") << "missing" << ENOENT;
        QTest::newRow("a file") << "file" << ENOTDIR;
        QTest::newRow("no read permission") << "closed" << EACCES;
    }
    void listingFailures() {
        QFETCH(QString, rel);
        QFETCH(int, code);
        AsNobody nobody;  // file modes apply to this thread even when the tests run as root
        QVERIFY(nobody.isValid());
        const platform::FolderEntries entries = platform::folderEntries(at(rel));
        QVERIFY(!entries.opened);
        QVERIFY(entries.names.isEmpty());
        QVERIFY(entries.error);
        QCOMPARE(entries.error->path, at(rel));
        QCOMPARE(entries.error->posixCode, code);
        QVERIFY(!entries.error->description.isEmpty());
    }

    // Opening tells an empty folder from a refused one; a link to a folder is followed.
    void canListFolder_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<bool>("listable");
        QTest::newRow("folder") << "list" << true;
        QTest::newRow("empty folder") << "empty" << true;
        QTest::newRow("link to a folder") << "link-to-list" << true;
        QTest::newRow("no read permission") << "closed" << false;
        QTest::newRow("below a refused folder") << "closed/inner" << true;  // passing through is allowed
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("missing") << "missing" << false;
    }
    void canListFolder() {
        QFETCH(QString, rel);
        QFETCH(bool, listable);
        AsNobody nobody;
        QVERIFY(nobody.isValid());
        QCOMPARE(platform::canListFolder(at(rel)), listable);
    }

    // The walk hands over folders only, each before its contents and its whole subtree
    // before the next sibling; links are neither handed over nor entered, and a folder that
    // cannot be opened is handed over but not entered.
    void walkOrder() {
        QTemporaryDir walk;
        QVERIFY(walk.isValid());
        const QString w = walk.path();
        for (const char* rel : {"/a/b/deep", "/a/c", "/outside/hidden"}) QVERIFY(QDir().mkpath(w + QLatin1String(rel)));
        QVERIFY(makeFile(w + QStringLiteral("/a/file")));
        QVERIFY(QFile::link(w + QStringLiteral("/outside"), w + QStringLiteral("/a/link")));
        QStringList seen;
        const auto stopped = platform::findFolderBelow(w + QStringLiteral("/a"), 1000, [&](const QString& folder) {
            seen << folder.mid(w.size());
            return false;
        });
        QVERIFY(!stopped);
        // Siblings come in the file system's order.
        QVERIFY2(
            seen == QStringList({"/a/b", "/a/b/deep", "/a/c"}) || seen == QStringList({"/a/c", "/a/b", "/a/b/deep"}),
            qPrintable(seen.join(QLatin1Char(' '))));

        // The root itself is opened without following a link.
        seen.clear();
        platform::findFolderBelow(w + QStringLiteral("/a/link"), 1000, [&](const QString& folder) {
            seen << folder;
            return false;
        });
        QCOMPARE(seen, QStringList());
    }

    // A folder on another mount, a bind mount of a folder of the same file system
    // included, is handed over but never entered: what the mounted folder holds is not
    // below the root.
    void walkNeverEntersAMount() {
        QTemporaryDir walk;
        QVERIFY(walk.isValid());
        const QString w = walk.path();
        for (const char* rel : {"/a/mounted", "/shared/inner"}) QVERIFY(QDir().mkpath(w + QLatin1String(rel)));
        const ThreadBindMount mount(w + QStringLiteral("/shared"), w + QStringLiteral("/a/mounted"));
        if (!mount.isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount.error()));
        QVERIFY(QFileInfo::exists(w + QStringLiteral("/a/mounted/inner")));
        QStringList seen;
        const auto stopped = platform::findFolderBelow(w + QStringLiteral("/a"), 1000, [&](const QString& folder) {
            seen << folder.mid(w.size());
            return folder.endsWith(QLatin1String("/inner"));
        });
        QVERIFY(!stopped);
        QCOMPARE(seen, QStringList{"/a/mounted"});
    }

    // The bound is on entries examined (engine/cleanresult fills a folder with files to
    // show that files count); the walk ends at the folder chosen.
    void walkBoundAndStop_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("stopAt");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QString>("found");
        const QStringList all{"/1", "/1/2", "/1/2/3", "/1/2/3/4"};
        QTest::newRow("no entries") << 0 << "" << QStringList() << "";
        QTest::newRow("two entries") << 2 << "" << all.mid(0, 2) << "";
        QTest::newRow("room for all") << 100 << "" << all << "";
        QTest::newRow("stops at the chosen folder") << 100 << "/1/2" << all.mid(0, 2) << "/1/2";
        QTest::newRow("bound before the chosen folder") << 1 << "/1/2" << all.mid(0, 1) << "";
    }
    void walkBoundAndStop() {
        QFETCH(int, limit);
        QFETCH(QString, stopAt);
        QFETCH(QStringList, seen);
        QFETCH(QString, found);
        QTemporaryDir walk;
        QVERIFY(walk.isValid());
        const QString w = walk.path();
        QVERIFY(QDir().mkpath(w + QStringLiteral("/1/2/3/4")));
        QVERIFY(makeFile(w + QStringLiteral("/1/2/3/4/x")));
        QStringList got;
        const auto result = platform::findFolderBelow(w, limit, [&](const QString& folder) {
            got << folder.mid(w.size());
            return got.last() == stopAt;
        });
        QCOMPARE(got, seen);
        QCOMPARE(result.value_or(w).mid(w.size()), found);
    }

    // A chain of folders deeper than the descriptors a process may hold is walked to its
    // deepest folder: the walk holds a bounded number of them, whatever the depth.
    void walkGoesDownAChainOfAnyDepth() {
        QTemporaryDir walk;
        QVERIFY(walk.isValid());
        const auto leftovers = qScopeGuard([&] { removeFolderChain(walk.path(), "d"); });
        const int depth = 400;
        QVERIFY(makeFolderChain(walk.path(), depth, "d", {}));
        QString deepest = walk.path();
        for (int i = 0; i < depth; ++i) deepest += QStringLiteral("/d");
        int handed = 0;
        std::optional<QString> found;
        {
            LowerOpenFileLimit limit(256);
            QVERIFY(limit.isValid());
            found = platform::findFolderBelow(walk.path(), 1000, [&](const QString& folder) {
                ++handed;
                return folder == deepest;
            });
        }
        QCOMPARE(handed, depth);
        QCOMPARE(found.value_or(QString()), deepest);
    }

    void walkPassesOverUnreadableFolders() {
        AsNobody nobody;
        QVERIFY(nobody.isValid());
        QStringList got;
        platform::findFolderBelow(root, 1000, [&](const QString& folder) {
            got << folder.mid(root.size());
            return false;
        });
        got.sort();
        QCOMPARE(got, QStringList({"/closed", "/empty", "/list", "/list/sub"}));
    }
};

QTEST_GUILESS_MAIN(FoldersTest)
#include "tst_folders.moc"
