#include "core/Home.h"
#include "engine/DiskProbes.h"
#include "engine/VM.h"
#include "fixtures/RawNames.h"
#include "fixtures/TestEnv.h"

#include <QDir>
#include <QtTest>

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
        TestEnv env;
        DeleteTreeOnExit clear(env.root());
        const QString dir = env.mkdir(QStringLiteral("Maps"));
        const LookAlikeNames names = lookAlikeNames("x");
        QVERIFY(create(nativePath(dir, names.undecodable), undecodable, 900'000));
        QVERIFY(create(nativePath(dir, names.lookAlike), lookAlike, 40'000));
        const QString plain = env.mkdir(QStringLiteral("Maps/Tài liệu"));
        QVERIFY(writeFile(plain + QStringLiteral("/a.txt"), 20'000));

        VM vm;
        vm.loadMap(dir);
        QTRY_VERIFY_WITH_TIMEOUT(!vm.mapLoading(), 30000);

        const QString lookAlikePath = dir + QLatin1Char('/') + names.text;
        QStringList listed;
        for (const Entry& e : vm.mapEntries()) {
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
        QCOMPARE(vm.mapReadIssue(), undecodable != absent);
    }
};

QTEST_GUILESS_MAIN(MapListingTest)
#include "tst_maplisting.moc"
