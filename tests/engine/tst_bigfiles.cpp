#include "core/Home.h"
#include "engine/BigFile.h"
#include "engine/BigFileSearch.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/RawNames.h"
#include "fixtures/TestPool.h"
#include "platform/tasks/Clock.h"
#include "platform/files/FileFacts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <QFile>
#include <QtTest>

using namespace vantrel;

namespace {

bool search(VM& vm, int minMB) {
    vm.big().setMinMB(minMB);
    vm.loadBig();
    return QTest::qWaitFor([&] { return !vm.big().loading(); }, vantrel::test::patienceMs);
}

QStringList paths(const QList<BigFile>& files) {
    QStringList out;
    for (const BigFile& f : files) out << f.path;
    return out;
}

QSet<QString> pathSet(const QList<BigFile>& files) {
    const QStringList l = paths(files);
    return QSet<QString>(l.begin(), l.end());
}

// The space a file occupies: its allocated blocks, in bytes.
qint64 allocatedBytes(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return qint64(st.st_blocks) * 512;
}

// Sets a file's last-access time.
bool setOpened(const QString& path, const QDateTime& when) {
    struct timespec times[2] = {{when.toSecsSinceEpoch(), 0}, {0, UTIME_OMIT}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

}  // namespace

class LargeFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:

    void search() {
        EnvScope env;
        // Files are sized by the space they occupy, in whole blocks: 999,424 bytes fill
        // whole blocks of 512, 1,024 or 4,096 bytes and stay under 1 MB; one byte past
        // 1,000,000 occupies more.
        const QString exact = env.write(QStringLiteral("Movies/exact.mov"), 999'424);
        const QString over = env.write(QStringLiteral("Movies/over.mov"), 1'000'001);
        const QString library = env.write(QStringLiteral("Library/Caches/big.bin"), 2'000'000);
        const QString trashed = env.write(QStringLiteral(".Trash/old.iso"), 3'000'000);
        const QString hidden = env.write(QStringLiteral(".hidden/h.bin"), 2'500'000);
        const QString lineFeed = env.write(QStringLiteral("Downloads/a\nb.zip"), 1'500'000);
        env.write(QStringLiteral("Downloads/a"), 10);  // what a split name would point at
        VM vm(testPool());
        QVERIFY(::search(vm, 1));
        QCOMPARE(paths(vm.big().files()), (QStringList{trashed, hidden, lineFeed, over}));
        QCOMPARE(vm.big().files().last().kb, allocatedBytes(over) / 1024);
        QVERIFY(vm.big().files().last().kb >= 977);
        QVERIFY(!paths(vm.big().files()).contains(exact));
        QVERIFY(!paths(vm.big().files()).contains(library));
        QVERIFY(!vm.big().scanFailed());
        QCOMPARE(vm.big().scanMinMB(), 1);
    }

    // The search hands on what it finds as it goes: every file reaches the list, which
    // stays in order after each batch, and the end gives the list a search without batches
    // gives. A path selected in the last list keeps its selection through both; a path of
    // the last list not found again leaves with the first batch.
    void partialResults() {
        EnvScope env;
        for (int i = 0; i < 6; ++i) env.write(QStringLiteral("Movies/m%1.mov").arg(i), 1'100'000 + i * 300'000);
        const BigFileSearch whole = findBigFiles(1);
        QCOMPARE(whole.files.size(), 6);
        QList<QList<BigFile>> batches;
        const BigFileSearch batched =
            findBigFiles(1, {}, [&](QList<BigFile> b) { batches << b; }, std::chrono::milliseconds(0));
        QCOMPARE(paths(batched.files), paths(whole.files));
        QStringList handed;
        for (const QList<BigFile>& b : std::as_const(batches)) handed << paths(b);
        QCOMPARE(QSet<QString>(handed.begin(), handed.end()), pathSet(whole.files));
        QCOMPARE(handed.size(), whole.files.size());

        const QString kept = whole.files[2].path;
        BigFileSearch last;
        last.started = true;
        last.files = {BigFile{QUuid::createUuid(), env.home() + QStringLiteral("/gone.iso"), 9'000'000, {}, false},
                      BigFile{QUuid::createUuid(), kept, whole.files[2].kb, {}, false}};
        BigFiles big;
        big.finish(last, 1, QDateTime::currentDateTimeUtc());
        big.setSelected(big.files()[1].id, true);
        big.begin(QUuid::createUuid());
        QCOMPARE(big.files().size(), 2);  // the last list stays until something is found
        std::reverse(batches.begin(), batches.end());
        for (const QList<BigFile>& b : std::as_const(batches)) {
            big.addFound(b);
            QVERIFY(std::is_sorted(big.files().cbegin(), big.files().cend(), listedBefore));
            QVERIFY(!paths(big.files()).contains(env.home() + QStringLiteral("/gone.iso")));
            for (const BigFile& f : big.files()) QCOMPARE(f.selected, f.path == kept);
        }
        QCOMPARE(paths(big.files()), paths(whole.files));
        big.finish(whole, 1, QDateTime::currentDateTimeUtc());
        QCOMPARE(paths(big.files()), paths(whole.files));
        for (const BigFile& f : big.files()) QCOMPARE(f.selected, f.path == kept);
        // A batch that comes after the end changes nothing.
        big.addFound({BigFile{QUuid::createUuid(), env.home() + QStringLiteral("/late.iso"), 5'000, {}, false}});
        QCOMPARE(paths(big.files()), paths(whole.files));
    }

    // The home trash is not searched: a file there is not one to trash again. A folder that
    // only shares a trash folder's name start is searched as any other.
    void trashFolderNotSearched() {
        EnvScope env;
        const QString kept = env.write(QStringLiteral("Movies/keep.mov"), 2'000'000);
        env.write(QStringLiteral(".local/share/Trash/files/old.iso"), 3'000'000);
        env.write(QStringLiteral(".local/share/Trash/files/folder/inner.iso"), 3'000'000);
        const QString lookAlike = env.write(QStringLiteral(".local/share/Trash2/files/other.iso"), 2'500'000);
        VM vm(testPool());
        QVERIFY(::search(vm, 1));
        QCOMPARE(paths(vm.big().files()), (QStringList{lookAlike, kept}));
    }

    // A file whose name is not text, next to the valid name it decodes to: the search
    // reports only paths that name exactly the file found, each once, so a selection can
    // never move the look-alike in its place. The undecodable one is left out, and the
    // search says that its results may be missing something.
    void undecodableNameNextToItsLookAlike_data() {
        QTest::addColumn<qint64>("lookAlikeBytes");  // -1: no look-alike
        QTest::newRow("both large") << qint64(3'000'000);
        QTest::newRow("no look-alike") << qint64(-1);
        QTest::newRow("look-alike small") << qint64(10);
    }
    void undecodableNameNextToItsLookAlike() {
        QFETCH(qint64, lookAlikeBytes);
        EnvScope env;
        DeleteTreeOnExit clear(env.root());
        const QString dir = env.mkdir(QStringLiteral("Downloads"));
        const LookAlikeNames names = lookAlikeNames("movie-", ".mkv");
        QVERIFY(writeFileAt(nativePath(dir, names.undecodable), 2'000'000));
        if (lookAlikeBytes >= 0) QVERIFY(writeFileAt(nativePath(dir, names.lookAlike), lookAlikeBytes));
        const QString other = env.write(QStringLiteral("Downloads/other.zip"), 1'500'000);
        VM vm(testPool());
        QVERIFY(::search(vm, 1));
        for (const BigFile& f : vm.big().files()) {
            const auto facts = platform::factsOf(f.path);
            QVERIFY2(facts && facts->kind == platform::FileKind::regular, qPrintable(f.path));
            QCOMPARE(f.kb, allocatedBytes(f.path) / 1024);  // the size of the file the path names
        }
        QStringList want{other};
        if (lookAlikeBytes > 1'000'000) want.prepend(dir + QLatin1Char('/') + names.text);
        QCOMPARE(paths(vm.big().files()), want);
        QVERIFY(vm.big().scanFailed());
    }

    // A file is found and sized by the space it occupies, as the space map and du give it:
    // a sparse file by the blocks it holds, never by its length.
    void occupiedSpace_data() {
        QTest::addColumn<qint64>("length");   // the file's length in bytes
        QTest::addColumn<qint64>("written");  // bytes written at its start; the rest is a hole
        QTest::addColumn<bool>("listed");     // at a threshold of 1 MB
        QTest::newRow("sparse, 2.15 GB long, nothing written") << qint64(2'150'000'000) << qint64(0) << false;
        QTest::newRow("sparse, 50 MB long, 512 KB written") << qint64(50'000'000) << qint64(512'000) << false;
        QTest::newRow("sparse, 50 MB long, 3 MB written") << qint64(50'000'000) << qint64(3'000'000) << true;
        QTest::newRow("dense, 2 MB") << qint64(2'000'000) << qint64(2'000'000) << true;
    }
    void occupiedSpace() {
        QFETCH(qint64, length);
        QFETCH(qint64, written);
        QFETCH(bool, listed);
        EnvScope env;
        const QString path = env.write(QStringLiteral("Downloads/disk.img"), written);
        QVERIFY(QFile::resize(path, length));
        const auto facts = platform::factsOf(path);
        QVERIFY(facts);
        QCOMPARE(facts->size, length);
        const qint64 allocated = allocatedBytes(path);
        if (allocated >= length && length > written) QSKIP("this file system does not keep holes");
        VM vm(testPool());
        QVERIFY(::search(vm, 1));
        QCOMPARE(paths(vm.big().files()), listed ? QStringList{path} : QStringList{});
        if (listed) QCOMPARE(vm.big().files().first().kb, allocated / 1024);
    }

    void selectionSurvivesNewSearch() {
        EnvScope env;
        const QString a = env.write(QStringLiteral("Movies/a.mov"), 2'000'000);
        env.write(QStringLiteral("Movies/b.mov"), 2'000'000);
        VM vm(testPool());
        QVERIFY(::search(vm, 1));
        for (const BigFile& f : vm.big().files())
            if (f.path == a) vm.big().setSelected(f.id, true);
        QVERIFY(::search(vm, 1));
        for (const BigFile& f : vm.big().files()) QCOMPARE(f.selected, f.path == a);
    }

    // Only the latest request publishes.
    void staleRequestDropped() {
        EnvScope env;
        env.write(QStringLiteral("Movies/a.mov"), 3'000'000);
        VM vm(testPool());
        QList<int> published;
        connect(&vm, &VM::changed, &vm, [&] {
            if (vm.big().scannedAt()) published << vm.big().scanMinMB();
        });
        vm.big().setMinMB(1);
        vm.loadBig();
        vm.big().setMinMB(2);
        vm.loadBig();
        QVERIFY(vm.big().loading());
        QVERIFY(QTest::qWaitFor([&] { return !vm.big().loading(); }, vantrel::test::patienceMs));
        QSignalSpy later(&vm, &VM::changed);
        QVERIFY(!later.wait(300));  // the superseded search publishes nothing afterwards
        QVERIFY(!published.contains(1));
        QCOMPARE(vm.big().scanMinMB(), 2);
    }

    void filters() {
        EnvScope env;
        const QDateTime now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        env.clockAt(now);
        const QString recent = env.write(QStringLiteral("Movies/recent.MKV"), 2'000'000);
        const QString old = env.write(QStringLiteral("Movies/old.mp4"), 2'000'000);
        const QString dmg = env.write(QStringLiteral("Downloads/setup.dmg"), 2'000'000);
        QVERIFY(setOpened(recent, now.addDays(-89)));
        QVERIFY(setOpened(old, now.addDays(-91)));
        QVERIFY(setOpened(dmg, now.addDays(-200)));
        VM vm(testPool());
        QVERIFY(::search(vm, 1));
        vm.big().setAgeDays(90);
        QCOMPARE(pathSet(vm.big().visible()), (QSet<QString>{old, dmg}));
        vm.big().setKind(FileKind::video);
        QCOMPARE(paths(vm.big().visible()), QStringList{old});
        vm.big().setAgeDays(0);
        QCOMPARE(pathSet(vm.big().visible()), (QSet<QString>{old, recent}));
    }

    void kinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("MKV in capitals") << "film.MKV" << int(FileKind::video);
        QTest::newRow("dmg is an installer") << "app.dmg" << int(FileKind::installer);
        QTest::newRow("deb package") << "code_1.96_amd64.deb" << int(FileKind::installer);
        QTest::newRow("rpm package") << "zoom.x86_64.rpm" << int(FileKind::installer);
        QTest::newRow("AppImage as named") << "Obsidian-1.7.AppImage" << int(FileKind::installer);
        QTest::newRow("appimage in lower case") << "tool.appimage" << int(FileKind::installer);
        QTest::newRow("flatpak bundle") << "app.flatpak" << int(FileKind::installer);
        QTest::newRow("flatpakref") << "org.gimp.GIMP.flatpakref" << int(FileKind::installer);
        QTest::newRow("snap") << "core22_1380.snap" << int(FileKind::installer);
        QTest::newRow("debx is no package") << "notes.debx" << int(FileKind::other);
        QTest::newRow("snap as a folder name") << "x.snap/file" << int(FileKind::other);
        QTest::newRow("sparseimage") << "vm.sparseimage" << int(FileKind::diskImage);
        QTest::newRow("last extension counts") << "src.tar.gz" << int(FileKind::archive);
        QTest::newRow("no extension") << "README" << int(FileKind::other);
        QTest::newRow("dot folder") << "dir.mov/file" << int(FileKind::other);
    }
    void kinds() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(fileKindOf(QStringLiteral("/x/") + name)), kind);
    }

    void neverLevelNotTrashable() {
        EnvScope env;
        const QString doc = env.write(QStringLiteral("Documents/thesis.mov"), 2'000'000);
        const QString dl = env.write(QStringLiteral("Downloads/movie.mov"), 2'000'000);
        VM vm(testPool());
        QVERIFY(::search(vm, 1));
        for (const BigFile& f : vm.big().files()) vm.big().setSelected(f.id, true);
        QCOMPARE(paths(vm.big().trashable()), QStringList{dl});
        vm.trashBig();
        QVERIFY(QTest::qWaitFor([&] { return !vm.fileJobs().changingFiles() && vm.big().files().size() == 1; }, vantrel::test::patienceMs));
        QVERIFY(QFile::exists(doc));
        QVERIFY(!QFile::exists(dl));
    }
};

QTEST_GUILESS_MAIN(LargeFilesTest)
#include "tst_bigfiles.moc"
