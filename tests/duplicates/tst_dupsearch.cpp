#include "core/Home.h"
#include "duplicates/DupSearch.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FolderChain.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

namespace {

constexpr qint64 MB = 1'000'000;

// Writes `size` bytes of a pattern that depends on `seed`, with the byte at `flip`
// changed when it is not negative.
bool writePattern(const QString& path, qint64 size, int seed, qint64 flip = -1) {
    QDir().mkpath(QFileInfo(path).path());
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) data[i] = char((i * 31 + seed * 7 + i / 251) & 0xff);
    if (flip >= 0) data[flip] = char(~data[flip]);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == size;
}

bool setModified(const QString& path, const QDateTime& when) {
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(when, QFileDevice::FileModificationTime);
}

// The groups as lists of paths relative to `root`.
QList<QStringList> relative(const QList<DupGroup>& groups, const QString& root) {
    QList<QStringList> out;
    for (const DupGroup& g : groups) {
        QStringList paths;
        for (const DupFile& f : g.files) paths << f.path.mid(root.size() + 1);
        out << paths;
    }
    return out;
}

DupSearchResult search(const QString& root, qint64 minBytes) {
    return searchDuplicates(root, minBytes, {}, [](const QString&) {});
}

}  // namespace

class TestDupSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        env_ = std::make_unique<EnvScope>();
        resetHomeForTesting();
    }

    // Each tree is written from lines "name size seed [flip]", "link: name target" or
    // "hard: name target"; every file gets its own date, the later lines newer, so that
    // groups list their files newest first in a known order.
    void groupsAndBytesRead_data() {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<qint64>("minBytes");
        QTest::addColumn<QList<QStringList>>("groups");
        QTest::addColumn<qint64>("bytesRead");

        QTest::newRow("groups of 2, 3 and 4, most wasted first")
            << QStringList{"a1 1000000 1",   "a2 1000000 1",   "b1 1000000 2",     "b2 1000000 2",    "b3 1000000 2",
                           "c/c1 1000000 3", "c/c2 1000000 3", "c/d/c3 1000000 3", "c/d/c4 1000000 3"}
            << MB << QList<QStringList>{{"c/d/c4", "c/d/c3", "c/c2", "c/c1"}, {"b3", "b2", "b1"}, {"a2", "a1"}}
            << 9 * (65536 + MB);
        QTest::newRow("differing at byte 100: 64 KiB each, never read whole")
            << QStringList{"x 1000000 5", "y 1000000 5 100"} << MB << QList<QStringList>{} << 2 * qint64(65536);
        QTest::newRow("differing at the last byte: read whole")
            << QStringList{"x 1000000 5", "y 1000000 5 999999"} << MB << QList<QStringList>{} << 2 * (65536 + MB);
        QTest::newRow("a fourth differing after 64 KiB leaves the group in the full digest")
            << QStringList{"p 1000000 6", "q 1000000 6", "r 1000000 6", "s 1000000 6 70000"} << MB
            << QList<QStringList>{{"r", "q", "p"}} << 4 * (65536 + MB);
        QTest::newRow("the floor itself is kept, one byte less is not")
            << QStringList{"at1 1000000 7", "at2 1000000 7", "under1 999999 7", "under2 999999 7"} << MB
            << QList<QStringList>{{"at2", "at1"}} << 2 * (65536 + MB);
        QTest::newRow("hidden files and folders are not considered")
            << QStringList{"seen 1000000 8", ".hidden 1000000 8", ".folder/inside 1000000 8"} << MB
            << QList<QStringList>{} << qint64(0);
        QTest::newRow("a hard link is the same file, not a copy")
            << QStringList{"one 1000000 9", "hard: two one"} << MB << QList<QStringList>{} << qint64(0);
        QTest::newRow("a symbolic link is never considered")
            << QStringList{"target 1000000 10", "link: pointer target"} << MB << QList<QStringList>{} << qint64(0);
        // The partial digest of a file of 64 KiB or less is its full one: it is read once.
        QTest::newRow("files below 64 KiB are read once")
            << QStringList{"small1 10240 11", "small2 10240 11"} << qint64(10000)
            << QList<QStringList>{{"small2", "small1"}} << 2 * qint64(10240);
        QTest::newRow("files of exactly 64 KiB are read once")
            << QStringList{"k1 65536 12", "k2 65536 12", "k3 65536 12 65535"} << qint64(10000)
            << QList<QStringList>{{"k2", "k1"}} << 3 * qint64(65536);
        QTest::newRow("one byte more than 64 KiB is read whole again")
            << QStringList{"m1 65537 13", "m2 65537 13", "m3 65537 13 65536"} << qint64(10000)
            << QList<QStringList>{{"m2", "m1"}} << 3 * qint64(65536 + 65537);
    }
    void groupsAndBytesRead() {
        QFETCH(QStringList, tree);
        QFETCH(qint64, minBytes);
        QTemporaryDir dir;
        QDateTime when = QDateTime::currentDateTimeUtc().addDays(-10);
        for (const QString& line : tree) {
            const QStringList f = line.split(' ');
            const QString path = dir.path() + '/' + f[1 % f.size()];
            if (f[0] == "link:") {
                QVERIFY(QFile::link(dir.path() + '/' + f[2], path));
            } else if (f[0] == "hard:") {
                QCOMPARE(
                    ::link(QFile::encodeName(dir.path() + '/' + f[2]).constData(), QFile::encodeName(path).constData()),
                    0);
            } else {
                const QString file = dir.path() + '/' + f[0];
                QVERIFY(writePattern(file, f[1].toLongLong(), f[2].toInt(), f.size() > 3 ? f[3].toLongLong() : -1));
                QVERIFY(setModified(file, when = when.addSecs(60)));
            }
        }
        QFETCH(QList<QStringList>, groups);
        QFETCH(qint64, bytesRead);
        const DupSearchResult result = search(dir.path(), minBytes);
        QCOMPARE(relative(result.groups, dir.path()), groups);
        QCOMPARE(result.bytesRead, bytesRead);
        QVERIFY(!result.cancelled);
    }

    // The digests are taken on several threads; the groups, their order and the order
    // within each are those of reading one file after another: many groups of one size
    // (wasting the same space, so only the order of reading places them), groups that
    // split only in the full digest, copies with the same date, small and large files.
    void groupsFollowTheOneThreadOrder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-30);
        int n = 0;
        const auto write = [&](const QString& name, qint64 size, int seed, qint64 flip, int minutes) {
            const QString path = dir.path() + QLatin1Char('/') + name;
            return writePattern(path, size, seed, flip) && setModified(path, base.addSecs(60 * minutes));
        };
        for (int g = 0; g < 12; ++g) {
            // Same size for every group; the folder names mix the walk's order up.
            for (int c = 0; c < 3; ++c)
                QVERIFY(write(QStringLiteral("d%1/g%2-c%3").arg((g * 7 + c) % 5).arg(g).arg(c), 300'000, 100 + g, -1,
                              c == 2 ? 0 : ++n % 4));
            // Same beginning, different end: agree in the partial digest only.
            QVERIFY(write(QStringLiteral("tail/g%1").arg(g), 300'000, 100 + g, 299'999, ++n));
        }
        for (int g = 0; g < 6; ++g)
            for (int c = 0; c < 2 + g % 3; ++c)
                QVERIFY(write(QStringLiteral("small/s%1-%2").arg(g).arg(c), 20'000, 300 + g, -1, ++n));
        for (int c = 0; c < 4; ++c) QVERIFY(write(QStringLiteral("big/b%1").arg(c), 3'000'000, 7, -1, 5));

        // The reference: every digest in turn, on this thread, as the search groups them.
        QList<DupGroup> expected;
        for (const QList<DupFile>& bucket : collectBySize(dir.path(), 1, {})) {
            if (bucket.size() < 2) continue;
            QMap<QString, QList<DupFile>> partial;
            for (const DupFile& f : bucket) partial[hash(f.path, partialDigestBytes).value()].append(f);
            for (const QList<DupFile>& agreeing : std::as_const(partial)) {
                if (agreeing.size() < 2) continue;
                QMap<QString, QList<DupFile>> full;
                for (const DupFile& f : agreeing) full[hash(f.path, std::nullopt).value()].append(f);
                for (QList<DupFile> files : std::as_const(full)) {
                    if (files.size() < 2) continue;
                    std::stable_sort(files.begin(), files.end(),
                                     [](const DupFile& a, const DupFile& b) { return a.modified > b.modified; });
                    expected << DupGroup{files};
                }
            }
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const DupGroup& a, const DupGroup& b) { return a.wasted() > b.wasted(); });
        QCOMPARE(expected.size(), 12 + 6 + 1);

        for (int run = 0; run < 5; ++run) {
            const DupSearchResult result = search(dir.path(), 1);
            QCOMPARE(relative(result.groups, dir.path()), relative(expected, dir.path()));
            QCOMPARE(result.groups, expected);
        }
    }

    void filesKeepTheirDates() {
        QTemporaryDir dir;
        const QDateTime older = QDateTime(QDate(2020, 5, 1), QTime(10, 0), Qt::UTC);
        const QDateTime newer = older.addDays(3);
        QVERIFY(writePattern(dir.path() + "/old", MB, 1));
        QVERIFY(writePattern(dir.path() + "/new", MB, 1));
        QVERIFY(setModified(dir.path() + "/old", older));
        QVERIFY(setModified(dir.path() + "/new", newer));
        const DupSearchResult result = search(dir.path(), MB);
        QCOMPARE(result.groups.size(), 1);
        const DupGroup& g = result.groups.first();
        QCOMPARE(g.id(), dir.path() + "/new");
        QCOMPARE(g.files[0].modified, newer);
        QCOMPARE(g.files[1].modified, older);
        QCOMPARE(g.files[1].size, MB);
        QCOMPARE(g.wasted(), MB);
    }

    // Only the home folder's own Library and .Trash are passed over, as entries met by the walk.
    void skipList_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("groups");
        QTest::newRow("home: its Library is not entered") << QString() << 0;
        QTest::newRow("the Library itself is searched") << "/Library" << 1;
    }
    void skipList() {
        QFETCH(QString, root);
        QFETCH(int, groups);
        QVERIFY(writePattern(env_->home() + "/Library/a", MB, 3));
        QVERIFY(writePattern(env_->home() + "/Library/b", MB, 3));
        auto cleanup = qScopeGuard([&] { QDir(env_->home() + "/Library").removeRecursively(); });
        QCOMPARE(search(home() + root, MB).groups.size(), groups);
    }

    // The walk tells its count every 500 recorded files; the comparing text follows.
    void statusTexts() {
        QTemporaryDir dir;
        for (int i = 1; i <= 1001; ++i) QVERIFY(writePattern(dir.path() + QStringLiteral("/f%1").arg(i), i, 0));
        QStringList texts;
        const DupSearchResult result = searchDuplicates(dir.path(), 1, {}, [&](const QString& t) { texts << t; });
        QVERIFY(result.groups.isEmpty());
        QCOMPARE(texts,
                 (QStringList{"Đã duyệt 500 tệp…", "Đã duyệt 1000 tệp…", "So sánh nội dung 0 tệp cùng kích thước…"}));
    }

    void stoppedSearch() {
        QTemporaryDir dir;
        QVERIFY(writePattern(dir.path() + "/a", MB, 1));
        QVERIFY(writePattern(dir.path() + "/b", MB, 1));
        std::stop_source stop;
        stop.request_stop();
        QStringList texts;
        const DupSearchResult result =
            searchDuplicates(dir.path(), MB, stop.get_token(), [&](const QString& t) { texts << t; });
        QVERIFY(result.cancelled);
        QVERIFY(result.groups.isEmpty());
        QCOMPARE(result.bytesRead, 0);
        QCOMPARE(texts, QStringList{"So sánh nội dung 0 tệp cùng kích thước…"});
    }

    // A pseudo file system is never entered; a bind mount shows a file, or the folder
    // itself, again, which is neither a copy nor a loop.
    void mountsBelowTheRoot() {
        QTemporaryDir dir;
        QVERIFY(writePattern(dir.path() + "/data/a", MB, 4));
        QVERIFY(QDir().mkpath(dir.path() + "/data/again"));
        QVERIFY(QDir().mkpath(dir.path() + "/proc"));
        const QByteArray again = QFile::encodeName(dir.path() + "/data/again");
        const QByteArray proc = QFile::encodeName(dir.path() + "/proc");
        QVERIFY2(::mount(QFile::encodeName(dir.path() + "/data").constData(), again.constData(), nullptr, MS_BIND,
                         nullptr) == 0,
                 strerror(errno));
        auto unmountAgain = qScopeGuard([&] { ::umount2(again.constData(), MNT_DETACH); });
        QVERIFY2(::mount("proc", proc.constData(), "proc", 0, nullptr) == 0, strerror(errno));
        auto unmountProc = qScopeGuard([&] { ::umount2(proc.constData(), MNT_DETACH); });
        // A file shown again in another file's place.
        QVERIFY(writePattern(dir.path() + "/data/b", MB, 5));
        const QByteArray b = QFile::encodeName(dir.path() + "/data/b");
        QVERIFY2(::mount(QFile::encodeName(dir.path() + "/data/a").constData(), b.constData(), nullptr, MS_BIND,
                         nullptr) == 0,
                 strerror(errno));
        auto unmountB = qScopeGuard([&] { ::umount2(b.constData(), MNT_DETACH); });

        QElapsedTimer timer;
        timer.start();
        // Every readable file of the kernel's own is at least one byte: none may appear.
        QStringList seen;
        const auto buckets = collectBySize(dir.path(), 1, {});
        for (const QList<DupFile>& files : buckets)
            for (const DupFile& f : files) seen << f.path.mid(dir.path().size() + 1);
        QCOMPARE(seen, QStringList{"data/a"});
        QVERIFY(search(dir.path(), MB).groups.isEmpty());
        QVERIFY(timer.elapsed() < vantrel::test::patienceMs);
    }

    // A chain of folders deeper than a recursion per level survives, with the open-file
    // limit raised as far as it goes, is walked whole: the file at its bottom is found.
    void deepChainWalkedWhole() {
        raiseOpenFileLimit();
        QTemporaryDir dir;
        auto cleanup = qScopeGuard([&] { removeFolderChain(dir.path(), "d"); });
        QVERIFY(makeFolderChain(dir.path(), 20000, "d", "bottom", 3));
        QVERIFY(writePattern(dir.path() + "/top", 3, 1));
        bool complete = false;
        const auto buckets = collectBySize(dir.path(), 1, {}, {}, &complete);
        QVERIFY(complete);
        QCOMPARE(buckets.value(3).size(), 2);
        QStringList names;
        for (const DupFile& f : buckets.value(3)) names << f.path.section(QLatin1Char('/'), -1);
        QCOMPARE(names, QStringList({"bottom", "top"}));
        QCOMPARE(buckets.value(3)[0].path.count(QStringLiteral("/d")), 20000);
    }

    // A walk cut short because no more folders can be opened says so, instead of ending
    // as if the tree had been seen whole.
    void walkCutShortIsReported() {
        QTemporaryDir dir;
        QVERIFY(makeFolderChain(dir.path(), 10, "d", "bottom", 3));
        bool complete = true;
        {
            int highest = 0;
            for (int fd = 0; fd < 4096; ++fd)
                if (::fcntl(fd, F_GETFD) != -1) highest = fd;
            // New descriptors take the lowest free numbers: the gaps below the highest
            // are filled first, so that the limit leaves room for exactly two more.
            QList<int> fillers;
            auto closeFillers = qScopeGuard([&] {
                for (int fd : fillers) ::close(fd);
            });
            for (int fd = 0; fd <= highest;) {
                fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                QVERIFY(fd >= 0);
                fillers << fd;
            }
            highest = fillers.last();
            rlimit saved{};
            QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
            auto restore = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &saved); });
            // Room for the root and one more descriptor only.
            rlimit low = saved;
            low.rlim_cur = rlim_t(highest) + 3;
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
            collectBySize(dir.path(), 1, {}, {}, &complete);
        }
        QVERIFY(!complete);
        bool whole = false;
        QCOMPARE(collectBySize(dir.path(), 1, {}, {}, &whole).value(3).size(), 1);
        QVERIFY(whole);
    }

    // A file that cannot be opened drops out, even when a readable copy exists.
    void unreadableFilesDropOut() {
        QTemporaryDir dir;
        QVERIFY(writePattern(dir.path() + "/a", MB, 1));
        QVERIFY(writePattern(dir.path() + "/b", MB, 1));
        QVERIFY(writePattern(dir.path() + "/c", MB, 1));
        QVERIFY(hash(dir.path() + "/a", std::nullopt).has_value());
        QVERIFY(!hash(dir.path() + "/missing", std::nullopt).has_value());
        QVERIFY(QFile::remove(dir.path() + "/c"));
        QVERIFY(QFile::link(dir.path() + "/a", dir.path() + "/c"));
        QVERIFY(!hash(dir.path() + "/c", std::nullopt).has_value());  // a link is not followed
    }

    void digestText() {
        QTemporaryDir dir;
        QFile f(dir.path() + "/abc");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        f.close();
        QCOMPARE(hash(f.fileName(), std::nullopt),
                 QString("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        QCOMPARE(hash(f.fileName(), 65536), hash(f.fileName(), std::nullopt));
        QCOMPARE(hash(f.fileName(), 1), QString("ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb"));
    }

private:
    std::unique_ptr<EnvScope> env_;
};

QTEST_GUILESS_MAIN(TestDupSearch)
#include "tst_dupsearch.moc"
