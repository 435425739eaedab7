#include "fixtures/AsNobody.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FolderChain.h"
#include "fixtures/ThreadMounts.h"
#include "platform/files/TreeCompare.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <QElapsedTimer>
#include <atomic>
#include <functional>
#include <thread>

using namespace vantrel;

namespace {

using Change = std::function<void(const QString& copy)>;

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A tree with every kind the comparison meets: hidden entries, nested folders, an empty
// folder, a link, a broken link and a file of several chunks.
void fill(const QString& root) {
    QDir().mkpath(root + QStringLiteral("/empty"));
    write(root + QStringLiteral("/a.txt"), "alpha");
    write(root + QStringLiteral("/.hidden/.inner"), "beta");
    write(root + QStringLiteral("/deep/er/big.bin"), QByteArray(700 * 1024, 'v'));
    QFile::link(QStringLiteral("deep/er/big.bin"), root + QStringLiteral("/link"));
    QFile::link(QStringLiteral("nowhere"), root + QStringLiteral("/broken"));
}

bool copyTree(const QString& from, const QString& to) {
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), QStringLiteral("-T"), from, to}) == 0;
}

}  // namespace

Q_DECLARE_METATYPE(Change)

class TreeCompareTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A copy matches until anything the comparison covers differs; modes and dates are
    // not compared.
    void comparesEntryByEntry_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("matches");
        QTest::newRow("exact copy") << Change([](const QString&) {}) << true;
        QTest::newRow("other modes and dates") << Change([](const QString& c) {
            QFile::setPermissions(c + "/a.txt", QFileDevice::ReadOwner);
            QFile f(c + "/deep/er/big.bin");
            f.open(QIODevice::ReadOnly);
            f.setFileTime(QDateTime::fromSecsSinceEpoch(1000), QFileDevice::FileModificationTime);
        }) << true;
        QTest::newRow("same size, last chunk differs") << Change([](const QString& c) {
            QFile f(c + "/deep/er/big.bin");
            f.open(QIODevice::ReadWrite);
            f.seek(700 * 1024 - 1);
            f.write("w");
        }) << false;
        QTest::newRow("longer file") << Change([](const QString& c) { write(c + "/a.txt", "alphabet"); }) << false;
        QTest::newRow("extra hidden file") << Change([](const QString& c) { write(c + "/.extra", ""); }) << false;
        QTest::newRow("missing empty folder")
            << Change([](const QString& c) { QDir(c + "/empty").removeRecursively(); }) << false;
        QTest::newRow("link with another text") << Change([](const QString& c) {
            QFile::remove(c + "/link");
            QFile::link(c + "/deep/er/big.bin", c + "/link");  // same file, absolute text
        }) << false;
        QTest::newRow("broken link with another text") << Change([](const QString& c) {
            QFile::remove(c + "/broken");
            QFile::link(QStringLiteral("elsewhere"), c + "/broken");
        }) << false;
        QTest::newRow("file where a link was") << Change([](const QString& c) {
            QFile::remove(c + "/link");
            QFile::copy(c + "/deep/er/big.bin", c + "/link");
        }) << false;
        QTest::newRow("folder where a file was") << Change([](const QString& c) {
            QFile::remove(c + "/a.txt");
            QDir().mkdir(c + "/a.txt");
        }) << false;
        QTest::newRow("a pipe on both sides") << Change([](const QString&) {}) << false;
    }
    void comparesEntryByEntry() {
        QFETCH(Change, change);
        QFETCH(bool, matches);
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        fill(a);
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("a pipe")))
            QCOMPARE(::mkfifo(QFile::encodeName(a + QStringLiteral("/pipe")).constData(), 0644), 0);
        QVERIFY(copyTree(a, b));
        change(b);
        const auto result = platform::compareTrees(a, b);
        QVERIFY(!result.error);
        QCOMPARE(result.matches, matches);
        QCOMPARE(platform::compareTrees(b, a).matches, matches);
    }

    void emptyFoldersMatch() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkdir(dir.path() + QStringLiteral("/a")) && QDir().mkdir(dir.path() + QStringLiteral("/b")));
        QVERIFY(platform::compareTrees(dir.path() + QStringLiteral("/a"), dir.path() + QStringLiteral("/b")).matches);
    }

    // What cannot be listed or read is an error, never a match nor a difference: a
    // missing copy (a drive not mounted), a top that is a link, and, for another user
    // than root, an unreadable folder or file.
    void unreadableIsAnError_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("missing copy") << "missing";
        QTest::newRow("copy top is a link") << "top link";
        QTest::newRow("unreadable folder") << "folder";
        QTest::newRow("unreadable file") << "file";
    }
    void unreadableIsAnError() {
        QFETCH(QString, what);
        EnvScope env;  // a fixture below /tmp, reachable by another user
        QCOMPARE(::chmod(QFile::encodeName(env.root()).constData(), 0755), 0);
        const QString a = env.root() + QStringLiteral("/a"), b = env.root() + QStringLiteral("/b");
        fill(a);
        QVERIFY(copyTree(a, b));
        QString compared = b;
        QString unreadable;
        if (what == "missing") {
            compared = env.root() + QStringLiteral("/gone");
            unreadable = compared;
        } else if (what == "top link") {
            compared = env.root() + QStringLiteral("/b-link");
            QVERIFY(QFile::link(b, compared));
            unreadable = compared;
        } else if (what == "folder") {
            unreadable = b + QStringLiteral("/deep/er");
            QVERIFY(QFile::setPermissions(unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
        } else if (what == "file") {
            unreadable = b + QStringLiteral("/a.txt");
            QVERIFY(QFile::setPermissions(unreadable, QFileDevice::ReadOwner));
        }
        platform::TreeComparison result;
        {
            AsNobody nobody;
            QVERIFY(nobody.isValid());
            result = platform::compareTrees(a, compared);
        }
        QVERIFY(!result.matches);
        QVERIFY(result.error);
        QVERIFY2(result.error->path == unreadable,
                 qPrintable(result.error->path + QStringLiteral(": ") + result.error->description));
    }

    // A mount inside either tree (a bind mount of a folder of the same file system
    // included) is not compared through: an error that names the mount point, never a
    // match, so that no relocation takes another folder's files for the folder's own.
    void mountInsideIsAnError_data() {
        QTest::addColumn<QString>("mountedIn");  // "a" or "b": the tree that holds the mount
        QTest::newRow("in the first tree") << "a";
        QTest::newRow("in the second tree") << "b";
    }
    void mountInsideIsAnError() {
        QFETCH(QString, mountedIn);
        EnvScope env;
        const QString a = env.root() + QStringLiteral("/a"), b = env.root() + QStringLiteral("/b");
        const QString shared = env.root() + QStringLiteral("/shared");
        const QString mounted = env.root() + QLatin1Char('/') + mountedIn, plain = mountedIn == QLatin1String("a") ? b : a;
        fill(a);
        QVERIFY(QDir().mkpath(a + QStringLiteral("/mounted")));
        QVERIFY(copyTree(a, b));
        write(shared + QStringLiteral("/report.txt"), "report");
        write(plain + QStringLiteral("/mounted/report.txt"), "report");
        const ThreadBindMount mount(shared, mounted + QStringLiteral("/mounted"));
        if (!mount.isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount.error()));
        const platform::TreeComparison result = platform::compareTrees(a, b);
        QVERIFY(!result.matches);
        QVERIFY(result.error);
        QCOMPARE(result.error->path, mounted + QStringLiteral("/mounted"));
        QCOMPARE(result.error->posixCode, EXDEV);
    }

    // A file swapped for a named pipe between its examination and its opening (another
    // thread exchanges the two names as fast as it can) never stops the comparison: each
    // round ends, whatever it met. Should one stay blocked, a writer is opened on the pipe
    // to release it and the test fails.
    void fileSwappedForAPipeIsNeverWaitedOn() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        for (int i = 0; i < 64; ++i) write(a + QStringLiteral("/f%1").arg(i, 2, 10, QLatin1Char('0')), "x");
        QVERIFY(copyTree(a, b));
        const QByteArray pipe = QFile::encodeName(dir.path() + QStringLiteral("/pipe"));
        const QByteArray victim = QFile::encodeName(b + QStringLiteral("/f32"));
        QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);

        std::atomic<bool> stopSwapping{false};
        std::atomic<bool> finished{false};
        std::atomic<int> rounds{0};
        std::thread swapper([&] {
            while (!stopSwapping) ::renameat2(AT_FDCWD, victim.constData(), AT_FDCWD, pipe.constData(), RENAME_EXCHANGE);
        });
        std::thread comparer([&] {
            for (int i = 0; i < 3000 && !stopSwapping; ++i) {
                platform::compareTrees(a, b);
                ++rounds;
            }
            finished = true;
        });
        bool hung = false;
        int lastRounds = -1;
        QElapsedTimer still;
        still.start();
        while (!finished) {
            QThread::msleep(20);
            if (rounds != lastRounds) {
                lastRounds = rounds;
                still.restart();
            } else if (still.elapsed() > vantrel::test::patienceMs) {
                hung = true;
                break;
            }
        }
        stopSwapping = true;
        swapper.join();
        if (hung)
            for (const QByteArray& path : {victim, pipe}) {
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
        comparer.join();
        QVERIFY2(!hung, "a comparison waited on the pipe");
        QVERIFY(rounds > 0);
    }

    // Two chains of folders deeper than the descriptors a process may hold are compared to
    // their deepest files: the walk holds a bounded number of them, whatever the depth.
    void chainsOfAnyDepthAreCompared_data() {
        QTest::addColumn<qint64>("secondLeafBytes");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same deepest file") << qint64(4) << true;
        QTest::newRow("deepest file differs") << qint64(5) << false;
    }
    void chainsOfAnyDepthAreCompared() {
        QFETCH(qint64, secondLeafBytes);
        QFETCH(bool, matches);
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        QVERIFY(QDir().mkdir(a) && QDir().mkdir(b));
        const auto leftovers = qScopeGuard([&] {
            removeFolderChain(a, "d");
            removeFolderChain(b, "d");
        });
        QVERIFY(makeFolderChain(a, 400, "d", "leaf", 4));
        QVERIFY(makeFolderChain(b, 400, "d", "leaf", secondLeafBytes));
        platform::TreeComparison result;
        {
            LowerOpenFileLimit limit(128);
            QVERIFY(limit.isValid());
            result = platform::compareTrees(a, b);
        }
        QVERIFY2(!result.error, qPrintable(result.error ? result.error->description : QString()));
        QCOMPARE(result.matches, matches);
    }

    // A folder whose descriptor the walk gave up on the way down, and that no longer holds
    // the deeper folder on the way back (that one was moved away while its file was being
    // compared), cannot be compared further: an error naming it, never a match.
    void folderLeftBehindIsAnError() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        QVERIFY(QDir().mkdir(a) && QDir().mkdir(b));
        const auto leftovers = qScopeGuard([&] {
            removeFolderChain(a, "d");
            removeFolderChain(b, "d");
        });
        const int depth = 100;  // past the open folders the walk keeps, so the one above closed
        QVERIFY(makeFolderChain(a, depth, "d", "big", 9 * 1024 * 1024));
        QVERIFY(makeFolderChain(b, depth, "d", "big", 9 * 1024 * 1024));
        QString above = a;
        for (int i = 0; i < depth - 1; ++i) above += QStringLiteral("/d");
        const QByteArray deepest = QFile::encodeName(above + QStringLiteral("/d"));
        const QByteArray moved = QFile::encodeName(dir.path() + QStringLiteral("/moved"));
        bool movedAway = false;
        const auto result = platform::compareTrees(a, b, {}, [&](qint64) {
            if (!movedAway) movedAway = ::rename(deepest.constData(), moved.constData()) == 0;
        });
        QVERIFY(movedAway);
        QVERIFY(!result.matches);
        QVERIFY(result.error);
        QCOMPARE(result.error->path, above);
        QCOMPARE(result.error->posixCode, ESTALE);
    }

    // The walk tells its progress and ends early on request.
    void reportsProgressAndStops() {
        QTemporaryDir dir;
        const QString a = dir.path() + QStringLiteral("/a"), b = dir.path() + QStringLiteral("/b");
        write(a + QStringLiteral("/one.bin"), QByteArray(20 * 1024 * 1024, 'x'));
        QVERIFY(copyTree(a, b));
        QList<qint64> told;
        QVERIFY(platform::compareTrees(a, b, {}, [&](qint64 bytes) { told << bytes; }).matches);
        QVERIFY(!told.isEmpty());
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        QVERIFY(told.last() <= 20 * 1024 * 1024);

        std::stop_source stop;
        const auto stopped = platform::compareTrees(a, b, stop.get_token(), [&](qint64) { stop.request_stop(); });
        QVERIFY(stopped.stopped);
        QVERIFY(!stopped.matches);
        QVERIFY(!stopped.error);
    }
};

QTEST_GUILESS_MAIN(TreeCompareTest)
#include "tst_treecompare.moc"
