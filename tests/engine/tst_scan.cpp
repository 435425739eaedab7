#include "core/Home.h"
#include "engine/CleanGroup.h"
#include "engine/FullScan.h"
#include "engine/Rule.h"
#include "engine/Texts.h"
#include "storage/TrashBinPaths.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/RawNames.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "platform/tasks/Clock.h"
#include "platform/files/Defaults.h"
#include "platform/system/SystemPaths.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

using namespace vantrel;

namespace {

const Item* find(const VM& vm, const QString& path) {
    for (const Item& it : vm.results().items())
        if (it.path == path) return &it;
    return nullptr;
}

int count(const VM& vm, const QString& path) {
    int n = 0;
    for (const Item& it : vm.results().items())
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
    return QTest::qWaitFor([&] { return !vm.results().scanning(); }, 60000);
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
        QTest::newRow("empty home trash") << 50 << ".local/share/Trash" << qint64(0) << false;
        QTest::newRow("small home trash") << 50 << ".local/share/Trash" << qint64(1) << true;
    }
    void thresholds() {
        QFETCH(int, minMB);
        QFETCH(QString, rel);
        QFETCH(qint64, kb);
        QFETCH(bool, listed);
        EnvScope env;
        FakeDu du;
        const QString path = env.mkdir(rel);
        // A trash bin is listed only while it holds something.
        if (rel.endsWith(QLatin1String("/Trash"))) env.write(rel + QStringLiteral("/files/old.bin"), 10);
        du.set(path, kb);
        VM vm(testPool());
        vm.results().setMinMB(minMB);
        QVERIFY(runScan(vm));
        QCOMPARE(find(vm, path) != nullptr, listed);
        QCOMPARE(vm.results().lastScanMinMB(), minMB);
        QVERIFY(vm.results().lastScan().has_value());
    }

    // A whole fixture home scanned once.
    void fixtureHome() {
        EnvScope env;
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
        const QString homeTrash = env.mkdir(QStringLiteral(".local/share/Trash"));
        env.write(QStringLiteral(".local/share/Trash/files/old.bin"), 10);
        du.set(homeTrash, 10);
        const QString volume = platform::volumesRoot() + QStringLiteral("/My Disk");
        const QString volumeBin = volume + QStringLiteral("/.Trash-") + QString::number(getuid());
        QVERIFY(writeFile(volumeBin + QStringLiteral("/info/old.bin.trashinfo"), 10));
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

        VM vm(testPool());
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
        QCOMPARE(find(vm, logs)->foreign, QList<QByteArray>{QFile::encodeName(foreign)});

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

        QVERIFY(!vm.results().incompleteScanPaths().contains(keychains));
        QCOMPARE(vm.results().incompleteScanPaths().count(downloads), 1);

        for (int i = 1; i < vm.results().items().size(); ++i) QVERIFY(vm.results().items()[i - 1].kb >= vm.results().items()[i].kb);
        QVERIFY(!platform::Defaults::shared().string(QStringLiteral("lastFullScan")).isEmpty());
    }

