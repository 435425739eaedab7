#include "core/Home.h"
#include "engine/Rule.h"
#include "engine/VM.h"
#include "fixtures/FakeDu.h"
#include "fixtures/TestEnv.h"
#include "fixtures/VMTestAccess.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/SystemPaths.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

using namespace vantrel;

namespace {

const Item* find(const VM& vm, const QString& path) {
    for (const Item& it : vm.items())
        if (it.path == path) return &it;
    return nullptr;
}

int count(const VM& vm, const QString& path) {
    int n = 0;
    for (const Item& it : vm.items())
        if (it.path == path) ++n;
    return n;
}

QString ruleWhy(const QString& rel) {
    for (const Rule& r : rules())
        if (r.rel == rel) return r.why;
    return {};
}

bool runScan(VM& vm) {
    vm.scan();
    return QTest::qWaitFor([&] { return !vm.scanning(); }, 60000);
}

}  // namespace

class ScanTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One location at a time, measured at an exact size.
    void thresholds_data() {
        QTest::addColumn<int>("minMB");
        QTest::addColumn<QString>("rel");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<bool>("listed");
        QTest::newRow("cache at 50 MB") << 50 << "Library/Caches/Yarn" << qint64(48828) << true;
        QTest::newRow("cache 1 KB short") << 50 << "Library/Caches/Yarn" << qint64(48827) << false;
        QTest::newRow("orphan at half") << 50 << "Library/Application Support/OrphanData" << qint64(24414) << true;
        QTest::newRow("orphan 1 KB short") << 50 << "Library/Application Support/OrphanData" << qint64(24413) << false;
        QTest::newRow("never at 1 GiB above threshold") << 2000 << "Documents" << qint64(1048576) << true;
        QTest::newRow("never below 1 GiB and threshold") << 2000 << "Music" << qint64(1048575) << false;
        QTest::newRow("never at threshold") << 50 << "Desktop" << qint64(48828) << true;
        QTest::newRow("empty home trash") << 50 << ".Trash" << qint64(0) << false;
        QTest::newRow("small home trash") << 50 << ".Trash" << qint64(1) << true;
    }
    void thresholds() {
        QFETCH(int, minMB);
        QFETCH(QString, rel);
        QFETCH(qint64, kb);
        QFETCH(bool, listed);
        TestEnv env;
        FakeDu du;
        const QString path = env.mkdir(rel);
        du.set(path, kb);
        VM vm;
        vm.setMinMB(minMB);
        QVERIFY(runScan(vm));
        QCOMPARE(find(vm, path) != nullptr, listed);
        QCOMPARE(vm.lastScanMinMB(), minMB);
        QVERIFY(vm.lastScan().has_value());
    }

    // A whole fixture home scanned once.
    void fixtureHome() {
        TestEnv env;
        FakeDu du;
        const QString h = home();
        const QString support = h + QStringLiteral("/Library/Application Support");

        // A table location that links to a folder on another device.
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/vantrel-scan-XXXXXX"));
        QVERIFY2(elsewhere.isValid(), "needs /dev/shm as a second device");
        env.mkdir(QStringLiteral("Library/Caches"));
        const QString linked = h + QStringLiteral("/Library/Caches/CocoaPods");
        QVERIFY(QFile::link(elsewhere.path(), linked));
        du.set(linked, 900000);

        // Trash bins: the home one, and one on a volume.
        const QString homeTrash = env.mkdir(QStringLiteral(".Trash"));
        du.set(homeTrash, 10);
        const QString volume = platform::volumesRoot() + QStringLiteral("/My Disk");
        const QString volumeBin = volume + QStringLiteral("/.Trashes/") + QString::number(getuid());
        QVERIFY(QDir().mkpath(volumeBin));
        du.set(volumeBin, 20);

        // Other users' sub-folder in a safe location, subtracted from its size.
        const QString logs = env.mkdir(QStringLiteral("Library/Logs"));
        const QString foreign = env.mkdir(QStringLiteral("Library/Logs/other"));
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        du.set(logs, 100000);
        du.set(foreign, 30000);

        // A read-only sub-folder of the user's own.
        const QString adobe = env.mkdir(QStringLiteral("Library/Caches/Adobe"));
        const QString readOnly = env.mkdir(QStringLiteral("Library/Caches/Adobe/ro"));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        du.set(adobe, 60000);

        // Application Support entries and the installed applications they may match.
        QVERIFY(QDir().mkpath(platform::systemApplicationsDir() + QStringLiteral("/Foobar.app")));
        QVERIFY(QDir().mkpath(platform::systemApplicationsDir() + QStringLiteral("/Utilities/abc-xyz tool.app")));
        QVERIFY(QDir().mkpath(platform::systemApplicationsDir() + QStringLiteral("/beta-desktop.app")));
        const QStringList orphans = {QStringLiteral("OrphanData"), QStringLiteral("abc-xyz"),
                                     QStringLiteral("Beta-Desktop")};
        const QStringList notOrphans = {QStringLiteral("com.apple.thing"), QStringLiteral(".hidden"),
                                        QStringLiteral("Google"), QStringLiteral("Foobar-Helper"),
                                        QStringLiteral("Claude")};
        for (const QString& n : orphans + notOrphans)
            du.set(env.mkdir(QStringLiteral("Library/Application Support/") + n), 30000);

        // A cellar, listed whatever its size.
        const QString cellar = platform::underRoot(QStringLiteral("/opt/homebrew/Cellar"));
        QVERIFY(QDir().mkpath(cellar));
        du.set(cellar, 5);

        // Incomplete measurements: the keychains are not reported, Downloads once.
        const QString keychains = env.mkdir(QStringLiteral("Library/Keychains"));
        du.set(keychains, 100, false);
        const QString downloads = env.mkdir(QStringLiteral("Downloads"));
        du.set(downloads, 100, false);

        VM vm;
        QVERIFY(runScan(vm));

        QVERIFY(!find(vm, linked));
        QCOMPARE(du.calls(linked), 0);

        QCOMPARE(count(vm, homeTrash), 1);
        QCOMPARE(find(vm, homeTrash)->why, ruleWhy(QStringLiteral(".Trash")));
        QCOMPARE(find(vm, homeTrash)->level, Level::safe);
        QVERIFY(find(vm, volumeBin));
        QCOMPARE(find(vm, volumeBin)->why, QStringLiteral("Thùng rác của ổ My Disk — xoá vĩnh viễn."));

        QVERIFY(find(vm, logs));
        QCOMPARE(find(vm, logs)->kb, qint64(70000));
        QCOMPARE(find(vm, logs)->foreign, QStringList{foreign});

        const Item* ro = find(vm, adobe);
        QVERIFY(ro);
        QVERIFY(ro->noDelete);
        QVERIFY(ro->why.startsWith(ruleWhy(QStringLiteral("Library/Caches/Adobe")) + QLatin1Char(' ')));
        QVERIFY(ro->why.contains(QStringLiteral("(~/Library/Caches/Adobe/ro)")));

        for (const QString& n : orphans) {
            const Item* it = find(vm, support + QLatin1Char('/') + n);
            QVERIFY2(it && it->orphan && it->level == Level::caution, qPrintable(n));
        }
        for (const QString& n : notOrphans) QVERIFY2(!find(vm, support + QLatin1Char('/') + n), qPrintable(n));

        QVERIFY(find(vm, cellar));
        QVERIFY(find(vm, cellar)->noDelete);

        QVERIFY(!vm.incompleteScanPaths().contains(keychains));
        QCOMPARE(vm.incompleteScanPaths().count(downloads), 1);

        for (int i = 1; i < vm.items().size(); ++i) QVERIFY(vm.items()[i - 1].kb >= vm.items()[i].kb);
        QVERIFY(!platform::Defaults::shared().string(QStringLiteral("lastFullScan")).isEmpty());
    }

    // A rescan keeps a selection only for removable findings at the same path.
    void selectionCarriedOver() {
        TestEnv env;
        FakeDu du;
        const QString yarn = env.mkdir(QStringLiteral("Library/Caches/Yarn"));
        const QString cellar = platform::underRoot(QStringLiteral("/usr/local/Cellar"));
        QVERIFY(QDir().mkpath(cellar));
        const QString gone = home() + QStringLiteral("/Library/Caches/Gone");
        du.set(yarn, 60000);
        du.set(cellar, 60000);
        VM vm;
        Item a, b, c;
        a.path = yarn;
        b.path = cellar;
        c.path = gone;
        VMTestAccess::setItems(vm, {a, b, c});
        vm.setItemsSelected({a.id, b.id, c.id}, true);

        du.hold();
        vm.scan();
        QVERIFY(vm.scanning());
        QVERIFY(vm.deletable().isEmpty());
        for (const Item& it : vm.items()) QVERIFY(!it.selected);  // deselected at start
        // The user selects again while the scan runs.
        vm.setItemsSelected({a.id, b.id}, true);
        du.release();
        QVERIFY(QTest::qWaitFor([&] { return !vm.scanning(); }, 60000));

        QVERIFY(find(vm, yarn)->selected);
        QVERIFY(!find(vm, cellar)->selected);  // never removable here
        QVERIFY(!find(vm, gone));
    }

    void secondScanDoesNothing() {
        TestEnv env;
        FakeDu du;
        const QString yarn = env.mkdir(QStringLiteral("Library/Caches/Yarn"));
        du.set(yarn, 60000);
        VM vm;
        du.hold();
        vm.scan();
        vm.scan();
        du.release();
        QVERIFY(QTest::qWaitFor([&] { return !vm.scanning(); }, 60000));
        QSignalSpy later(&vm, &VM::changed);
        QVERIFY(!later.wait(200));  // no second scan publishes afterwards
        QCOMPARE(du.calls(yarn), 1);
        QCOMPARE(count(vm, yarn), 1);
    }

    // The program's own folders in Library/Application Support, under today's name and
    // the earlier one, are never offered as orphaned data; the support folder itself lies
    // below XDG_DATA_HOME, where the scan's history goes.
    void ownFoldersAreNoOrphans() {
        TestEnv env;
        FakeDu du;
        const QString support = home() + QStringLiteral("/Library/Application Support/");
        for (const char* name : {"Vantrel", "Quarnel", "OrphanData"})
            du.set(env.mkdir(QStringLiteral("Library/Application Support/") + QLatin1String(name)), 30000);
        VM vm;
        QVERIFY(runScan(vm));
        QVERIFY(find(vm, support + QStringLiteral("OrphanData")));
        QVERIFY(!find(vm, support + QStringLiteral("Vantrel")));
        QVERIFY(!find(vm, support + QStringLiteral("Quarnel")));
        QVERIFY(QFileInfo(env.dataHome() + QStringLiteral("/Vantrel/Vantrel/scans.json")).isFile());
        for (const Item& it : vm.items()) QVERIFY2(!it.path.startsWith(env.dataHome()), qPrintable(it.path));
    }

    // A scan history that does not decode is moved aside by the scan's task, and the
    // message line says so, once.
    void undecodableScanHistoryIsReported() {
        TestEnv env;
        FakeDu du;
        const QDateTime when(QDate(2026, 12, 16), QTime(17, 15), Qt::UTC);
        platform::setClockForTesting([when] { return when; });
        const auto realClock = qScopeGuard([] { platform::setClockForTesting({}); });
        du.set(env.mkdir(QStringLiteral("Library/Caches/Yarn")), 100);
        const QString scans = env.dataHome() + QStringLiteral("/Vantrel/Vantrel/scans.json");
        QVERIFY(writeFile(scans, 3));  // "vvv": not JSON
        VM vm;
        QVERIFY(runScan(vm));
        const QString expected = QStringLiteral("Không đọc được %1; tệp cũ đã được cất sang %2.")
                                     .arg(displayPath(scans), displayPath(scans + ".unreadable-20261216T171500Z"));
        QTRY_COMPARE(vm.message(), expected);
        QVERIFY(vm.messageHasIssues());
        QVERIFY(QFileInfo(scans + ".unreadable-20261216T171500Z").isFile());
        // The fresh file decodes: the next scan has nothing to say.
        platform::setClockForTesting([when] { return when.addSecs(7200); });
        QVERIFY(runScan(vm));
        QVERIFY(vm.message().isEmpty());
    }
};

QTEST_GUILESS_MAIN(ScanTest)
#include "tst_scan.moc"
