#include "fixtures/FileWorkTestAccess.h"
#include "core/Home.h"
#include "storage/MeasureDisk.h"
#include "engine/Rule.h"
#include "storage/TrashBinPaths.h"
#include "storage/TrashItems.h"
#include "engine/VM.h"
#include "engine/EmptyTrashBins.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/Finding.h"
#include "fixtures/FolderChain.h"
#include "fixtures/RawNames.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "platform/system/SystemPaths.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace vantrel;

namespace {

// Runs a removal of the given findings and waits until the files are settled.
bool removeFindings(VM& vm, const QList<Item>& items) {
    VMTestAccess::setItems(vm, items);
    vm.deleteSelected();
    return QTest::qWaitFor([&] { return vm.removal().lastReport().has_value() && !vm.fileJobs().changingFiles(); }, 60000);
}

bool chattr(const QString& flag, const QString& path) {
    return QProcess::execute(QStringLiteral("chattr"), {flag, path}) == 0;
}

// Every entry below a folder with its size, links listed and not entered.
QStringList tree(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out << path.mid(folder.size() + 1) + QLatin1Char(' ') + QString::number(QFileInfo(path).size());
    }
    out.sort();
    return out;
}

}  // namespace

class RemovalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void safeEmptiedAroundForeign() {
        EnvScope env;
        const QString logs = env.mkdir(QStringLiteral("Library/Logs"));
        env.write(QStringLiteral("Library/Logs/a.log"), 300'000);
        env.write(QStringLiteral("Library/Logs/app/b.log"), 300'000);
        const QString foreign = env.mkdir(QStringLiteral("Library/Logs/keep/other"));
        env.write(QStringLiteral("Library/Logs/keep/other/c.log"), 100'000);
        env.write(QStringLiteral("Library/Logs/keep/d.log"), 100'000);  // beside the kept folder: removed
        Item it = Finding(logs).kb(measureDisk(logs).kb).selected();
        it.foreign = {QFile::encodeName(foreign)};
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {it}));
        QVERIFY(QFileInfo(logs).isDir());
        QVERIFY(QFile::exists(foreign + QStringLiteral("/c.log")));
        QVERIFY(!QFile::exists(logs + QStringLiteral("/a.log")));
        QVERIFY(!QFile::exists(logs + QStringLiteral("/app")));
        QVERIFY(!QFile::exists(logs + QStringLiteral("/keep/d.log")));
        const CleanResult r = vm.removal().lastReport()->result;
        QVERIFY(r.failed.isEmpty());
        QVERIFY(r.doneKB >= 600 && r.doneKB < it.kb);  // the kept folder is not credited
        QVERIFY(!vm.status().hasIssues());
    }

    // A safe location scanned and emptied, holding another user's folder and the user's
    // own folder whose names are one text apart from their bytes: the removal keeps
    // exactly the other user's folder and empties the user's own, whichever of the two
    // names is the undecodable one.
    void foreignKeptByItsBytes_data() {
        QTest::addColumn<bool>("foreignUndecodable");
        QTest::newRow("other user's name is not text") << true;
        QTest::newRow("the user's own name is not text") << false;
    }
    void foreignKeptByItsBytes() {
        QFETCH(bool, foreignUndecodable);
        EnvScope env;
        DeleteTreeOnExit clear(env.root());
        const QString logs = env.mkdir(QStringLiteral("Library/Logs"));
        env.write(QStringLiteral("Library/Logs/a.log"), 10'000);
        const LookAlikeNames names = lookAlikeNames("sub-");
        const QByteArray foreign = nativePath(logs, foreignUndecodable ? names.undecodable : names.lookAlike);
        const QByteArray own = nativePath(logs, foreignUndecodable ? names.lookAlike : names.undecodable);
        QVERIFY(makeFolderAt(foreign) && writeFileAt(foreign + "/theirs.log", 10'000) && giveToNobody(foreign));
        QVERIFY(makeFolderAt(own) && writeFileAt(own + "/mine.log", 10'000));

        VM vm(testPool());
        {
            FakeDu du;
            du.set(logs, 100'000);
            vm.scan();
            QVERIFY(QTest::qWaitFor([&] { return !vm.results().scanning(); }, 60000));
        }
        QUuid id;
        for (const Item& it : vm.results().items())
            if (it.path == logs) id = it.id;
        QVERIFY(!id.isNull());
        vm.results().setItemsSelected({id}, true);
        vm.deleteSelected();
        QVERIFY(QTest::qWaitFor([&] { return vm.removal().lastReport().has_value() && !vm.fileJobs().changingFiles(); }, 60000));

        QVERIFY(existsAt(foreign + "/theirs.log"));
        QVERIFY(!existsAt(own));
        QVERIFY(!existsAt(QFile::encodeName(logs) + "/a.log"));
        QVERIFY(vm.removal().lastReport()->result.failed.isEmpty());
    }

    void cautionToTrashNeverUntouched() {
        EnvScope env;
        const QString downloads = env.mkdir(QStringLiteral("Downloads/old"));
        env.write(QStringLiteral("Downloads/old/x.zip"), 10'000);
        const QString docs = env.mkdir(QStringLiteral("Documents"));
        env.write(QStringLiteral("Documents/cv.txt"), 10);
        VM vm(testPool());
        QVERIFY(removeFindings(
            vm, {Finding(downloads).caution().kb(12).selected(), Finding(docs).never().kb(4).selected()}));
        QVERIFY(!QFile::exists(downloads));
        QVERIFY(QFile::exists(home() + QStringLiteral("/.local/share/Trash/files/old/x.zip")));
        QVERIFY(QFile::exists(docs + QStringLiteral("/cv.txt")));
        QCOMPARE(vm.removal().lastReport()->result.trashedKB,
                 measureDisk(home() + QStringLiteral("/.local/share/Trash/files/old")).kb);
        QCOMPARE(vm.removal().lastReport()->result.doneKB, qint64(0));
    }

    // A move to the Trash is credited with what moved, measured where it lies now, never
    // with the size it was listed with: an item that grew or shrank since the listing
    // counts as it was at the move, and one gone before the move counts nothing. Both ways
    // to the Trash: a caution finding of a removal, and the basket's entries.
    void trashCreditsWhatMoved_data() {
        QTest::addColumn<bool>("viaBasket");
        QTest::addColumn<qint64>("bytesNow");  // -1: gone before the move
        for (const bool basket : {false, true}) {
            const char* way = basket ? "basket" : "finding";
            QTest::addRow("%s grew", way) << basket << qint64(3'000'000);
            QTest::addRow("%s shrank", way) << basket << qint64(100);
            QTest::addRow("%s gone", way) << basket << qint64(-1);
        }
    }
    void trashCreditsWhatMoved() {
        QFETCH(bool, viaBasket);
        QFETCH(qint64, bytesNow);
        EnvScope env;
        const qint64 listedKB = 400;
        const QString folder = env.mkdir(QStringLiteral("Downloads/old"));
        if (bytesNow >= 0)
            env.write(QStringLiteral("Downloads/old/x.zip"), bytesNow);
        else
            QVERIFY(QDir(folder).removeRecursively());
        const QString inTrash = home() + QStringLiteral("/.local/share/Trash/files/old");
        CleanResult result;
        if (viaBasket) {
            result = processTrashItems({BasketItem{folder, listedKB}}, canBasket, {}).result;
        } else {
            VM vm(testPool());
            QVERIFY(removeFindings(vm, {Finding(folder).caution().kb(listedKB).selected()}));
            result = vm.removal().lastReport()->result;
        }
        QCOMPARE(QFileInfo::exists(inTrash), bytesNow >= 0);
        const qint64 moved = bytesNow >= 0 ? measureDisk(inTrash).kb : 0;
        if (bytesNow > 1'000'000) QVERIFY(moved > 2900);
        if (bytesNow >= 0 && bytesNow < 1000) QVERIFY(moved < 100);
        QCOMPARE(result.trashedKB, moved);
    }

    // A temporary folder that a running process uses is skipped and counted.
    void busyTemporaryFolderSkipped() {
        EnvScope env;
        const QString tmp = platform::tmpRoot() + QStringLiteral("/build-123");
        QVERIFY(QDir().mkpath(tmp));
        QVERIFY(writeFile(tmp + QStringLiteral("/obj.o"), 1000));
        // Old enough that only the process's use can mark it busy.
        QCOMPARE(QProcess::execute(QStringLiteral("touch"), {QStringLiteral("-d"), QStringLiteral("2 days ago"), tmp,
                                                             tmp + QStringLiteral("/obj.o")}),
                 0);
        QProcess holder;
        holder.setWorkingDirectory(tmp);
        holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(holder.waitForStarted());
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(tmp).caution().kb(4).selected()}));
        holder.kill();
        holder.waitForFinished();
        QVERIFY(QFile::exists(tmp + QStringLiteral("/obj.o")));
        QCOMPARE(vm.removal().lastReport()->result.busy, 1);
        QVERIFY(vm.status().hasIssues());
        QVERIFY(vm.status().text().contains(QStringLiteral("bỏ qua 1 thư mục đang được dùng")));
    }

    void immutableFileOneReason() {
        EnvScope env;
        const QString cache = env.mkdir(QStringLiteral("Library/Caches/Yarn"));
        const QString locked = env.write(QStringLiteral("Library/Caches/Yarn/locked.bin"), 10);
        env.write(QStringLiteral("Library/Caches/Yarn/free.bin"), 10);
        env.write(QStringLiteral("Library/Caches/Yarn/sub/free2.bin"), 10);
        QVERIFY2(chattr(QStringLiteral("+i"), locked), "chattr +i must work on the temporary folder's file system");
        VM vm(testPool());
        const bool done = removeFindings(vm, {Finding(cache).kb(100).selected()});
        chattr(QStringLiteral("-i"), locked);
        QVERIFY(done);
        QVERIFY(QFile::exists(locked));
        QVERIFY(!QFile::exists(cache + QStringLiteral("/free.bin")));
        QVERIFY(!QFile::exists(cache + QStringLiteral("/sub")));
        const QStringList failed = vm.removal().lastReport()->result.failed;
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed[0].startsWith(QStringLiteral("~/Library/Caches/Yarn/locked.bin — ")), qPrintable(failed[0]));
        QVERIFY(failed[0].endsWith(QStringLiteral("tệp bị khoá (immutable)")));
    }

    // The finding's folder was replaced by a link after the scan: nothing behind the link
    // is deleted.
    void linkSwappedIn_data() {
        QTest::addColumn<bool>("targetInHome");
        QTest::newRow("link into Documents") << true;
        QTest::newRow("link outside the home folder") << false;
    }
    void linkSwappedIn() {
        QFETCH(bool, targetInHome);
        EnvScope env;
        QTemporaryDir outside;
        const QString target = targetInHome ? env.mkdir(QStringLiteral("Documents")) : outside.path();
        QVERIFY(writeFile(target + QStringLiteral("/precious.txt"), 10));
        env.mkdir(QStringLiteral("Library/Caches"));
        const QString yarn = home() + QStringLiteral("/Library/Caches/Yarn");
        QVERIFY(QFile::link(target, yarn));
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(yarn).kb(100).selected()}));
        QVERIFY(QFile::exists(target + QStringLiteral("/precious.txt")));
        QCOMPARE(vm.removal().lastReport()->result.doneKB, qint64(0));
        // Inside the home folder it is reported; outside it the finding left its place.
        QCOMPARE(vm.removal().lastReport()->result.failed.size(), targetInHome ? 1 : 0);
    }

    // The figures come from what the removal took away: a finding replaced since the scan
    // by an empty folder of the same name is credited with nothing, whatever the scan
    // measured.
    void replacedFindingCreditsNothing() {
        EnvScope env;
        env.write(QStringLiteral("Library/Caches/Yarn/big.bin"), 200'000);
        const QString yarn = home() + QStringLiteral("/Library/Caches/Yarn");
        const qint64 scanned = measureDisk(yarn).kb;
        QVERIFY(scanned >= 150);
        QVERIFY(QDir(yarn).removeRecursively() && QDir().mkdir(yarn));
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(yarn).kb(scanned).selected()}));
        const CleanResult r = vm.removal().lastReport()->result;
        QCOMPARE(r.doneKB, qint64(0));
        QVERIFY2(!vm.status().text().contains(QStringLiteral("Đã xoá vĩnh viễn")), qPrintable(vm.status().text()));
    }

    // Each finding left as it was is named with its reason: one gone before the removal,
    // one turned into a link leading out of the home folder. The result never says that
    // nothing was handled.
    void skippedFindingsNamed() {
        EnvScope env;
        QTemporaryDir outside;
        QVERIFY(writeFile(outside.path() + QStringLiteral("/precious.txt"), 10));
        env.mkdir(QStringLiteral("Library/Caches"));
        const QString gone = home() + QStringLiteral("/Library/Caches/Gone");
        const QString away = home() + QStringLiteral("/Library/Caches/Away");
        QVERIFY(QFile::link(outside.path(), away));
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(gone).kb(100).selected(), Finding(away).kb(100).selected()}));
        QVERIFY(QFile::exists(outside.path() + QStringLiteral("/precious.txt")));
        const CleanResult r = vm.removal().lastReport()->result;
        QCOMPARE(r.skipped.size(), 2);
        QVERIFY2(r.skipped[0].contains(QStringLiteral("Gone")) &&
                     r.skipped[0].endsWith(QStringLiteral(" — không còn tồn tại")),
                 qPrintable(r.skipped[0]));
        QVERIFY2(r.skipped[1].contains(QStringLiteral("Away")) &&
                     r.skipped[1].endsWith(QStringLiteral(" — đường dẫn nay dẫn ra ngoài thư mục nhà")),
                 qPrintable(r.skipped[1]));
        QCOMPARE(r.doneKB + r.trashedKB, qint64(0));
        const QString text = vm.status().text();
        QVERIFY2(!text.contains(QStringLiteral("Không có mục nào được xử lý")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("bỏ qua 2 mục")), qPrintable(text));
        QVERIFY(vm.status().hasIssues());
    }

    // A caution finding whose parent became a link into a never location stays put.
    void cautionThroughLinkIntoNever() {
        EnvScope env;
        const QString inDocs = env.mkdir(QStringLiteral("Documents/codex/sessions"));
        env.write(QStringLiteral("Documents/codex/sessions/chat.json"), 10);
        QVERIFY(QFile::link(home() + QStringLiteral("/Documents/codex"), home() + QStringLiteral("/.codex")));
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(home() + QStringLiteral("/.codex/sessions")).caution().kb(8).selected()}));
        QVERIFY(QFile::exists(inDocs + QStringLiteral("/chat.json")));
        QCOMPARE(vm.removal().lastReport()->result.trashedKB, qint64(0));
        QCOMPARE(vm.removal().lastReport()->result.failed.size(), 1);
        QVERIFY(vm.status().hasIssues());
    }

    // A row's Linux place inside the never-level ".config" is emptied like its row; the
    // rest of ".config" is never touched, even when a finding there claims to be safe.
    void linuxPlaceInsideNeverFolder_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("VS Code cache") << ".config/Code/CachedData" << true;
        QTest::newRow("Claude cache") << ".config/Claude/Cache" << true;
        QTest::newRow("VS Code settings") << ".config/Code/User" << false;
        QTest::newRow("other tool's config") << ".config/other" << false;
    }
    void linuxPlaceInsideNeverFolder() {
        QFETCH(QString, rel);
        QFETCH(bool, emptied);
        EnvScope env;
        const QString target = env.mkdir(rel);
        const QString inside = env.write(rel + QStringLiteral("/data/blob.bin"), 200'000);
        const QString besideCache = env.write(QStringLiteral(".config/Code/User/settings.json"), 10);
        const QString besideCacheToo = env.write(QStringLiteral(".config/Claude/config.json"), 10);
        const QString elsewhere = env.write(QStringLiteral(".config/other/tool.conf"), 10);
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(target).kb(measureDisk(target).kb).selected()}));
        const CleanResult r = vm.removal().lastReport()->result;
        QCOMPARE(QFile::exists(inside), !emptied);
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(r.failed.size(), emptied ? 0 : 1);
        QCOMPARE(r.doneKB > 0, emptied);
        QVERIFY(QFile::exists(besideCache));
        QVERIFY(QFile::exists(besideCacheToo));
        QVERIFY(QFile::exists(elsewhere));
    }

    // A home folder whose own path passes through a link is still the home folder.
    void homeReachedThroughLink() {
        EnvScope env;
        const QString linkedHome = env.root() + QStringLiteral("/home-link");
        QVERIFY(QFile::link(env.home(), linkedHome));
        qputenv("VANTREL_HOME", QFile::encodeName(linkedHome));
        resetHomeForTesting();
        const QString logs = env.mkdir(QStringLiteral("Library/Logs"));
        env.write(QStringLiteral("Library/Logs/a.log"), 10);
        const QString old = env.mkdir(QStringLiteral("Downloads/old"));
        VM vm(testPool());
        const bool done =
            removeFindings(vm, {Finding(home() + QStringLiteral("/Library/Logs")).kb(8).selected(),
                                Finding(home() + QStringLiteral("/Downloads/old")).caution().kb(4).selected()});
        const bool allowed = canBasket(home() + QStringLiteral("/Library/Logs/a.log"));
        qputenv("VANTREL_HOME", QFile::encodeName(env.home()));
        resetHomeForTesting();
        QVERIFY(done);
        QVERIFY(!QFile::exists(logs + QStringLiteral("/a.log")));
        QVERIFY(!QFile::exists(old));
        QVERIFY(vm.removal().lastReport()->result.failed.isEmpty());
        QVERIFY(allowed);
    }

    // A folder whose name only starts with the home folder's name ("/home/u2" beside
    // "/home/u") is another user's: a finding there is left as it is.
    void homeSiblingIsNotHome() {
        EnvScope env;
        const QString sibling = env.home() + QStringLiteral("2");
        const QString logs = sibling + QStringLiteral("/Library/Logs");
        QVERIFY(writeFile(logs + QStringLiteral("/a.log"), 10));
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(logs).kb(8).selected()}));
        QVERIFY(QFile::exists(logs + QStringLiteral("/a.log")));
        QCOMPARE(vm.removal().lastReport()->result.doneKB, qint64(0));
    }

    // A home folder of "/" would make every folder on the machine the user's own: a
    // finding outside the trash and temporary folders is then left as it is.
    void homeAtRootTouchesNothingElse() {
        EnvScope env;
        const QString logs = env.mkdir(QStringLiteral("Library/Logs"));
        env.write(QStringLiteral("Library/Logs/a.log"), 10);
        qputenv("VANTREL_HOME", "/");
        resetHomeForTesting();
        auto restore = qScopeGuard([&] {
            qputenv("VANTREL_HOME", QFile::encodeName(env.home()));
            resetHomeForTesting();
        });
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(logs).kb(8).selected()}));
        QVERIFY(QFile::exists(logs + QStringLiteral("/a.log")));
        QCOMPARE(vm.removal().lastReport()->result.doneKB, 0);
    }

    // A file system mounted inside a safe folder is never emptied with it.
    void mountInsideSafeFolderKept() {
        EnvScope env;
        const QString cache = env.mkdir(QStringLiteral("Library/Caches/Yarn"));
        env.write(QStringLiteral("Library/Caches/Yarn/a.bin"), 10);
        const QString mount = env.mkdir(QStringLiteral("Library/Caches/Yarn/mnt"));
        QCOMPARE(QProcess::execute(QStringLiteral("mount"),
                                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), mount}),
                 0);
        auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mount}); });
        QVERIFY(writeFile(mount + QStringLiteral("/remote.bin"), 10));
        VM vm(testPool());
        QVERIFY(removeFindings(vm, {Finding(cache).kb(100).selected()}));
        QVERIFY(QFile::exists(mount + QStringLiteral("/remote.bin")));
        QVERIFY(!QFile::exists(cache + QStringLiteral("/a.bin")));
        QCOMPARE(vm.removal().lastReport()->result.failed.size(), 1);
    }

    void nothingWhileChangingFiles() {
        EnvScope env;
        const QString cache = env.mkdir(QStringLiteral("Library/Caches/Yarn"));
        env.write(QStringLiteral("Library/Caches/Yarn/a"), 10);
        VM vm(testPool());
        VMTestAccess::setItems(vm, {Finding(cache).kb(100).selected()});
        const FileWork::Lease other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::duplicates);
        QSignalSpy removal(&vm.removal(), &RemovalRun::changed);
        vm.deleteSelected();
        vm.moveToTrash({BasketItem{cache, 100}});
        QVERIFY(!removal.wait(300));
        QVERIFY(vm.removal().deleting().isEmpty());
        QVERIFY(QFile::exists(cache + QStringLiteral("/a")));
    }

    void basketRefusedEntryStays() {
        EnvScope env;
        const QString ok = env.write(QStringLiteral("Downloads/a.zip"), 10);
        const QString refused = env.write(QStringLiteral("Documents/b.txt"), 10);
        VM vm(testPool());
        vm.records().setBasket({BasketItem{ok, 4}, BasketItem{refused, 4}});
        vm.moveToTrash(vm.records().basket());
        QVERIFY(QTest::qWaitFor([&] { return !vm.fileJobs().changingFiles() && vm.records().basket().size() == 1; }, vantrel::test::patienceMs));
        QCOMPARE(vm.records().basket().first().path, refused);
        QVERIFY(QFile::exists(refused));
        QVERIFY(!QFile::exists(ok));
        QVERIFY(vm.status().hasIssues());
        QVERIFY(vm.status().text().contains(QStringLiteral("~/Documents/b.txt")));
    }

    // Emptying only touches real trash folders, and a measurement that spans the emptying
    // publishes nothing.
    void emptyTrash() {
        EnvScope env;
        FakeDu du;  // real sizes, but du can be held
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        env.write(QStringLiteral(".local/share/Trash/files/old.iso"), 2'000'000);
        env.write(QStringLiteral("Downloads/keep.zip"), 10);
        VM vm(testPool());
        du.hold();
        vm.refreshTrash();
        QVERIFY(vm.trash().measuring());
        vm.emptyTrash({bin, bin, home() + QStringLiteral("/Downloads")});
        QVERIFY(vm.trash().emptying());
        du.release();
        QVERIFY(QTest::qWaitFor([&] { return !vm.trash().emptying() && !vm.trash().measuring(); }, vantrel::test::patienceMs));
        QVERIFY(QFile::exists(home() + QStringLiteral("/Downloads/keep.zip")));
        QVERIFY(!QFile::exists(bin + QStringLiteral("/files/old.iso")));
        QVERIFY(QFileInfo(bin).isDir());
        QVERIFY(QFileInfo(bin + QStringLiteral("/files")).isDir());
        QVERIFY(vm.trash().measuredKB().has_value());
        QVERIFY(*vm.trash().measuredKB() < 100);  // what remains, not the earlier measurement
        QCOMPARE(vm.trash().generation(), 1);
        QVERIFY(!vm.status().hasIssues());
    }

    // A folder whose deepest paths are longer than the system takes in one call is emptied,
    // measured before and after and credited like any other: the bin is no failure.
    void emptyTrashDeepFolder_data() {
        QTest::addColumn<int>("levels");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("1,500 levels, paths within the limit") << 1500 << QByteArray("d");
        QTest::newRow("2,000 levels, paths beyond the limit") << 2000 << QByteArray("dd");
    }
    void emptyTrashDeepFolder() {
        QFETCH(int, levels);
        QFETCH(QByteArray, name);
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        const QString files = env.mkdir(QStringLiteral(".local/share/Trash/files"));
        env.write(QStringLiteral(".local/share/Trash/info/") + QString::fromLatin1(name) + QStringLiteral(".trashinfo"),
                  10);
        const auto leftovers = qScopeGuard([&] { removeFolderChain(files, name); });
        QVERIFY(makeFolderChain(files, levels, name, "leaf", 100'000));

        const TrashEmptying out = emptyTrashBins({bin}, {});
        QCOMPARE(folderChainDepth(files, name), 0);
        QVERIFY2(out.report.result.failed.isEmpty(), qPrintable(out.report.result.failed.join(u'\n')));
        QVERIFY(out.report.result.doneKB >= levels * 4 + 100);  // every folder takes a block, and the leaf
        QVERIFY(!out.incomplete);
        QVERIFY(out.remains < 100);
    }

    void emptyTrashRefusesOthers() {
        EnvScope env;
        env.write(QStringLiteral("Downloads/keep.zip"), 10);
        VM vm(testPool());
        vm.emptyTrash({home() + QStringLiteral("/Downloads")});
        QVERIFY(!vm.trash().emptying());
        QVERIFY(vm.status().text().isEmpty());
        QCOMPARE(vm.trash().generation(), 0);
    }

    // A safe finding reached through a link on its way is not emptied: what lies behind the
    // link is another folder, here one that no rule protects.
    void safeFindingBehindLinkKept() {
        EnvScope env;
        const QString real = env.mkdir(QStringLiteral("Projects/caches/Yarn"));
        env.write(QStringLiteral("Projects/caches/Yarn/work.txt"), 10);
        env.mkdir(QStringLiteral("Library"));
        QVERIFY(QFile::link(home() + QStringLiteral("/Projects/caches"), home() + QStringLiteral("/Library/Caches")));
        VM vm(testPool());
        QVERIFY(removeFindings(
            vm, {Finding(home() + QStringLiteral("/Library/Caches/Yarn")).kb(measureDisk(real).kb).selected()}));
        QVERIFY(QFile::exists(real + QStringLiteral("/work.txt")));
        QCOMPARE(vm.removal().lastReport()->result.doneKB, qint64(0));
        QCOMPARE(vm.removal().lastReport()->result.failed.size(), 1);
    }

    // A racing process swaps a folder on the way to a basket entry for a link into
    // Documents, again and again, while entries move: nothing from Documents ever moves.
    void parentSwappedForLinkDuringMove() {
        EnvScope env;
        const QString docs = env.mkdir(QStringLiteral("Documents"));
        const QString precious = env.write(QStringLiteral("Documents/f.txt"), 7);
        const QString folder = env.mkdir(QStringLiteral("Downloads/sub"));
        const QString aside = home() + QStringLiteral("/Downloads/aside");
        const QString entry = folder + QStringLiteral("/f.txt");
        // The real folder, followed wherever the swaps put it.
        const int real = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(real >= 0);
        auto closeReal = qScopeGuard([real] { ::close(real); });

        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            const QByteArray f = QFile::encodeName(folder), a = QFile::encodeName(aside), d = QFile::encodeName(docs);
            while (!stop.load()) {
                ::rename(f.constData(), a.constData());
                ::symlink(d.constData(), f.constData());
                ::unlink(f.constData());
                ::rename(a.constData(), f.constData());
            }
        });
        int moved = 0;
        for (int round = 0; round < 1000 && QFileInfo(precious).size() == 7; ++round) {
            const int fd = ::openat(real, "f.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd >= 0) ::close(fd);
            moved += processTrashItems({BasketItem{entry, 1}}, canBasket, {}).moved.size();
        }
        stop = true;
        swapper.join();

        QVERIFY(QFile::exists(precious));
        QCOMPARE(QFileInfo(precious).size(), qint64(7));
        QVERIFY(moved > 0);  // entries did move from the real folder meanwhile
    }

    // A volume's trash folder that is a link leads to some other folder (here one holding a
    // session's sockets): it is no trash bin, and neither emptying the Trash nor cleaning a
    // finding left at its path touches that folder.
    void volumeTrashLinkUntouched_data() {
        QTest::addColumn<QString>("link");  // volume-relative, made a link to the volume's "sockets"
        QTest::addColumn<QString>("bin");   // the trash folder's path through the link
        const QString uid = QString::number(::getuid());
        QTest::newRow(".Trashes") << ".Trashes"
                                  << ".Trashes/" + uid;
        QTest::newRow(".Trash") << ".Trash"
                                << ".Trash/" + uid;
        QTest::newRow(".Trash-uid") << ".Trash-" + uid << ".Trash-" + uid;
    }
    void volumeTrashLinkUntouched() {
        QFETCH(QString, link);
        QFETCH(QString, bin);
        EnvScope env;
        const QString volume = platform::volumesRoot() + QStringLiteral("/USB");
        QVERIFY(QDir().mkpath(volume));
        QVERIFY2(::mount("vantrel-test", QFile::encodeName(volume).constData(), "tmpfs", 0, "size=4m") == 0,
                 qPrintable(qt_error_string(errno)));
        auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(volume).constData(), MNT_DETACH); });
        const QString sockets = volume + QStringLiteral("/sockets");
        const QString uid = QString::number(::getuid());
        // What a trash folder reached through the link would hold, in every layout.
        for (const QString& rel : {uid + QStringLiteral("/files/a.txt"), uid + QStringLiteral("/info/a.txt.trashinfo"),
                                   QStringLiteral("files/b.txt"), QStringLiteral("info/b.txt.trashinfo"),
                                   uid + QStringLiteral("/agent.sock"), QStringLiteral("bus.sock")})
            QVERIFY(writeFile(sockets + QLatin1Char('/') + rel, 5));
        QCOMPARE(::chmod(QFile::encodeName(sockets).constData(), 01777), 0);  // as a shared .Trash would be
        QVERIFY(QFile::link(sockets, volume + QLatin1Char('/') + link));
        const QString path = volume + QLatin1Char('/') + bin;
        const QStringList before = tree(sockets);

        for (const QString& listed : trashBinPaths()) QVERIFY2(!listed.startsWith(volume), qPrintable(listed));
        VM vm(testPool());
        vm.emptyTrash({path});
        QVERIFY(!vm.trash().emptying());
        QVERIFY(removeFindings(vm, {Finding(path).kb(100).selected()}));
        QCOMPARE(tree(sockets), before);
        QVERIFY(vm.removal().lastReport()->result.failed.isEmpty());  // it left its place: skipped silently
    }
};

QTEST_GUILESS_MAIN(RemovalTest)
#include "tst_removal.moc"