    // A row's Linux place is found as the row: its level, reason, title and group, and
    // its size in the history snapshot; the row's own path is still measured.
    void linuxPlaces_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<QString>("linuxRel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<CleanGroup>("group");
        QTest::newRow("Yarn") << "Library/Caches/Yarn"
                              << ".cache/yarn"
                              << "Yarn" << CleanGroup::dev;
        QTest::newRow("Homebrew") << "Library/Caches/Homebrew"
                                  << ".cache/Homebrew"
                                  << "Homebrew" << CleanGroup::dev;
        QTest::newRow("dotslash") << "Library/Caches/dotslash"
                                  << ".cache/dotslash"
                                  << "dotslash" << CleanGroup::dev;
        QTest::newRow("Godot") << "Library/Caches/Godot"
                               << ".cache/godot"
                               << "Godot" << CleanGroup::dev;
        QTest::newRow("VS Code") << "Library/Application Support/Code/CachedData"
                                 << ".config/Code/CachedData"
                                 << "CachedData" << CleanGroup::cache;
        QTest::newRow("Claude") << "Library/Application Support/Claude/Cache"
                                << ".config/Claude/Cache"
                                << "Bộ nhớ đệm · Claude" << CleanGroup::cache;
        QTest::newRow("shared cache") << "Library/Application Support/Caches"
                                      << ".cache"
                                      << "Bộ nhớ đệm chung của ứng dụng" << CleanGroup::cache;
    }
    void linuxPlaces() {
        QFETCH(QString, rel);
        QFETCH(QString, linuxRel);
        QFETCH(QString, title);
        QFETCH(CleanGroup, group);
        EnvScope env;
        FakeDu du;
        const QString place = env.mkdir(linuxRel);
        const QString own = env.mkdir(rel);
        du.set(place, 60000);
        du.set(own, 50000);
        // The never-level folder that holds two of the places, large enough to be listed.
        const QString config = env.mkdir(QStringLiteral(".config/other"));
        du.set(home() + QStringLiteral("/.config"), 2'000'000);
        const ScanOutcome out = runFullScan(minKBFor(50), {});
        const auto at = [&out](const QString& path) -> const Item* {
            for (const Item& it : out.items)
                if (it.path == path) return &it;
            return nullptr;
        };
        const Item* found = at(place);
        QVERIFY(found);
        QCOMPARE(found->level, Level::safe);
        QCOMPARE(found->why, ruleWhy(rel));
        QVERIFY(!found->noDelete && !found->orphan);
        QCOMPARE(found->kb, qint64(60000));
        QCOMPARE(itemTitle(found->path), title);
        QCOMPARE(found->group(), group);
        QVERIFY(found->selectable());
        QCOMPARE(out.snapshot.value(place), qint64(60000));
        QVERIFY(at(own));
        QCOMPARE(at(own)->why, found->why);
        QCOMPARE(du.calls(place), 1);
        // The rest of ".config" stays never.
        const Item* configFolder = at(home() + QStringLiteral("/.config"));
        QVERIFY(configFolder);
        QCOMPARE(configFolder->level, Level::never);
        QCOMPARE(ruleFor(config)->level, Level::never);
    }

