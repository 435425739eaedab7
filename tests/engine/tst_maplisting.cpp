#include "core/Home.h"
#include "storage/MeasureDisk.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/RawNames.h"
#include "fixtures/TestPool.h"

#include "platform/files/DiskUsage.h"

#include <sys/mount.h>
#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>
#include <memory>

using namespace vantrel;

namespace {

enum Kind { absent, file, folder };

// Creates a file or a folder holding a file, of about `bytes` bytes, at a path given as bytes.
bool create(const QByteArray& path, int kind, qint64 bytes) {
    if (kind == file) return writeFileAt(path, bytes);
    if (kind == folder) return makeFolderAt(path) && writeFileAt(path + "/inside.bin", bytes);
    return true;
}

}  // namespace

class MapListingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A name that is not text sits next to the valid name it decodes to. The map lists
    // the valid one once, with its own kind and size, never the other in its place; the
    // undecodable one is left out and the listing says it is incomplete.
    void undecodableNameNextToItsLookAlike_data() {
        QTest::addColumn<int>("undecodable");
        QTest::addColumn<int>("lookAlike");
        QTest::newRow("undecodable file, look-alike folder") << int(file) << int(folder);
        QTest::newRow("undecodable folder, look-alike file") << int(folder) << int(file);
        QTest::newRow("two folders") << int(folder) << int(folder);
        QTest::newRow("undecodable only") << int(folder) << int(absent);
        QTest::newRow("look-alike only: a valid name, listed") << int(absent) << int(folder);
    }
    void undecodableNameNextToItsLookAlike() {
        QFETCH(int, undecodable);
        QFETCH(int, lookAlike);
        EnvScope env;
        DeleteTreeOnExit clear(env.root());
        const QString dir = env.mkdir(QStringLiteral("Maps"));
        const LookAlikeNames names = lookAlikeNames("x");
        QVERIFY(create(nativePath(dir, names.undecodable), undecodable, 900'000));
        QVERIFY(create(nativePath(dir, names.lookAlike), lookAlike, 40'000));
        const QString plain = env.mkdir(QStringLiteral("Maps/Tài liệu"));
        QVERIFY(writeFile(plain + QStringLiteral("/a.txt"), 20'000));

        VM vm(testPool());
        vm.loadMap(dir);
        QTRY_VERIFY_WITH_TIMEOUT(!vm.map().loading(), vantrel::test::patienceMs);

        const QString lookAlikePath = dir + QLatin1Char('/') + names.text;
        QStringList listed;
        for (const Entry& e : vm.map().entries()) {
            listed << e.path;
            QCOMPARE(e.path, dir + QLatin1Char('/') + e.name);
            if (e.path != lookAlikePath) continue;
            QCOMPARE(e.isDir, lookAlike == folder);
            QCOMPARE(e.kb, measureDisk(lookAlikePath).kb);
        }
        QStringList want{plain};
        if (lookAlike != absent) want << lookAlikePath;
        listed.sort();
        want.sort();
        QCOMPARE(listed, want);
        QCOMPARE(vm.map().readIssue(), undecodable != absent);
    }

    // Every kind of child gets the size du gives it when measured alone: a child on another
    // file system (a mount point) is measured there, a link to a folder counts as a folder
    // with the link's own size, hard links shared by two children count in both. The
    // listing also examines which may be relocated: a real folder of the home volume only.
    void childrenAsDuMeasuresThem() {
        EnvScope env;
        const QString dir = env.mkdir(QStringLiteral("Maps"));
        QVERIFY(writeFile(dir + QStringLiteral("/a/big.bin"), 300'000));
        QVERIFY(writeFile(dir + QStringLiteral("/b/small.bin"), 5'000));
        QCOMPARE(::link(QFile::encodeName(dir + QStringLiteral("/a/big.bin")).constData(),
                        QFile::encodeName(dir + QStringLiteral("/b/big-again.bin")).constData()),
                 0);
        QVERIFY(writeFile(dir + QStringLiteral("/top.bin"), 70'000));
        QVERIFY(QFile::link(dir + QStringLiteral("/a"), dir + QStringLiteral("/to-a")));
        const QString mount = env.mkdir(QStringLiteral("Maps/mnt"));
        QCOMPARE(::mount("vantrel-test", QFile::encodeName(mount).constData(), "tmpfs", 0, "size=4m"), 0);
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH); });
        QVERIFY(writeFile(mount + QStringLiteral("/inside.bin"), 1'000'000));

        const MapListing listing = listFolder(dir);
        QVERIFY(!listing.readIssue);
        QHash<QString, Entry> byName;
        for (const Entry& e : listing.entries) byName.insert(e.name, e);
        const QStringList names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("top.bin"),
                                   QStringLiteral("mnt")};
        for (const QString& name : names) {
            QVERIFY2(byName.contains(name), qPrintable(name));
            QCOMPARE(byName.value(name).kb, measureDiskByDu(dir + QLatin1Char('/') + name).kb);
        }
        QVERIFY(byName.value(QStringLiteral("mnt")).kb >= 976);
        QVERIFY(byName.value(QStringLiteral("b")).kb > 250);
        QVERIFY(byName.value(QStringLiteral("a")).isDir && byName.value(QStringLiteral("mnt")).isDir);
        QVERIFY(!byName.value(QStringLiteral("top.bin")).isDir);
        // A link's own blocks: none for a short link on most file systems, and then it is
        // not listed; listed as a folder otherwise.
        if (byName.contains(QStringLiteral("to-a"))) QVERIFY(byName.value(QStringLiteral("to-a")).isDir);
        QVERIFY(byName.value(QStringLiteral("a")).relocatable);
        QVERIFY(!byName.value(QStringLiteral("top.bin")).relocatable);
        QVERIFY(!byName.value(QStringLiteral("mnt")).relocatable);  // another file system
        QVERIFY(!byName.value(QStringLiteral("to-a")).relocatable);  // a link, never moved itself
        for (int i = 1; i < listing.entries.size(); ++i) QVERIFY(listing.entries[i - 1].kb >= listing.entries[i].kb);
    }

    // Whether each child may enter the basket comes with the listing, made on its thread:
    // a never location is refused, a plain folder is not.
    void basketFactsComeWithTheListing() {
        EnvScope env;
        QVERIFY(writeFile(env.home() + QStringLiteral("/.ssh/id_ed25519"), 20'000));
        QVERIFY(writeFile(env.home() + QStringLiteral("/Projects/site.bin"), 20'000));

        QHash<QString, bool> basketable;
        for (const Entry& e : listFolder(env.home()).entries) basketable.insert(e.name, e.basketable);
        QVERIFY(basketable.contains(QStringLiteral("Projects")) && basketable.contains(QStringLiteral(".ssh")));
        QVERIFY(basketable.value(QStringLiteral("Projects")));
        QVERIFY(!basketable.value(QStringLiteral(".ssh")));
    }

    // While a folder is walked the children measured so far are shown, with the listing
    // still loading, and keep their identities in the final listing; leaving the folder
    // for another stops the walk. Children reported at once, and then a long wait, are all
    // shown during the wait.
    void partialResultsThenStopOnLeaving_data() {
        QTest::addColumn<int>("gapMs");
        QTest::newRow("children apart") << 250;
        QTest::newRow("children together, then a long walk") << 0;
    }
    void partialResultsThenStopOnLeaving() {
        QFETCH(int, gapMs);
        EnvScope env;
        const QString dir = env.mkdir(QStringLiteral("Maps"));
        const QString other = env.mkdir(QStringLiteral("Other"));
        QVERIFY(writeFile(dir + QStringLiteral("/first.bin"), 4096));
        QVERIFY(writeFile(dir + QStringLiteral("/second.bin"), 4096));
        auto go = std::make_shared<QSemaphore>();
        auto firstStop = std::make_shared<std::optional<std::stop_token>>();
        auto stopSeen = std::make_shared<QSemaphore>();
        const QByteArray dirBytes = QFile::encodeName(dir);
        // The walk of the folder reports its two children `gapMs` apart, then waits; the
        // first walk then waits for its stop. The waits for the model allow for a machine so
        // loaded that the walk's low-priority thread gets no core for seconds.
        env.usage([=](const platform::UsageRequest& r, std::stop_token stop) {
            if (r.root.path != dirBytes || !r.eachChild) return platform::measureUsageDirect(r, stop);
            platform::UsageResult out;
            out.root.path = r.root.path;
            out.root.usage = {30, true};
            QElapsedTimer t;
            t.start();
            int due = 0;
            for (const char* name : {"/first.bin", "/second.bin"}) {
                due += gapMs;
                const platform::MeasuredUsage m{r.root.path + name, {name[1] == 'f' ? 20 : 10, true}, false, false, {}};
                while (t.elapsed() < due) QThread::msleep(10);
                r.partDone(m);
                out.parts << m;
            }
            go->acquire();
            if (!firstStop->has_value()) {
                *firstStop = stop;
                while (!stop.stop_requested()) QThread::msleep(5);
                stopSeen->release();
            }
            return out;
        });

        VM vm(testPool());
        vm.loadMap(dir);
        QTRY_COMPARE_WITH_TIMEOUT(vm.map().entries().size(), 2, vantrel::test::patienceMs);
        QVERIFY(vm.map().loading());
        QCOMPARE(vm.map().entries().first().name, QStringLiteral("first.bin"));
        go->release();  // the first walk now waits for its stop
        vm.loadMap(other);
        QVERIFY(stopSeen->tryAcquire(1, vantrel::test::patienceMs));
        QTRY_VERIFY_WITH_TIMEOUT(!vm.map().loading(), vantrel::test::patienceMs);
        QCOMPARE(vm.map().path(), other);

        // A walk that ends normally keeps the identities of the entries shown so far.
        vm.loadMap(dir);
        QTRY_COMPARE_WITH_TIMEOUT(vm.map().entries().size(), 2, vantrel::test::patienceMs);
        const QUuid shown = vm.map().entries().first().id;
        QVERIFY(vm.map().loading());
        *firstStop = std::optional<std::stop_token>(std::stop_token());  // not the first walk any more
        go->release();
        QTRY_VERIFY_WITH_TIMEOUT(!vm.map().loading(), vantrel::test::patienceMs);
        QCOMPARE(vm.map().entries().first().id, shown);
        QCOMPARE(vm.map().entries().first().kb, qint64(20));
    }
};

QTEST_GUILESS_MAIN(MapListingTest)
#include "tst_maplisting.moc"
