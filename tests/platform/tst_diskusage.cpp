/*
 * Tests the disk usage walker by comparing its figures with those of du, and its lists of blocking
 * folders with what find prints. Helpers build small trees of known shapes in temporary folders:
 * hard links, symbolic links, sparse files, closed folders and mounts. Each tree is measured
 * through a request that names a root and, where wanted, its children or paths inside it. Further
 * tests run the walker on several threads, on several roots together and with a stop request, and
 * check that the results and the order of its callbacks hold.
 */
#include "fixtures/AsNobody.h"
#include "fixtures/FolderChain.h"
#include "fixtures/ThreadMounts.h"
#include "platform/files/DiskUsage.h"
#include "platform/tasks/Tasks.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <mutex>

using namespace vantrel;
using platform::DiskUsage;
using platform::UsageRequest;

namespace {

// What `du -sk -x` prints for the path: its size and whether it exited cleanly. Run as
// the user "nobody" when asked, so that file modes apply although the tests run as root.
DiskUsage du(const QString& path, bool asNobody = false) {
    QProcess p;
    QStringList args = {QStringLiteral("-sk"), QStringLiteral("-x"), path};
    QString tool = QStringLiteral("du");
    // Only root can change user, so without root du runs as the current user. With it, setpriv
    // takes the whole du command as its own last arguments.
    if (asNobody && ::geteuid() == 0) {
        args = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                           QStringLiteral("--clear-groups"), QStringLiteral("du")} +
               args;
        tool = QStringLiteral("setpriv");
    }
    p.start(tool, args);
    if (!p.waitForFinished(60000)) return {};
    const QByteArray out = p.readAllStandardOutput();
    // The line is the size in KB, a tab and the path, so the piece before the first tab is the
    // number.
    const QList<QByteArray> pieces = out.split('\t');
    bool ok = false;
    const qint64 kb = pieces.value(0).trimmed().toLongLong(&ok);
    // For a missing path du prints no number, which gives 0 and incomplete. For a folder it cannot
    // enter it prints what it could count and exits with an error, which gives that figure and
    // incomplete.
    if (!ok) return {0, false};
    return {kb, p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0};
}

bool write(const QString& path, qint64 bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(QByteArray(static_cast<int>(bytes), 'v')) == bytes;
}

// Writes 8 KB and then stretches the file, so its length is far above the blocks it takes. A
// walker that added up lengths would be wrong by almost the whole of `length`.
bool sparse(const QString& path, qint64 length) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(QByteArray(8192, 's')) != 8192) return false;
    return f.resize(length);
}

