/*
 * Checks the scan results, selection, grouping, page names, settings notices and folder map that a
 * VM exposes, mostly with made-up findings instead of a real scan. Tests of sums and selection
 * write findings as short strings, hand them to a VM through VMTestAccess and compare what
 * results() derives from them. The tests share one EnvScope, created before the first and dropped
 * after the last, so a test that changes the home folder or the settings file must put it back
 * before it ends. The settings and map tests also depend on the event loop, because the outcome
 * they check arrives later than the call that causes it.
 */
#include "fixtures/FileWorkTestAccess.h"
#include "core/Home.h"
#include "engine/CleanGroup.h"
#include "engine/Page.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/FileFlags.h"
#include "fixtures/Finding.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "platform/files/Defaults.h"
#include "platform/files/FileFacts.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// Keeps the order and any duplicates of the list, so comparing the result with a literal list also
// checks the order in which the model returns its items.
QStringList paths(const QList<Item>& list) {
    QStringList out;
    for (const Item& it : list) out << it.path;
    return out;
}

}  // namespace

class VMTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    // A failed check here makes Qt Test skip the test functions, so none of them runs without a
    // valid environment.
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    // Resetting here ends the environment while the application object still exists, rather than
    // later when the test object itself is destroyed.
    void cleanupTestCase() { env.reset(); }

    // A settings write that fails while the program runs leaves the file as it was and is
    // said in the message line, once while the writes go on failing.
    void failedSettingsWriteIsSaidOnce() {
        auto& d = platform::Defaults::shared();
        const QString folder = env->mkdir(QStringLiteral("settings-closed"));
        const QString file = folder + QStringLiteral("/Vantrel.ini");
        const QByteArray before("[General]\nalertTrashOn=true\n");
        {
            // The inner braces close the file, and so flush its bytes, before the settings are
            // reopened on it and its folder is locked.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
        }
        d.reopenForTesting(file);
        QVERIFY(setImmutable(folder, true));
        // The flag has to come off for the folder to be removable again, and the shared settings
        // must return to the environment's file or later tests would write to this one. As a guard
        // it also runs when a check below fails and returns early; being declared before the VM,
        // it runs after the VM is gone.
        const auto restore = qScopeGuard([&] {
            setImmutable(folder, false);
            d.reopenForTesting(env->settingsFile());
        });
        VM vm(testPool());
        // Counts changes of the message line from before the first failing write, so a notice said
        // twice would show up as 2.
        QSignalSpy shown(&vm.status(), &StatusMessage::changed);
        d.setValue(QStringLiteral("alertTrashOn"), false);  // written soon after, on this thread
        // The wait runs this thread's event loop, which the delayed write needs in order to happen
        // at all; checking straight after setValue() would be too early.
        QVERIFY(QTest::qWaitFor([&] { return vm.status().hasIssues(); }, vantrel::test::patienceMs));
        // The message has to name the file by its last two path parts, here
        // settings-closed/Vantrel.ini, so the check doesn't depend on how the leading folders are
        // written.
        QVERIFY2(vm.status().text().contains(file.section(QLatin1Char('/'), -2)), qPrintable(vm.status().text()));
        QCOMPARE(shown.count(), 1);
        // Writes that fail again say nothing more.
        d.setValue(QStringLiteral("alertTrashOn"), true);
        QVERIFY(d.sync().has_value());
        d.setValue(QStringLiteral("remindOn"), false);
        QVERIFY(d.sync().has_value());
        // Delivers whatever the repeated failures may have queued; without this a second notice
        // could still be on its way when the count is read.
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 1);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // Hidden entries are listed too, so a temporary or lock file left behind by a failed write
        // would fail the comparison.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Vantrel.ini")});
    }

    // A finding is written as path:level:kb, with s for safe, c for caution and n for never; +
    // after the level marks it selected, U in use and L no-delete. An attributed size is a
    // finding's own size less that of the findings directly inside it: /x with 10000 holding /x/a
    // with 4000 keeps 6000.
    void attribution_data() {
        QTest::addColumn<QStringList>("findings");
        QTest::addColumn<QStringList>("attributed");  // "path kb", the whole map
        QTest::newRow("three levels of nesting") << QStringList{"/x:s:10000", "/x/a:c:4000", "/x/a/b:s:1000"}
                                                 << QStringList{"/x 6000", "/x/a 3000", "/x/a/b 1000"};
        // 100 less 300 would be negative, so the parent stops at 0; it still has an entry in the
        // map.
        QTest::newRow("nested larger than its parent")
            << QStringList{"/x:s:100", "/x/a:s:300"} << QStringList{"/x 0", "/x/a 300"};
        // /x/ab begins with the text /x/a but is not inside it, so nesting has to be decided at a
        // slash and both keep their full size.
        QTest::newRow("sibling sharing a prefix")
            << QStringList{"/x/a:s:10", "/x/ab:s:20"} << QStringList{"/x/a 10", "/x/ab 20"};
        // Two findings for one path become a single entry with the larger size, 7, whichever comes
        // first and whatever their levels; adding them would give 12.
        QTest::newRow("duplicate path, larger first") << QStringList{"/x:s:7", "/x:c:5"} << QStringList{"/x 7"};
        QTest::newRow("duplicate path, larger last") << QStringList{"/x:s:5", "/x:n:7"} << QStringList{"/x 7"};
        // /a loses 50 for /a/b and 10 for /a/d, leaving 40. /a/b/c is already part of the 50, so
        // subtracting its 30 from /a as well would count it twice.
        QTest::newRow("only outermost descendants count")
            << QStringList{"/a:s:100", "/a/b:s:50", "/a/b/c:s:30", "/a/d:s:10"}
            << QStringList{"/a 40", "/a/b 20", "/a/b/c 30", "/a/d 10"};
        QTest::newRow("never findings nest too")
            << QStringList{"/a:s:100", "/a/k:n:60"} << QStringList{"/a 40", "/a/k 60"};
    }
    void attribution() {
        QFETCH(QStringList, findings);
        QFETCH(QStringList, attributed);
        VM vm(testPool());
        // Qualified because QFETCH has just declared a local variable named findings, which hides
        // the function.
        VMTestAccess::setItems(vm, vantrel::findings(findings));
        QHash<QString, qint64> expected;
        // Splits at the first space, so "/x 6000" becomes the key /x and the number 6000; an
        // expected path therefore can't contain a space.
        for (const QString& a : std::as_const(attributed))
            expected.insert(a.section(QLatin1Char(' '), 0, 0), a.section(QLatin1Char(' '), 1).toLongLong());
        QCOMPARE(VMTestAccess::attributed(vm), expected);
    }

    // Level and group totals add attributed sizes, so nested findings are counted once.
    void totals() {
        VM vm(testPool());
        const QString h = home();
        VMTestAccess::setItems(
            vm, findings({h + "/Library/Caches:s:10000", h + "/Library/Caches/com.x:c:4000", h + "/Library/Logs:s:3000",
                          h + "/.npm:sL:2000", h + "/.Trash:s:500", h + "/Library/Developer:n:800",
                          platform::volumesRoot() + "/USB/.Trashes/0:c:700"}));
        QCOMPARE(vm.results().total(Level::safe), 6000 + 3000 + 2000 + 500);
        QCOMPARE(vm.results().total(Level::caution), 4000 + 700);
        QCOMPARE(vm.results().total(Level::never), 800);
        // The right side leaves out the 4000 of com.x, since it lies within the 10000 of Caches:
        // both sides come to 17000, so no kilobyte is lost or counted twice across the levels.
        QCOMPARE(vm.results().total(Level::safe) + vm.results().total(Level::caution) + vm.results().total(Level::never),
                 10000 + 3000 + 2000 + 500 + 800 + 700);
        QCOMPARE(vm.results().total(CleanGroup::cache), 6000);  // the caution finding inside is not counted
        QCOMPARE(vm.results().total(CleanGroup::logs), 3000);
        QCOMPARE(vm.results().total(CleanGroup::dev), 2000);  // safe only: the never finding is left out
        // The volume's bin is a caution finding, so its 700 stays out of this group total although
        // trashBins() below lists it.
        QCOMPARE(vm.results().total(CleanGroup::trash), 500);
        QCOMPARE(vm.results().total(CleanGroup::mail), 0);
        QCOMPARE(vm.results().recreatableKB(), 6000 + 3000);  // no trash, no no-delete
        QCOMPARE(paths(vm.results().trashBins()), (QStringList{h + "/.Trash", platform::volumesRoot() + "/USB/.Trashes/0"}));
        QCOMPARE(paths(vm.results().items(Level::caution)),
                 (QStringList{h + "/Library/Caches/com.x", platform::volumesRoot() + "/USB/.Trashes/0"}));
    }

    // The selected size and the deletable list treat nesting differently: with /s and /s/in both
    // selected, the 300 inside is already part of the 1000, yet both paths are listed.
    void selection_data() {
        QTest::addColumn<QStringList>("findings");
        QTest::addColumn<qint64>("selectedKB");
        QTest::addColumn<QStringList>("deletable");
        QTest::newRow("folder and a finding inside it")
            << QStringList{"/s:s+:1000", "/s/in:s+:300"} << qint64(1000) << QStringList{"/s", "/s/in"};
        QTest::newRow("inner finding of an unselected folder")
            << QStringList{"/s:s:1000", "/s/in:s+:300"} << qint64(300) << QStringList{"/s/in"};
        QTest::newRow("siblings sharing a prefix")
            << QStringList{"/s:s+:1000", "/sx:s+:300"} << qint64(1300) << QStringList{"/s", "/sx"};
        QTest::newRow("in use counts nowhere")
            << QStringList{"/t:s+U:500", "/a:s+:10"} << qint64(10) << QStringList{"/a"};
        QTest::newRow("no-delete counts nowhere")
            << QStringList{"/t:s+L:500", "/a:s+:10"} << qint64(10) << QStringList{"/a"};
        QTest::newRow("never counts nowhere")
            << QStringList{"/t:n+:500", "/a:s+:10"} << qint64(10) << QStringList{"/a"};
        // A selected folder that is in use is not removed, so it must not absorb the finding
        // inside it: 300 counts, not 0.
        QTest::newRow("excluded folder hides nothing inside")
            << QStringList{"/s:s+U:1000", "/s/in:s+:300"} << qint64(300) << QStringList{"/s/in"};
        // Removing /s takes its whole content along, so the full 1000 counts, not the 700
        // attributed to it once the caution finding is subtracted.
        QTest::newRow("plain size, not attributed")
            << QStringList{"/s:s+:1000", "/s/in:c:300"} << qint64(1000) << QStringList{"/s"};
        QTest::newRow("caution counts") << QStringList{"/c:c+:40"} << qint64(40) << QStringList{"/c"};
        QTest::newRow("nothing selected") << QStringList{"/a:s:10", "/b:s:20"} << qint64(0) << QStringList();
    }
    void selection() {
        QFETCH(QStringList, findings);
        QFETCH(qint64, selectedKB);
        QFETCH(QStringList, deletable);
        VM vm(testPool());
        VMTestAccess::setItems(vm, vantrel::findings(findings));
        QCOMPARE(vm.results().selectedKB(), selectedKB);
        QCOMPARE(paths(vm.results().deletable()), deletable);

        // While a scan runs nothing may be removed, but the selection is still reported.
        VMTestAccess::setScanning(vm, true);
        QVERIFY(vm.results().deletable().isEmpty());
        QCOMPARE(vm.results().selectedKB(), selectedKB);
    }

    // Many of these paths fit more than one group, and the rows fix which wins: trash before logs,
    // mail before tmp, and tmp and logs before dev. Whatever fits none falls back to cache.
    void group_data() {
        QTest::addColumn<QString>("path");  // {home}, {tmp} and {volumes} are filled in
        QTest::addColumn<int>("group");
        const int cache = int(CleanGroup::cache), dev = int(CleanGroup::dev), logs = int(CleanGroup::logs),
                  mail = int(CleanGroup::mail), tmp = int(CleanGroup::tmp), trash = int(CleanGroup::trash);
        QTest::newRow("home trash") << "{home}/.Trash" << trash;
        QTest::newRow("inside the home trash") << "{home}/.Trash/x" << cache;
        QTest::newRow("volume trash holding logs") << "{volumes}/USB/.Trashes/0/Library/Logs" << trash;
        QTest::newRow(".Trashes without a slash") << "{volumes}/USB/.Trashes" << cache;
        QTest::newRow("home trash in the data folder") << "{home}/.local/share/Trash" << trash;
        QTest::newRow("inside the data folder's trash") << "{home}/.local/share/Trash/files" << cache;
        QTest::newRow("volume's own trash") << "{volumes}/USB/.Trash-{uid}" << trash;
        QTest::newRow("volume's shared trash") << "{volumes}/USB/.Trash/{uid}" << trash;
        // Appending 1 turns a user id such as 1000 into 10001, so the id must match to its end and
        // not merely as a prefix.
        QTest::newRow("another user's trash") << "{volumes}/USB/.Trash-{uid}1" << cache;
        QTest::newRow("mail downloads") << "{home}/Library/Containers/com.apple.mail/Data/Library/Mail Downloads"
                                        << mail;
        QTest::newRow("mail downloads under tmp") << "{tmp}/Mail Downloads" << mail;
        QTest::newRow("shared tmp before dev") << "{tmp}/x/Developer" << tmp;
        QTest::newRow("/private/tmp before dev") << "/private/tmp/x/Developer" << tmp;
        // Only what lies below the temporary folder belongs to tmp. The folder itself, and a
        // neighbour whose name merely starts the same way, stay in cache.
        QTest::newRow("the tmp folder itself") << "{tmp}" << cache;
        QTest::newRow("/private/tmp itself") << "/private/tmp" << cache;
        QTest::newRow("tmp prefix only") << "{tmp}x/a" << cache;
        QTest::newRow("logs before dev") << "{home}/Library/Logs/Developer" << logs;
        QTest::newRow("Developer") << "{home}/Library/Developer/Xcode" << dev;
        QTest::newRow(".npm") << "{home}/.npm/_cacache" << dev;
        QTest::newRow(".gradle") << "{home}/.gradle/caches" << dev;
        QTest::newRow(".pub-cache") << "{home}/.pub-cache/hosted" << dev;
        QTest::newRow("CocoaPods") << "{home}/Library/Caches/CocoaPods" << dev;
        QTest::newRow("Yarn") << "{home}/Library/Caches/Yarn" << dev;
        QTest::newRow("ReactNative") << "{home}/.ReactNative" << dev;
        QTest::newRow("sentry") << "{home}/.sentry" << dev;
        QTest::newRow("dotslash") << "{home}/Library/Caches/dotslash" << dev;
        QTest::newRow("Homebrew") << "{home}/Library/Caches/Homebrew" << dev;
        QTest::newRow("/.cache/") << "{home}/.cache/pip" << dev;
        QTest::newRow("Godot") << "{home}/Library/Application Support/Godot" << dev;
        QTest::newRow(".cache without a slash") << "{home}/.cache" << cache;
        QTest::newRow("case matters") << "{home}/developer" << cache;
        QTest::newRow("plain cache") << "{home}/Library/Caches/com.x" << cache;
    }
    void group() {
        QFETCH(QString, path);
        QFETCH(int, group);
        path.replace(QStringLiteral("{home}"), home());
        path.replace(QStringLiteral("{tmp}"), platform::tmpRoot());
        path.replace(QStringLiteral("{volumes}"), platform::volumesRoot());
        path.replace(QStringLiteral("{uid}"), QString::number(platform::currentUserId()));
        Item it;
        it.path = path;
        QCOMPARE(int(it.group()), group);
    }

    // A home folder kept in the temporary folder (a demo or fixture home) does not turn
    // its findings into temporary folders.
    void groupOfHomeInsideTmp() {
        // Both groups are worked out while the changed home is in force and compared only after it
        // is restored: a failing QCOMPARE returns at once and would otherwise leave the demo home
        // to the tests that follow.
        const QByteArray saved = qgetenv("VANTREL_HOME");
        qputenv("VANTREL_HOME", QFile::encodeName(platform::tmpRoot() + QStringLiteral("/demo-home")));
        resetHomeForTesting();
        Item logs, temp;
        logs.path = home() + QStringLiteral("/Library/Logs");
        temp.path = platform::tmpRoot() + QStringLiteral("/build-1");
        const CleanGroup logsGroup = logs.group(), tempGroup = temp.group();
        qputenv("VANTREL_HOME", saved);
        resetHomeForTesting();
        QCOMPARE(logsGroup, CleanGroup::logs);
        QCOMPARE(tempGroup, CleanGroup::tmp);
    }

    void groupRawValues() {
        // Raw values run from 0 to 5 without gaps; the numbers just outside, -1 and 6, must give
        // no group rather than a cast to an invalid one.
        for (int raw = 0; raw < 6; ++raw) QCOMPARE(int(cleanGroupFromRaw(raw).value()), raw);
        QVERIFY(!cleanGroupFromRaw(-1));
        QVERIFY(!cleanGroupFromRaw(6));
        QCOMPARE(cleanGroupTitle(CleanGroup::tmp), QStringLiteral("Build Xcode trong /private/tmp"));
        // Every group's badge is in the interface's language.
        QCOMPARE(cleanGroupBadge(CleanGroup::dev), QStringLiteral("MÔI TRƯỜNG LẬP TRÌNH"));
    }

    // The raw value is the Vietnamese title itself, matched exactly, so changing a title also
    // changes which stored text finds its page.
    void pageRawValue_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<int>("page");  // -1 for none
        QTest::newRow("Vietnamese title") << "Tổng quan ổ đĩa" << int(Page::overview);
        QTest::newRow("basket title") << "Giỏ chờ xoá" << int(Page::basket);
        QTest::newRow("case name") << "overview" << -1;
        QTest::newRow("translation") << "Disk overview" << -1;
        QTest::newRow("other case") << "tổng quan ổ đĩa" << -1;
        QTest::newRow("without diacritics") << "Tong quan o dia" << -1;
        // Looks the same on screen but splits the accented letters into base and combining marks,
        // so it is a different string and finds no page.
        QTest::newRow("decomposed diacritics")
            << QString::fromUtf8("Tổng quan ổ đĩa").normalized(QString::NormalizationForm_D) << -1;
        QTest::newRow("trailing space") << "Tổng quan ổ đĩa " << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void pageRawValue() {
        QFETCH(QString, raw);
        QFETCH(int, page);
        const auto p = pageFromRawValue(raw);
        QCOMPARE(p.has_value() ? int(*p) : -1, page);
    }

    void pageRoundTrips() {
        QCOMPARE(allPages().size(), 10);
        for (Page p : allPages()) {
            // The leading :: is needed because the test slot of the same name hides the free
            // function inside this class.
            QCOMPARE(pageFromRawValue(::pageRawValue(p)), std::optional<Page>(p));
            QCOMPARE(pageFromCaseName(pageCaseName(p)), std::optional<Page>(p));
        }
    }

    // Files change exactly while someone holds the file-work lock; a scan changes none.
    void changingFiles_data() {
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<int>("holder");  // a FileWorker, or -1 for none
        QTest::addColumn<bool>("changing");
        QTest::newRow("idle") << false << -1 << false;
        QTest::newRow("scanning only") << true << -1 << false;
        QTest::newRow("deleting a path") << false << int(FileWorker::removal) << true;
        QTest::newRow("deleting while scanning") << true << int(FileWorker::removal) << true;
        QTest::newRow("moving to the Trash") << false << int(FileWorker::trashMove) << true;
        QTest::newRow("relocating") << false << int(FileWorker::relocation) << true;
        QTest::newRow("emptying the trash") << false << int(FileWorker::trashEmptying) << true;
        QTest::newRow("another part moving files") << false << int(FileWorker::duplicates) << true;
    }
    void changingFiles() {
        QFETCH(bool, scanning);
        QFETCH(int, holder);
        QFETCH(bool, changing);
        VM vm(testPool());
        VMTestAccess::setScanning(vm, scanning);
        // Stays empty for holder -1. Otherwise it keeps the lock until the function ends, so the
        // lock is still held when changingFiles() is read.
        FileWork::Lease lease;
        if (holder >= 0) lease = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker(holder));
        QCOMPARE(vm.fileJobs().changingFiles(), changing);
    }

    // A second listing of the folder on show supersedes the first, which is dropped
    // even though both name the same folder; the map takes the newer listing only.
    void secondListingOfOneFolderSupersedesTheFirst() {
        const QString folder = home() + QStringLiteral("/Maps");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/a")));
        FakeDu du;
        du.set(folder + QStringLiteral("/a"), 100);
        platform::TaskPool pool;  // of its own: shut down below to know both listings ended
        VM vm(pool);
        du.hold();
        vm.loadMap(folder);
        // Waits until the first listing has really begun measuring and is held there; without this
        // the second call could replace it before it started, and nothing would be superseded
        // midway.
        QTRY_COMPARE(du.calls(folder + QStringLiteral("/a")), 1);
        du.set(folder + QStringLiteral("/a"), 200);
        vm.loadMap(folder);
        du.release();
        QTRY_VERIFY(!vm.map().loading());
        QCOMPARE(vm.map().entries().size(), 1);
        QCOMPARE(vm.map().entries().first().kb, 200);
        // Once both listings have ended on their threads, anything they sent has arrived:
        // the first listing, stopped when it was superseded, never changes the map.
        QSignalSpy later(&vm.map(), &SpaceMap::changed);
        // Shutting the pool down waits for its threads, and sendPostedEvents() then delivers what
        // they queued for this thread. Only after both does a count of 0 show that no late result
        // came, rather than that none had come yet.
        QVERIFY(pool.shutdown(vantrel::test::patience));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(later.count(), 0);
        QCOMPARE(vm.map().entries().size(), 1);
        QCOMPARE(vm.map().entries().first().kb, 200);
    }
};

// Runs the tests with a QCoreApplication, which provides the event loop the waits need without
// requiring a display.
QTEST_GUILESS_MAIN(VMTest)
#include "tst_vm.moc"