    // A home laid out like an ordinary Linux one: the shared cache folder is found as the
    // shared application cache row, the rows inside it stay listed on their own, and the
    // totals count the nested ones once.
    void sharedCacheFolderOnALinuxHome() {
        EnvScope env;
        FakeDu du;
        const QString cache = env.mkdir(QStringLiteral(".cache"));
        for (const char* rel : {"mozilla/firefox/abc.default-release/cache2", "pip/http", "thumbnails/large",
                                "JetBrains/IntelliJIdea2024.1", "go-build/0a", "flatpak", "fontconfig"})
            env.mkdir(QStringLiteral(".cache/") + QLatin1String(rel));
        env.mkdir(QStringLiteral(".cache/yarn/v6"));
        const QString uv = env.mkdir(QStringLiteral(".cache/uv"));
        env.mkdir(QStringLiteral(".config/other"));
        env.mkdir(QStringLiteral(".local/share"));
        du.set(cache, 1'500'000);
        du.set(home() + QStringLiteral("/.cache/yarn"), 200'000);
        du.set(uv, 100'000);
        VM vm(testPool());
        QVERIFY(runScan(vm));
        const Item* shared = find(vm, cache);
        QVERIFY(shared);
        QCOMPARE(shared->level, Level::safe);
        QCOMPARE(shared->why, ruleWhy(QStringLiteral("Library/Application Support/Caches")));
        QCOMPARE(shared->kb, qint64(1'500'000));
        QCOMPARE(shared->group(), CleanGroup::cache);
        QVERIFY(shared->selectable());
        const Item* yarnFound = find(vm, home() + QStringLiteral("/.cache/yarn"));
        QVERIFY(yarnFound);
        QCOMPARE(yarnFound->why, ruleWhy(QStringLiteral("Library/Caches/Yarn")));
        QCOMPARE(yarnFound->group(), CleanGroup::dev);
        const Item* uvFound = find(vm, uv);
        QVERIFY(uvFound);
        QCOMPARE(uvFound->why, ruleWhy(QStringLiteral(".cache/uv")));
        // Every finding lies in the shared cache folder: the safe total is its size alone,
        // and the rows inside it count in their own group, not again in the cache group.
        QCOMPARE(vm.results().total(Level::safe), qint64(1'500'000));
        QCOMPARE(vm.results().total(CleanGroup::dev), qint64(200'000 + 100'000));
        QCOMPARE(vm.results().total(CleanGroup::cache), qint64(1'500'000 - 200'000 - 100'000));
    }

    // The history snapshot holds the complete measurements of the table's locations, the
    // orphan candidates and the personal folders, as measured: no trash bin, cellar or
    // temporary folder, and no size whose measurement did not complete, even when the
    // finding is listed.
    void snapshotHoldsCompleteAreasOnly() {
        EnvScope env;
        FakeDu du;
        const QString h = home();
        const QString yarn = env.mkdir(QStringLiteral("Library/Caches/Yarn"));
        du.set(yarn, 60000);
        const QString homebrew = env.mkdir(QStringLiteral("Library/Caches/Homebrew"));
        du.set(homebrew, 70000, false);
        // A safe location whose listed size leaves out another user's sub-folder.
        const QString logs = env.mkdir(QStringLiteral("Library/Logs"));
        const QString foreign = env.mkdir(QStringLiteral("Library/Logs/other"));
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        du.set(logs, 100000);
        du.set(foreign, 30000);
        const QString orphan = env.mkdir(QStringLiteral("Library/Application Support/OrphanData"));
        du.set(orphan, 30000);
        const QString partOrphan = env.mkdir(QStringLiteral("Library/Application Support/PartlyRead"));
        du.set(partOrphan, 30000, false);
        const QString documents = env.mkdir(QStringLiteral("Documents"));
        du.set(documents, 10);
        const QString desktop = env.mkdir(QStringLiteral("Desktop"));
        du.set(desktop, 10, false);

        const QString cellar = platform::underRoot(QStringLiteral("/opt/homebrew/Cellar"));
        QVERIFY(QDir().mkpath(cellar));
        du.set(cellar, 80000);
        const QString tmp = platform::tmpRoot() + QStringLiteral("/build-1");
        QVERIFY(QDir().mkpath(tmp));
        du.set(tmp, 90000);
        // Trash bins wherever the user's bins are looked for; only fixture folders are made.
        QStringList binFolders = {
            h + QStringLiteral("/.Trash"),
            platform::volumesRoot() + QStringLiteral("/Disk/.Trashes/") + QString::number(getuid()),
            platform::volumesRoot() + QStringLiteral("/Disk/.Trash-") + QString::number(getuid())};
        const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (dataHome.startsWith(env.root() + QLatin1Char('/'))) binFolders << dataHome + QStringLiteral("/Trash");
        for (const QString& bin : binFolders) QVERIFY(writeFile(bin + QStringLiteral("/files/old.bin"), 4096));
        const QStringList bins = trashBinPaths();
        QVERIFY(!bins.isEmpty());
        for (const QString& bin : bins) du.set(bin, 40000);

        const ScanOutcome out = runFullScan(minKBFor(50), {});
        QSet<QString> listed;
        for (const Item& it : out.items) listed.insert(it.path);
        QVERIFY(listed.contains(homebrew));
        QVERIFY(listed.contains(cellar));
        QVERIFY(listed.contains(tmp));
        QVERIFY(listed.contains(bins.first()));

        const QHash<QString, qint64> expected{{yarn, 60000}, {logs, 100000}, {orphan, 30000}, {documents, 10}};
        QCOMPARE(out.snapshot, expected);
        QVERIFY(out.incompletePaths.contains(homebrew));
        QVERIFY(out.incompletePaths.contains(partOrphan));
        QVERIFY(out.incompletePaths.contains(desktop));
    }

    // Names that are not text, next to the valid names they decode to. An application
    // data folder is offered once, under its own name. Another user's folder inside a
    // safe location is kept by its bytes; since du cannot be given its name, its size is
    // not measured (never the look-alike's in its place) and the location's size is
    // reported as incomplete. A read-only folder of the user's own still makes its
    // location one that is never removed.
    void undecodableNamesNextToTheirLookAlikes() {
        EnvScope env;
        DeleteTreeOnExit clear(env.root());
        FakeDu du;
        const QString support = env.mkdir(QStringLiteral("Library/Application Support"));
        const LookAlikeNames data = lookAlikeNames("OrphanData-");
        QVERIFY(makeFolderAt(nativePath(support, data.undecodable)));
        QVERIFY(makeFolderAt(nativePath(support, data.lookAlike)));
        const QString orphan = support + QLatin1Char('/') + data.text;
        du.set(orphan, 30000);

        const QString logs = env.mkdir(QStringLiteral("Library/Logs"));
        const LookAlikeNames sub = lookAlikeNames("sub-");
        const QByteArray foreign = nativePath(logs, sub.undecodable);
        QVERIFY(makeFolderAt(foreign) && giveToNobody(foreign));
        QVERIFY(makeFolderAt(nativePath(logs, sub.lookAlike)));
        du.set(logs, 100000);
        du.set(logs + QLatin1Char('/') + sub.text, 30000);

        // The user's own read-only folder, named with the undecodable byte: still protects.
        const QString adobe = env.mkdir(QStringLiteral("Library/Caches/Adobe"));
        const QByteArray readOnly = nativePath(adobe, sub.undecodable);
        QVERIFY(makeFolderAt(readOnly, 0555));
        du.set(adobe, 60000);

        VM vm(testPool());
        QVERIFY(runScan(vm));
        QCOMPARE(count(vm, orphan), 1);
        QVERIFY(find(vm, orphan)->orphan);
        QCOMPARE(du.calls(orphan), 1);

        QVERIFY(find(vm, logs));
        QCOMPARE(find(vm, logs)->kb, qint64(100000));
        QCOMPARE(find(vm, logs)->foreign, QList<QByteArray>{foreign});
        QVERIFY(vm.results().incompleteScanPaths().contains(logs));

        QVERIFY(find(vm, adobe));
        QVERIFY(find(vm, adobe)->noDelete);
    }

    // A trash bin whose "files/" and "info/" hold nothing is no finding, although its
    // folders and size cache measure a few KB; one entry makes it one.
    void emptiedBinNotListed_data() {
        QTest::addColumn<QString>("bin");  // {home} and {uid} stand for the fixture's
        QTest::newRow("home trash") << "{home}/.local/share/Trash";
        QTest::newRow("volume's own trash") << "{volumes}/USB/.Trash-{uid}";
        QTest::newRow("volume's shared trash") << "{volumes}/USB/.Trash/{uid}";
    }
    void emptiedBinNotListed() {
        QFETCH(QString, bin);
        EnvScope env;
        FakeDu du;
        bin.replace(QStringLiteral("{home}"), home())
            .replace(QStringLiteral("{volumes}"), platform::volumesRoot())
            .replace(QStringLiteral("{uid}"), QString::number(getuid()));
        QVERIFY(QDir().mkpath(bin + QStringLiteral("/files")) && QDir().mkpath(bin + QStringLiteral("/info")));
        QVERIFY(writeFile(bin + QStringLiteral("/directorysizes"), 100));
        // A shared ".Trash" holds the users' folders only with the sticky bit.
        const QString shared = QFileInfo(bin).path();
        if (shared.endsWith(QLatin1String("/.Trash")))
            QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        du.set(bin, 12);
        VM vm(testPool());
        QVERIFY(runScan(vm));
        QVERIFY(!find(vm, bin));

        QVERIFY(writeFile(bin + QStringLiteral("/files/report.pdf"), 10));
        QVERIFY(runScan(vm));
        QVERIFY(find(vm, bin));
        QCOMPARE(find(vm, bin)->kb, qint64(12));
        QCOMPARE(find(vm, bin)->group(), CleanGroup::trash);
    }

    // A rescan keeps a selection only for removable findings at the same path.
    void selectionCarriedOver() {
        EnvScope env;
        FakeDu du;
        const QString yarn = env.mkdir(QStringLiteral("Library/Caches/Yarn"));
        const QString cellar = platform::underRoot(QStringLiteral("/usr/local/Cellar"));
        QVERIFY(QDir().mkpath(cellar));
        const QString gone = home() + QStringLiteral("/Library/Caches/Gone");
        du.set(yarn, 60000);
        du.set(cellar, 60000);
        VM vm(testPool());
        Item a, b, c;
        a.path = yarn;
        b.path = cellar;
        c.path = gone;
        VMTestAccess::setItems(vm, {a, b, c});
        vm.results().setItemsSelected({a.id, b.id, c.id}, true);

        du.hold();
        vm.scan();
        QVERIFY(vm.results().scanning());
        QVERIFY(vm.results().deletable().isEmpty());
        for (const Item& it : vm.results().items()) QVERIFY(!it.selected);  // deselected at start
        // The user selects again while the scan runs.
        vm.results().setItemsSelected({a.id, b.id}, true);
        du.release();
        QVERIFY(QTest::qWaitFor([&] { return !vm.results().scanning(); }, 60000));

        QVERIFY(find(vm, yarn)->selected);
        QVERIFY(!find(vm, cellar)->selected);  // never removable here
        QVERIFY(!find(vm, gone));
    }

    void secondScanDoesNothing() {
        EnvScope env;
        FakeDu du;
        const QString yarn = env.mkdir(QStringLiteral("Library/Caches/Yarn"));
        du.set(yarn, 60000);
        VM vm(testPool());
        du.hold();
        vm.scan();
        vm.scan();
        du.release();
        QVERIFY(QTest::qWaitFor([&] { return !vm.results().scanning(); }, 60000));
        QTRY_VERIFY(!vm.disk().reading());  // the disk figures read at the scan's end arrive first
        QSignalSpy later(&vm, &VM::changed);
        QVERIFY(!later.wait(200));  // no second scan publishes afterwards
        QCOMPARE(du.calls(yarn), 1);
        QCOMPARE(count(vm, yarn), 1);
    }

    // The program's own folders in Library/Application Support, under today's name and
    // the earlier one, are never offered as orphaned data; the support folder itself lies
    // below XDG_DATA_HOME, where the scan's history goes.
    void ownFoldersAreNoOrphans() {
        EnvScope env;
        FakeDu du;
        const QString support = home() + QStringLiteral("/Library/Application Support/");
        for (const char* name : {"Vantrel", "Quarnel", "OrphanData"})
            du.set(env.mkdir(QStringLiteral("Library/Application Support/") + QLatin1String(name)), 30000);
        VM vm(testPool());
        QVERIFY(runScan(vm));
        QVERIFY(find(vm, support + QStringLiteral("OrphanData")));
        QVERIFY(!find(vm, support + QStringLiteral("Vantrel")));
        QVERIFY(!find(vm, support + QStringLiteral("Quarnel")));
        QVERIFY(QFileInfo(env.dataHome() + QStringLiteral("/Vantrel/Vantrel/scans.json")).isFile());
        for (const Item& it : vm.results().items()) QVERIFY2(!it.path.startsWith(env.dataHome()), qPrintable(it.path));
    }

    // A scan history that does not decode is moved aside by the scan's task, and the
    // message line says so, once.
    void undecodableScanHistoryIsReported() {
        EnvScope env;
        FakeDu du;
        const QDateTime when(QDate(2026, 12, 16), QTime(17, 15), Qt::UTC);
        env.clockAt(when);
        du.set(env.mkdir(QStringLiteral("Library/Caches/Yarn")), 100);
        const QString scans = env.dataHome() + QStringLiteral("/Vantrel/Vantrel/scans.json");
        QVERIFY(writeFile(scans, 3));  // "vvv": not JSON
        VM vm(testPool());
        QVERIFY(runScan(vm));
        const QString expected = QStringLiteral("Không đọc được %1; tệp cũ đã được cất sang %2.")
                                     .arg(displayPath(scans), displayPath(scans + ".unreadable-20261216T171500Z"));
        QTRY_COMPARE(vm.status().text(), expected);
        QVERIFY(vm.status().hasIssues());
        QVERIFY(QFileInfo(scans + ".unreadable-20261216T171500Z").isFile());
        // The fresh file decodes: the next scan has nothing to say.
        env.clockAt(when.addSecs(7200));
        QVERIFY(runScan(vm));
        QVERIFY(vm.status().text().isEmpty());
    }
};

QTEST_GUILESS_MAIN(ScanTest)
#include "tst_scan.moc"