// Calls link() directly, because QFile::link makes symbolic links.
bool hardLink(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The fixture's shapes, each added to a fresh folder `r`.
enum class Shape { plain, linksInside, linksAcross, symlinks, sparseFile, unreadable, mountInside, emptyFolder };

// Lays out the same small tree for each shape and then adds what the shape needs. The && chains
// stop at the first failure, which becomes the result. `undo` is set only if something was
// mounted, and the caller must run it before the tree is deleted.
bool build(Shape shape, const QString& r, std::function<void()>& undo) {
    bool ok = write(r + "/a/one.bin", 10 * 1024) && write(r + "/a/deep/er/two.bin", 3000) &&
              write(r + "/b/three.bin", 70 * 1024) && write(r + "/top.txt", 1) && QDir().mkpath(r + "/c/empty");
    switch (shape) {
    case Shape::plain:
    case Shape::emptyFolder: break;
    // Both names of the file lie below /a, so its 200 KB count once for /a and once for the root.
    case Shape::linksInside:
        ok = ok && write(r + "/a/big.bin", 200 * 1024) && hardLink(r + "/a/big.bin", r + "/a/deep/big-again.bin");
        break;
    // The three names lie below three children of the root. Each child measured on its own
    // includes the 200 KB, while the root includes them once.
    case Shape::linksAcross:
        ok = ok && write(r + "/a/big.bin", 200 * 1024) && hardLink(r + "/a/big.bin", r + "/b/big-again.bin") &&
             hardLink(r + "/a/big.bin", r + "/c/big-third.bin");
        break;
    // The 500 KB file outside the root must not be counted through its link. The last link has a
    // 300-character target, which on file systems such as ext4 no longer fits in the inode and
    // takes a block of its own.
    case Shape::symlinks:
        ok = ok && write(r + "/../outside.bin", 500 * 1024) && QFile::link(r + "/../outside.bin", r + "/a/to-file") &&
             QFile::link(r + "/b", r + "/c/to-folder") &&
             QFile::link(QString(300, QLatin1Char('n')), r + "/c/long-link");
        break;
    // 512 MB long, with 8 KB of data.
    case Shape::sparseFile: ok = ok && sparse(r + "/b/sparse.img", 512LL * 1024 * 1024); break;
    // Two ways of being closed to other users: mode 0700 hides even the names in a folder, while
    // 0744 lets them be listed but not examined.
    case Shape::unreadable:
        ok = ok && write(r + "/b/closed/inside.bin", 90 * 1024) && write(r + "/b/closed/more/x.bin", 9000) &&
             ::chmod(QFile::encodeName(r + "/b/closed").constData(), 0700) == 0 &&
             write(r + "/a/nosearch/y.bin", 5000) &&
             ::chmod(QFile::encodeName(r + "/a/nosearch").constData(), 0744) == 0;
        break;
    case Shape::mountInside: {
        ok = ok && QDir().mkpath(r + "/b/mnt");
        const QByteArray m = QFile::encodeName(r + "/b/mnt");
        ok = ok && ::mount("vantrel-test", m.constData(), "tmpfs", 0, "size=4m") == 0;
        // Set before the file is written into the mount, so a failure there still gets unmounted.
        // The path is captured by value because the lambda outlives this function.
        if (ok) undo = [m] { ::umount2(m.constData(), MNT_DETACH); };
        ok = ok && write(r + "/b/mnt/hidden.bin", 1024 * 1024);
        break;
    }
    }
    return ok;
}

}  // namespace

// Lets the enum travel through the QVariant behind Qt Test's data columns; it has to come before
// the first use of Shape in one.
Q_DECLARE_METATYPE(Shape)

class DiskUsageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The root, and every child measured on its own in the same walk, against du run on
    // each of them.
    void matchesDu_data() {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<bool>("asNobody");
        QTest::newRow("files and folders") << Shape::plain << false;
        QTest::newRow("hard links inside one child") << Shape::linksInside << false;
        QTest::newRow("hard links across children") << Shape::linksAcross << false;
        QTest::newRow("symbolic links") << Shape::symlinks << false;
        QTest::newRow("sparse file") << Shape::sparseFile << false;
        // Measured as another user, because root would enter the closed folders and find nothing
        // missing.
        QTest::newRow("unreadable folders") << Shape::unreadable << true;
        QTest::newRow("a mount inside") << Shape::mountInside << false;
    }
    void matchesDu() {
        QFETCH(Shape, shape);
        QFETCH(bool, asNobody);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // QTemporaryDir creates its folder for its owner alone. The user nobody must be able to
        // list and pass through it to reach the tree.
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                      QFile::ExeOther));
        const QString r = tmp.path() + "/root";
        std::function<void()> undo;
        // Declared after `tmp`, so it unmounts before the temporary folder is deleted.
        const auto cleanup = qScopeGuard([&] {
            if (undo) undo();
        });
        QVERIFY(build(shape, r, undo));

        QStringList paths = {r};
        for (const QString& name :
             QDir(r).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            paths << r + "/" + name;

        UsageRequest request;
        request.root.path = QFile::encodeName(r);
        request.eachChild = true;
        // Atomic because the walk may use several threads. The total must equal the number of
        // parts in the result, so no part goes unreported or is reported twice.
        std::atomic<int> reported{0};
        request.partDone = [&](const platform::MeasuredUsage&) { ++reported; };
        platform::UsageResult walked;
        {
            // The file-system user is per thread: walk on this thread alone.
            std::optional<AsNobody> nobody;
            // The switch of user ends with this block, so that du() below still finds itself
            // running as root and can make its own switch.
            if (asNobody) {
                nobody.emplace();
                QVERIFY(nobody->isValid());
                request.maxThreads = 1;
            }
            walked = platform::measureUsage(request);
        }
        QCOMPARE(reported.load(), int(walked.parts.size()));
        QHash<QString, DiskUsage> got{{r, walked.root.usage}};
        for (const platform::MeasuredUsage& m : walked.parts) {
            // No path may be measured twice in one walk, nor may the root turn up among its own
            // parts.
            QVERIFY2(!got.contains(QFile::decodeName(m.path)), m.path.constData());
            got.insert(QFile::decodeName(m.path), m.usage);
        }
        for (const QString& p : paths) {
            const DiskUsage expected = du(p, asNobody);
            QVERIFY2(got.contains(p), qPrintable(p));
            const DiskUsage actual = got.value(p);
            QVERIFY2(actual.kb == expected.kb && actual.complete == expected.complete,
                     qPrintable(QStringLiteral("%1: walker %2 KB %3, du %4 KB %5")
                                    .arg(p)
                                    .arg(actual.kb)
                                    .arg(actual.complete ? "complete" : "incomplete")
                                    .arg(expected.kb)
                                    .arg(expected.complete ? "complete" : "incomplete")));
            // The same path measured alone gives the same figure.
            std::optional<AsNobody> nobody;
            // Comes after du() in the loop and ends with each round, so the next du() starts from
            // the original user again.
            if (asNobody) nobody.emplace();
            UsageRequest alone;
            alone.root.path = QFile::encodeName(p);
            alone.maxThreads = asNobody ? 1 : 0;
            const DiskUsage single = platform::measureUsage(alone).root.usage;
            QCOMPARE(single.kb, expected.kb);
            QCOMPARE(single.complete, expected.complete);
        }
        // Counting file data alone, /a has about 213 KB and /b 270 KB, 483 together; the root has
        // about 283, because the 200 KB file is shared.
        if (shape == Shape::linksAcross) QVERIFY(got.value(r).kb < got.value(r + "/a").kb + got.value(r + "/b").kb);
        if (shape == Shape::unreadable) QVERIFY(!got.value(r).complete);
        // The file inside the mount is 1024 KB and three.bin 70 KB, so the figure stays below 1024
        // only if the mount was left out.
        if (shape == Shape::mountInside) QVERIFY(got.value(r + "/b").kb < 1024);
    }

    // A chain of folders whose deepest paths are longer than the system takes in one call
    // is measured whole, as du measures it.
    void deepChainMatchesDu() {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString r = tmp.path() + QStringLiteral("/deep");
        QVERIFY(QDir().mkpath(r));
        // Set up before the chain is built, so a chain that was only partly made is removed too,
        // and ahead of the temporary folder itself.
        const auto leftovers = qScopeGuard([&] { removeFolderChain(r, "dd"); });
        // At three bytes per "dd/" the chain adds about 2000 × 3 = 6000 bytes to the path, more
        // than the 4096 that Linux accepts in one call.
        QVERIFY(makeFolderChain(r, 2000, "dd", "leaf", 50'000));
        const DiskUsage expected = du(r);
        QVERIFY(expected.complete);
        // 2000 folders of at least one 4 KB block each make 8000 KB. A smaller figure would mean
        // that du itself did not reach the bottom.
        QVERIFY(expected.kb >= 2000 * 4);
        for (const int threads : {1, 0}) {
            UsageRequest request;
            request.root.path = QFile::encodeName(r);
            request.maxThreads = threads;
            const DiskUsage walked = platform::measureUsage(request).root.usage;
            QCOMPARE(walked.kb, expected.kb);
            QVERIFY(walked.complete);
        }
    }

    // A bind mount of a folder of the same file system, which du -x enters, is neither
    // entered nor counted: the tree measures as it does without the mount point, whole.
    // Walked on the calling thread, the only one that sees the mount.
    void bindMountNeitherEnteredNorCounted() {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString r = tmp.path() + QStringLiteral("/root");
        const QString source = tmp.path() + QStringLiteral("/documents");
        QVERIFY(write(r + QStringLiteral("/a/one.bin"), 100 * 1024) && write(source + QStringLiteral("/big.bin"), 2 * 1024 * 1024));
        // One request serves both walks, so the mount is the only difference between them. The
        // first runs before the mount exists; the second may add neither the 2 MB behind it nor
        // the mount point.
        UsageRequest request;
        request.root.path = QFile::encodeName(r);
        request.maxThreads = 1;
        const DiskUsage without = platform::measureUsage(request).root.usage;
        QVERIFY(without.complete);

        const ThreadBindMount mount(source, r + QStringLiteral("/a/mounted"));
        // Mounting needs rights that not every machine grants, so the test is skipped there and
        // does not fail.
        if (!mount.isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount.error()));
        // Proves that the mount is in place. Without it, equal figures would show nothing.
        QVERIFY(QFile::exists(r + QStringLiteral("/a/mounted/big.bin")));
        const DiskUsage with = platform::measureUsage(request).root.usage;
        QCOMPARE(with.kb, without.kb);
        QVERIFY(with.complete);
    }

    // Paths that cannot be walked into: a missing path, a file, a link, an empty folder.
    void singleEntries_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << "nothing here" << false;
        QTest::newRow("a file") << "root/b/three.bin" << true;
        QTest::newRow("a link to a folder") << "root/c/to-folder" << true;
        QTest::newRow("an empty folder") << "root/c/empty" << true;
    }
    void singleEntries() {
        QFETCH(QString, rel);
        QFETCH(bool, exists);
        QTemporaryDir tmp;
        std::function<void()> undo;
        QVERIFY(build(Shape::symlinks, tmp.path() + "/root", undo));
        const QString p = tmp.path() + "/" + rel;
        const DiskUsage walked = platform::diskUsage(QFile::encodeName(p));
        const DiskUsage expected = du(p);
        // The link to a folder is measured as the link itself and not as the folder it leads to.
        // For the missing path both sides give 0 and incomplete, which is why `complete` can be
        // compared with `exists` below.
        QCOMPARE(walked.kb, expected.kb);
        QCOMPARE(walked.complete, expected.complete);
        QCOMPARE(walked.complete, exists);
    }

    // Paths inside the root are measured as if alone; one reached only through a link is
    // left to the caller.
    void insidePaths() {
        QTemporaryDir tmp;
        std::function<void()> undo;
        const QString r = tmp.path() + "/root";
        QVERIFY(build(Shape::linksInside, r, undo));
        QVERIFY(QFile::link(r + "/a", r + "/c/via-link"));
        UsageRequest request;
        request.root.path = QFile::encodeName(r);
        // The first three paths lie within one another and each gets a part of its own. The path
        // through the link and the missing one must not appear among the parts at all.
        for (const char* rel : {"/a", "/a/deep", "/a/deep/er/two.bin", "/c/via-link/deep", "/nothing"})
            request.inside << platform::UsageTarget{QFile::encodeName(r + rel), false};
        const platform::UsageResult walked = platform::measureUsage(request);
        QCOMPARE(walked.root.usage.kb, du(r).kb);
        QHash<QString, DiskUsage> got;
        for (const platform::MeasuredUsage& m : walked.parts) got.insert(QFile::decodeName(m.path), m.usage);
        QCOMPARE(QSet<QString>(got.keyBegin(), got.keyEnd()),
                 QSet<QString>({r + "/a", r + "/a/deep", r + "/a/deep/er/two.bin"}));
        for (auto it = got.cbegin(); it != got.cend(); ++it) {
            // /a/deep holds the second name of a file whose first name is in /a. Each part counts
            // the file in full, although the walk meets both names.
            QCOMPARE(it->kb, du(it.key()).kb);
            QVERIFY(it->complete);
        }
    }

    // Other users' folders and the first read-only folder of the user's own, as find
    // prints them, the root itself included.
    void blockersAsFindPrintsThem_data() {
        QTest::addColumn<QString>("root");
        QTest::newRow("below the root") << "root";
        QTest::newRow("the root is another user's") << "root/b/other";
        QTest::newRow("the root is read-only") << "root/c";
    }
    void blockersAsFindPrintsThem() {
        QFETCH(QString, root);
        QTemporaryDir tmp;
        std::function<void()> undo;
        const QString r = tmp.path() + "/root";
        QVERIFY(build(Shape::plain, r, undo));
        for (const char* rel : {"/b/other", "/a/deep/theirs", "/a/deep/theirs/inner"}) {
            QVERIFY(write(r + rel + "/f.bin", 20 * 1024));
        }
        // Giving a folder to another user takes root, so this test needs to run as root.
        for (const char* rel : {"/b/other", "/a/deep/theirs", "/a/deep/theirs/inner"})
            QCOMPARE(::chown(QFile::encodeName(r + rel).constData(), 65534, 65534), 0);
        // The last of these folders is read-only and belongs to another user. It lies below a
        // foreign folder, where the search stops, so it must be listed under neither heading.
        for (const char* rel : {"/c", "/a/deep/er", "/a/deep/theirs/inner"})
            QCOMPARE(::chmod(QFile::encodeName(r + rel).constData(), 0555), 0);
        const auto restore = qScopeGuard([&] {
            for (const char* rel : {"/c", "/a/deep/er", "/a/deep/theirs/inner"})
                ::chmod(QFile::encodeName(r + rel).constData(), 0755);
        });
        const QString path = tmp.path() + "/" + root;

        QProcess find;
        // A folder of another user is printed and not entered. Any other folder is printed if its
        // owner may not write to it, and the search goes on below it. Zero bytes separate the
        // names, so a line break in one does no harm.
        find.start("find", {path, "-type", "d", "(", "!", "-user", QString::number(::getuid()), "-print0", "-prune",
                            ")", "-o", "-type", "d", "!", "-perm", "-u+w", "-print0"});
        QVERIFY(find.waitForFinished());
        QList<QByteArray> foreign;
        std::optional<QByteArray> readOnly;
        for (const QByteArray& line : find.readAllStandardOutput().split('\0')) {
            if (line.isEmpty()) continue;
            struct stat st {};
            QCOMPARE(::lstat(line.constData(), &st), 0);
            // Both branches of the search print into one stream, so the owner is looked up again
            // to tell them apart. Of the user's own read-only folders only the first is kept.
            if (st.st_uid == ::getuid()) {
                if (!readOnly) readOnly = line;
            } else {
                foreign << line;
            }
        }

        UsageRequest request;
        request.root = {QFile::encodeName(path), true};
        const platform::UsageResult walked = platform::measureUsage(request);
        // Compared as lists, so the walker must report the folders in the order in which find came
        // to them, not just the same set.
        QCOMPARE(walked.root.blockers.foreign, foreign);
        QCOMPARE(walked.root.blockers.readOnly, readOnly);
        QCOMPARE(walked.root.blockers.foreignUsage.size(), foreign.size());
        for (qsizetype i = 0; i < foreign.size(); ++i)
            QCOMPARE(walked.root.blockers.foreignUsage[i].kb, du(QFile::decodeName(foreign[i])).kb);
    }

    // A tree large enough for several threads gives du's figure: walked by its caller alone,
    // with helpers borrowed from a task pool, and once that pool has shut down (the caller
    // then walks alone, without waiting for helpers that never start).
    void largeTreeOnSeveralThreads_data() {
        QTest::addColumn<QString>("threads");
        QTest::newRow("caller alone") << "none";
        QTest::newRow("pool") << "pool";
        QTest::newRow("pool shut down") << "shut";
    }
    void largeTreeOnSeveralThreads() {
        QFETCH(QString, threads);
        platform::TaskPool pool;
        // The pool is shut down before the scope is set up, so the walk is offered a pool whose
        // helpers can no longer start.
        if (threads == "shut") QVERIFY(pool.shutdown(std::chrono::seconds(60)));
        // Declared after the pool, so the scope ends before the pool is destroyed.
        std::optional<platform::TaskPool::ThreadScope> scope;
        if (threads != "none") scope.emplace(pool);
        QTemporaryDir tmp;
        const QString r = tmp.path() + "/wide";
        // 60 folders with three sub-folders each and 900 files in all, whose sizes run from 100 to
        // 100 + 700 × 14 = 9900 bytes.
        for (int d = 0; d < 60; ++d)
            for (int f = 0; f < 15; ++f)
                QVERIFY(write(QStringLiteral("%1/d%2/s%3/f%4").arg(r).arg(d).arg(f % 3).arg(f), 100 + 700 * f));
        // Joins the first folders to the last one, so the two names may be met by different
        // threads, and the file must still count once.
        QVERIFY(hardLink(r + "/d1/s0/f0", r + "/d59/s2/linked"));
        // One folder of more entries than one thread examines at a time, with links
        // between its entries and sub-folders among them.
        for (int f = 0; f < 2500; ++f)
            QVERIFY(write(QStringLiteral("%1/flat/f%2").arg(r).arg(f), f % 9 == 0 ? 5000 : 10));
        // Links files 0, 500, 1000, 1500 and 2000, which makes the five extra names in the count
        // of parts below.
        for (int f = 0; f < 2500; f += 500)
            QVERIFY(
                hardLink(QStringLiteral("%1/flat/f%2").arg(r).arg(f), QStringLiteral("%1/flat/again%2").arg(r).arg(f)));
        for (int d = 0; d < 40; ++d) QVERIFY(write(QStringLiteral("%1/flat/sub%2/x").arg(r).arg(d), 4096));
        const DiskUsage walked = platform::diskUsage(QFile::encodeName(r));
        QCOMPARE(walked.kb, du(r).kb);
        QVERIFY(walked.complete);
        UsageRequest children;
        children.root.path = QFile::encodeName(r + "/flat");
        children.eachChild = true;
        const platform::UsageResult each = platform::measureUsage(children);
        QCOMPARE(each.root.usage.kb, du(r + "/flat").kb);
        // 2500 files, 5 links and 40 sub-folders give 2545 parts; the two names of a linked file
        // are two parts.
        QCOMPARE(each.parts.size(), qsizetype(2500 + 5 + 40));
        // du is run for three of the parts only, since each run starts a process: two names of one
        // file, and a folder.
        for (const platform::MeasuredUsage& m : each.parts)
            if (m.path.endsWith("/f500") || m.path.endsWith("/again500") || m.path.endsWith("/sub7"))
                QCOMPARE(m.usage.kb, du(QFile::decodeName(m.path)).kb);
    }

    // Walks run together give each request what it gives alone: the root, the inside paths
    // and the blockers, a root that is a file or missing included. Each walk's completion
    // is announced once, after every one of its parts, with the result that is returned.
    void severalWalksTogether() {
        QTemporaryDir tmp;
        std::function<void()> undoNone;
        QList<UsageRequest> requests;
        // `inside` holds paths relative to the root. The blockers flag applies to the root and to
        // each of these paths alike.
        const auto add = [&](const QString& root, bool blockers, const QStringList& inside) {
            UsageRequest request;
            request.root = {QFile::encodeName(root), blockers};
            for (const QString& rel : inside)
                request.inside << platform::UsageTarget{QFile::encodeName(root + rel), blockers};
            requests << request;
        };
        QVERIFY(build(Shape::linksAcross, tmp.path() + "/across", undoNone));
        add(tmp.path() + "/across", false, {"/a", "/b/big-again.bin", "/c"});
        // Blockers found in a shared walk: a read-only folder of the user's own, and, as
        // root, another user's folder.
        const QString closed = tmp.path() + "/closed";
        QVERIFY(build(Shape::unreadable, closed, undoNone));
        QVERIFY(QDir().mkpath(closed + "/a/kept"));
        QCOMPARE(::chmod(QFile::encodeName(closed + "/a/kept").constData(), 0555), 0);
        // Only root can give a folder away, so the case of the foreign folder is left out for
        // other users; the read-only folder is checked either way.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            QVERIFY(write(closed + "/b/theirs/x.bin", 6000));
            QCOMPARE(::chown(QFile::encodeName(closed + "/b/theirs").constData(), 65534, 65534), 0);
        }
        add(closed, true, {"/b", "/a/nosearch"});
        for (int d = 0; d < 40; ++d)
            for (int f = 0; f < 30; ++f)
                QVERIFY(write(QStringLiteral("%1/wide/d%2/f%3").arg(tmp.path()).arg(d).arg(f), 100 + 300 * f));
        add(tmp.path() + "/wide", false, {"/d3", "/d39/f29"});
        QVERIFY(write(tmp.path() + "/file.bin", 9000));
        add(tmp.path() + "/file.bin", false, {});
        add(tmp.path() + "/missing", false, {});

        // The callbacks may come from several threads at once, so this lock guards all the records
        // below.
        std::mutex lock;
        QHash<qsizetype, int> announced;
        // Starts as true and is cleared in two cases: a part arrives after its walk was announced,
        // or the announcement comes when fewer or more parts were seen than the result holds.
        QList<bool> partsBeforeEnd(requests.size(), true);
        QList<QSet<QByteArray>> partsSeen(requests.size());
        QList<platform::UsageResult> announcedResults(requests.size());
        // The index is captured by value, because the callbacks run after the loop variable has
        // gone.
        for (qsizetype i = 0; i < requests.size(); ++i)
            requests[i].partDone = [&, i](const platform::MeasuredUsage& m) {
                std::lock_guard guard(lock);
                partsSeen[i].insert(m.path);
                if (announced.contains(i)) partsBeforeEnd[i] = false;
            };
        const QList<platform::UsageResult> together =
            platform::measureUsageTogether(requests, {}, [&](qsizetype i, const platform::UsageResult& r) {
                std::lock_guard guard(lock);
                // Counted instead of merely noted, so a walk announced twice shows up as 2 in the
                // check for 1.
                ++announced[i];
                announcedResults[i] = r;
                if (partsSeen[i].size() != r.parts.size()) partsBeforeEnd[i] = false;
            });
        QCOMPARE(together.size(), requests.size());
        for (qsizetype i = 0; i < requests.size(); ++i) {
            const QByteArray root = requests[i].root.path;
            QCOMPARE(announced.value(i), 1);
            QVERIFY2(partsBeforeEnd[i], root.constData());
            // A copy without the callback, so that measuring it again does not add to the records
            // of the shared walk.
            UsageRequest alone = requests[i];
            alone.partDone = {};
            const platform::UsageResult expected = platform::measureUsageDirect(alone);
            // The returned and the announced result are held to the same figures.
            for (const platform::UsageResult* got : {&together.at(i), &std::as_const(announcedResults).at(i)}) {
                QCOMPARE(got->root.path, root);
                QCOMPARE(got->root.usage.kb, expected.root.usage.kb);
                QCOMPARE(got->root.usage.complete, expected.root.usage.complete);
                QCOMPARE(got->root.isDirectory, expected.root.isDirectory);
                QCOMPARE(got->root.blockers.foreign, expected.root.blockers.foreign);
                QCOMPARE(got->root.blockers.readOnly, expected.root.blockers.readOnly);
                // Looked up by path, since parts may finish in a different order when walks share
                // threads.
                QHash<QByteArray, platform::MeasuredUsage> parts;
                for (const platform::MeasuredUsage& m : got->parts) parts.insert(m.path, m);
                QCOMPARE(parts.size(), expected.parts.size());
                for (const platform::MeasuredUsage& m : expected.parts) {
                    QVERIFY2(parts.contains(m.path), m.path.constData());
                    QCOMPARE(parts[m.path].usage.kb, m.usage.kb);
                    QCOMPARE(parts[m.path].usage.complete, m.usage.complete);
                    QCOMPARE(parts[m.path].blockers.readOnly, m.blockers.readOnly);
                    QCOMPARE(parts[m.path].blockers.foreign, m.blockers.foreign);
                }
            }
        }
        // The figures themselves are du's.
        QCOMPARE(together[0].root.usage.kb, du(tmp.path() + "/across").kb);
        // The indexes follow the order of the add() calls: 0 across, 1 closed, 2 wide, 3 file.bin,
        // 4 missing.
        QCOMPARE(together[2].root.usage.kb, du(tmp.path() + "/wide").kb);
        QCOMPARE(together[3].root.usage.kb, du(tmp.path() + "/file.bin").kb);
        QVERIFY(!together[4].root.usage.complete);
        QCOMPARE(together[1].root.blockers.readOnly, std::optional(QFile::encodeName(closed + "/a/kept")));
        if (asRoot) {
            QCOMPARE(together[1].root.blockers.foreign, QList<QByteArray>{QFile::encodeName(closed + "/b/theirs")});
            QCOMPARE(together[1].root.blockers.foreignUsage.constFirst().kb, du(closed + "/b/theirs").kb);
        }
    }

    // A stop, before or during the walk, gives an incomplete measurement without size, and
    // leaves no thread of the walk behind.
    void stopped_data() {
        QTest::addColumn<bool>("before");
        QTest::newRow("before the walk") << true;
        QTest::newRow("during the walk") << false;
    }
    void stopped() {
        QFETCH(bool, before);
        QTemporaryDir tmp;
        const QString r = tmp.path() + "/wide";
        for (int d = 0; d < 200; ++d) QVERIFY(write(QStringLiteral("%1/d%2/x/f").arg(r).arg(d), 10));
        // On Linux /proc/self/task holds one folder for each thread of the process, so its size is
        // the number of threads now running.
        const auto threads = [] {
            return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        };
        const qsizetype threadsBefore = threads();
        std::stop_source stop;
        if (before) stop.request_stop();
        UsageRequest request;
        request.root.path = QFile::encodeName(r);
        request.eachChild = true;
        std::atomic<int> reported{0};
        request.partDone = [&](const platform::MeasuredUsage&) {
            // Exactly one call sees the counter reach 5, so the stop is requested once, with most
            // of the 200 children still to be measured.
            if (++reported == 5) stop.request_stop();
        };
        const platform::UsageResult walked = platform::measureUsage(request, stop.get_token());
        // A stopped walk reports 0 and drops its parts, including those already passed to
        // partDone, so a partial sum cannot be taken for a real size.
        QCOMPARE(walked.root.usage.kb, qint64(0));
        QVERIFY(!walked.root.usage.complete);
        QVERIFY(walked.parts.isEmpty());
        // Each thread may still finish the part it is working on when the stop comes: with 8 cores
        // at most 5 + 8 = 13 reports.
        QVERIFY(reported.load() <= 5 + QThread::idealThreadCount());
        // Compared right after the call with no waiting, so the walk must have ended its helper
        // threads before it returned.
        QCOMPARE(threads(), threadsBefore);
    }
};

QTEST_GUILESS_MAIN(DiskUsageTest)
#include "tst_diskusage.moc"
