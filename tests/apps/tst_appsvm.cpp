/*
 * Runs the applications model against scratch launcher entries, home folders, a fake package
 * manager and recorded questions, so that loads, filters and removals can be checked without
 * touching the real system. Some tests put lists straight into the model or call the uninstall
 * helpers directly; the longer ones write entries and files, load and select an application, set
 * the answer to the coming question, ask for the uninstall and look at files, Trash and message
 * line once the work is idle. Loading, measuring and moving happen off the calling thread, so
 * results are awaited rather than read at once. The answer has to be in place before the uninstall
 * is asked for, since the question arrives later. Tests that need a fixed order hold a reading,
 * act while it waits, and then release it.
 */
#include "fixtures/FileWorkTestAccess.h"
#include "apps/AppsVM.h"
#include "apps/LauncherFiles.h"
#include "apps/PackageNames.h"
#include "apps/RunningApp.h"
#include "apps/Uninstall.h"
#include "core/FileJobs.h"
#include "core/Home.h"
#include "fixtures/AppsFixture.h"
#include "fixtures/AppsVMTestAccess.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/LauncherEntries.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/ThreadWatch.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// Builds an application by hand, without a load. The path is derived from the name, so
// info("Firefox") gives /apps/Firefox on the internal volume "/" with 0 kB. The last use stays
// unset unless the caller fills it in, and the unused tab depends on that.
AppInfo info(const QString& name, const QString& id = {}, const QString& volume = QStringLiteral("/"),
             bool external = false, qint64 kb = 0) {
    AppInfo a;
    a.name = name;
    a.path = QStringLiteral("/apps/") + name;
    a.bundleID = id;
    a.volume = volume;
    a.external = external;
    a.kb = kb;
    return a;
}

// Builds a leftover row with just the fields the filters look at; no folder stands behind the
// path, so such rows are good for counting and selecting but not for moving.
Leftover leftover(const QString& path, qint64 kb, bool selected = false) {
    Leftover l;
    l.path = path;
    l.kb = kb;
    l.selected = selected;
    return l;
}

// Keeps the order of the list, so a comparison with its result checks the order as well as the
// membership.
QStringList namesOf(const QList<AppInfo>& apps) {
    QStringList out;
    for (const AppInfo& a : apps) out << a.name;
    return out;
}

}  // namespace

// The applications model: its derived lists, loads, and the quit and uninstall flows on a
// fixture launcher, home and Trash.
class AppsVMTest : public QObject {
    Q_OBJECT

    // The shared fixture, polling for a quit every 20 ms for half a second.
    struct Fixture : AppsFixture {
        // The limit matters to the test whose process ignores the request: it sits through the
        // whole 500 ms, about 25 polls, before the model gives up. A process that does end is
        // noticed within about one poll.
        Fixture() { vm.setQuitPolling(std::chrono::milliseconds(20), std::chrono::milliseconds(500)); }
    };

private Q_SLOTS:
    // Puts three applications straight into the model and changes one filter at a time, clearing
    // the earlier one before the next check, so each result can be put down to a single filter.
    void visibleFollowsQueryVolumeAndTab() {
        Hooks hooks;
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000);
        // The clock is fixed so that the ages below are exact: 181 days falls on the unused side
        // of the six-month limit and 179 days on the other, whatever day the test runs.
        hooks.clockAt(now);
        FileJobs work;
        AppsVM vm(testPool(), work);
        AppInfo fox = info(QStringLiteral("Firefox"), QStringLiteral("org.mozilla.firefox"));
        fox.lastUsed = now.addDays(-181);
        AppInfo recent = info(QStringLiteral("Recent"), QStringLiteral("org.example.Recent"), QStringLiteral("Archive"), true, 10);
        recent.lastUsed = now.addDays(-179);
        const AppInfo never = info(QStringLiteral("Never"), QStringLiteral("org.mozilla.thing"), QStringLiteral("/"), false, 5);
        AppsVMTestAccess::setApps(vm, {fox, recent, never});

        vm.setQuery(QStringLiteral("FIREFOX"));
        QCOMPARE(namesOf(vm.visible()), QStringList{QStringLiteral("Firefox")});
        // The query is matched against the bundle identifier too: "Never" has no "org.mozilla" in
        // its name and is found through org.mozilla.thing. The upper-case query above shows that
        // case does not count.
        vm.setQuery(QStringLiteral("org.mozilla"));
        QCOMPARE(namesOf(vm.visible()), (QStringList{QStringLiteral("Firefox"), QStringLiteral("Never")}));
        vm.setQuery(QString());
        // Only the 181-day application is listed. "Never" has no recorded last use, and an unknown
        // date is not taken as proof that it is unused.
        vm.setTab(AppTab::unused);
        QCOMPARE(namesOf(vm.visible()), QStringList{QStringLiteral("Firefox")});
        // Back to all applications first, because "Recent" was used 179 days ago and does not
        // belong to the unused tab.
        vm.setTab(AppTab::all);
        vm.setVolumeFilter(QStringLiteral("Archive"));
        QCOMPARE(namesOf(vm.visible()), QStringList{QStringLiteral("Recent")});
        // Every loaded application counts, whatever the filters; internal volumes first.
        QCOMPARE(vm.volumeStats(), (QList<VolumeStat>{{QStringLiteral("/"), false, 2, 5},
                                                      {QStringLiteral("Archive"), true, 1, 10}}));
        QCOMPARE(appTabTitle(AppTab::unused), QStringLiteral("Chưa dùng (>6 tháng)"));
    }

    // The three sizes lie around the limit for small rows: 1024 kB is shown and 1023 kB is hidden.
    // All three start selected, so the hidden count tells how many chosen rows the filters
    // currently keep out of sight.
    void leftoverFilters() {
        FileJobs work;
        AppsVM vm(testPool(), work);
        AppsVMTestAccess::setLeftovers(vm, {leftover(QStringLiteral("/h/.cache/org.a.Big"), 1024, true),
                                            leftover(QStringLiteral("/h/.cache/org.b.Small"), 1023, true),
                                            leftover(QStringLiteral("/h/.cache/org.c.Other"), 5000, true)});
        QCOMPARE(vm.visibleLeftovers().size(), 2);
        QCOMPARE(vm.hiddenSelectedCount(), 1);
        // Only org.a.Big matches, again without regard to case. The small row and org.c.Other are
        // both out of sight now, so the hidden selection grows from 1 to 2; hiding a row does not
        // deselect it.
        vm.setQuery(QStringLiteral("ORG.A"));
        QCOMPARE(vm.visibleLeftovers().size(), 1);
        QCOMPARE(vm.hiddenSelectedCount(), 2);
        vm.setQuery(QString());
        // With the query cleared and small rows shown, nothing selected is hidden any more, so the
        // count falls to 0.
        vm.setShowSmall(true);
        QCOMPARE(vm.hiddenSelectedCount(), 0);
        vm.clearLeftoverSelection();
        for (const Leftover& l : vm.leftovers()) QVERIFY(!l.selected);
    }

    // Loads one AppImage from the user's entries and one packaged entry in the Settings category,
    // and expects just the first in the list. It also checks that a load asked for while another
    // runs is ignored.
    void loadLeavesOutSystemApplications() {
        Fixture f;
        writeEntry(f.apps, QStringLiteral("a.desktop"),
                   QStringLiteral("Name=A\nExec=%1").arg(writeProgram(f.env.home() + QStringLiteral("/A.AppImage"))));
        const QString settings = writeEntry(f.env.dataDirs() + QStringLiteral("/applications"),
                                            QStringLiteral("settings.desktop"),
                                            QStringLiteral("Name=Settings\nExec=/bin/true\nCategories=Settings;"));
        // The fake package manager answers from these two tables: which package owns a file, and
        // what is known of that package. Without an owner the settings entry would not be taken as
        // coming from a package at all.
        f.pm.owners = {{settings, QStringLiteral("control-center")}};
        f.pm.packages = {{QStringLiteral("control-center"), {QStringLiteral("1"), 10, QStringLiteral("optional")}}};
        QSignalSpy spy(&f.vm, &AppsVM::changed);
        f.vm.load();
        QVERIFY(f.vm.loading());
        // Counted after the first load has begun, so a change announced at its start is not blamed
        // on the second call.
        const int before = spy.size();
        f.vm.load();  // already loading: nothing changes
        QCOMPARE(spy.size(), before);
        QTRY_VERIFY(!f.vm.loading());
        QCOMPARE(namesOf(f.vm.apps()), QStringList{QStringLiteral("A")});
        QVERIFY(f.vm.loadedAt());
    }

    // A newer selection supersedes an older one whose related files are still searched.
    void staleRelatedFilesAreDropped() {
        Fixture f;
        FakeDu du;
        f.env.mkdir(QStringLiteral(".cache/org.example.A"));
        f.env.mkdir(QStringLiteral(".cache/org.example.B"));
        AppInfo a = info(QStringLiteral("A"), QStringLiteral("org.example.A"));
        AppInfo b = info(QStringLiteral("B"), QStringLiteral("org.example.B"));
        AppsVMTestAccess::setApps(f.vm, {a, b});
        // Holding the measuring keeps A's search unfinished until B is selected. Without it A
        // could be done before the second selection, and there would be no late result to drop.
        du.hold();
        f.vm.select(a);
        f.vm.select(b);
        // Nothing of A may be shown under B while B's own search still waits.
        QVERIFY(f.vm.related().isEmpty());
        du.release();
        QTRY_VERIFY(!f.vm.relatedLoading());
        // Both folders exist and both searches may end after the release, so a single row with B's
        // path means that A's result neither replaced B's nor was added to it.
        QCOMPARE(f.vm.related().size(), 1);
        QCOMPARE(f.vm.related()[0].path, f.env.home() + QStringLiteral("/.cache/org.example.B"));
    }

    // An AppImage and its chosen related files go to the Trash; a related link that leads
    // out of the home folder is refused and stays.
    void uninstallsAnAppImage() {
        Fixture f;
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Tool.AppImage"));
        writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"), QStringLiteral("Name=Tool\nExec=%1").arg(image));
        writeFile(f.env.home() + QStringLiteral("/.cache/org.example.Tool/c"), 5000);
        // The target is an existing folder, so the link is not a broken one: what gets it refused
        // later is where it leads.
        const QString outside = f.env.system() + QStringLiteral("/etc");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(f.env.home() + QStringLiteral("/.local/state")));
        const QString link = f.env.home() + QStringLiteral("/.local/state/org.example.Tool");
        QVERIFY(QFile::link(outside, link));
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Tool")));
        // The cache folder and the link are both offered as related; the refusal of the link comes
        // at the move, not in the search.
        QCOMPARE(f.vm.related().size(), 2);
        f.selectAllRelated();
        // Made after the load and the selection, so that it counts the uninstall's announcement
        // alone.
        QSignalSpy announced(&f.work, &FileJobs::pathsChanged);

        // The answer is set before the request because the question is asked later, once the
        // readings it needs are done.
        f.questions.confirmWith(true);
        f.vm.askUninstall(*f.vm.selected());
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        const AskedQuestion q = f.questions.confirmations()[0];
        QCOMPARE(q.title, QStringLiteral("Gỡ Tool?"));
        QVERIFY(q.message.startsWith(QStringLiteral("App và 2 tệp liên quan đã chọn sẽ vào Thùng rác")));
        QVERIFY(q.destructive);
        QVERIFY(f.idle());
        // One announcement covers the application and its related files together; it may reach the
        // spy a little after the work is idle, hence the wait.
        QTRY_COMPARE(announced.size(), 1);

        QVERIFY(!QFileInfo::exists(image));
        QVERIFY(QFileInfo::exists(f.trashed(QStringLiteral("Tool.AppImage"))));
        QVERIFY(QFileInfo::exists(f.trashed(QStringLiteral("org.example.Tool"))));
        QVERIFY(QFileInfo(link).isSymLink());  // refused: it leads out of the home folder
        QVERIFY(QFileInfo::exists(outside));
        // The counts are of what really happened: two related files were chosen, the cache folder
        // moved and the link was refused, which gives 1 related item moved and 1 not handled.
        QCOMPARE(f.vm.messageLine().text(),
                 QStringLiteral("Đã chuyển Tool và 1 mục liên quan vào Thùng rác. Chỉ giải phóng chỗ sau "
                                "khi dọn Thùng rác. 1 mục chưa xử lý được."));
        QVERIFY(f.vm.messageLine().hasIssues());
        // The application leaves the list and the selection is cleared even though one related
        // item was refused, since the AppImage itself is gone.
        QVERIFY(f.vm.apps().isEmpty());
        QVERIFY(!f.vm.selectedID());
        QVERIFY(announced[0][0].toStringList().contains(image));
    }

    // The user's own launcher entry and its icon go to the Trash with the AppImage, named
    // in the question, so the application does not come back at the next load; an icon
    // that another entry names too stays.
    void theLauncherGoesWithTheApplication() {
        Fixture f;
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Tool.AppImage"));
        // The icon is given by a bare name, with no folder or extension, so tool.png has to be
        // found by searching the user's icon folders.
        const QString entry = writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"),
                                         QStringLiteral("Name=Tool\nExec=%1\nIcon=tool").arg(image));
        const QString icon = f.env.write(QStringLiteral(".local/share/icons/hicolor/48x48/apps/tool.png"), 10);
        const QString shared = writeProgram(f.env.home() + QStringLiteral("/Apps/Pair.AppImage"));
        writeEntry(f.apps, QStringLiteral("org.example.Pair.desktop"),
                   QStringLiteral("Name=Pair\nExec=%1\nIcon=pair").arg(shared));
        // Pair two runs a different AppImage but names the same icon, which makes the icon shared
        // while the two applications stay separate.
        writeEntry(f.apps, QStringLiteral("org.example.Pair2.desktop"),
                   QStringLiteral("Name=Pair two\nExec=%1 --two\nIcon=pair").arg(writeProgram(f.env.home() + QStringLiteral("/Apps/Pair2.AppImage"))));
        const QString pairIcon = f.env.write(QStringLiteral(".local/share/icons/hicolor/48x48/apps/pair.png"), 10);
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Tool")));
        f.questions.confirmWith(true);
        f.vm.askUninstall(*f.vm.selected());
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        // The message shows paths in their display form, so the expected path goes through the
        // same function instead of being compared as the full path.
        QVERIFY(f.questions.confirmations()[0].message.contains(displayPath(entry)));
        QVERIFY(f.idle());
        QVERIFY(!QFileInfo::exists(image) && !QFileInfo::exists(entry) && !QFileInfo::exists(icon));
        QVERIFY(QFileInfo::exists(f.trashed(QStringLiteral("org.example.Tool.desktop"))));
        QVERIFY(QFileInfo::exists(f.trashed(QStringLiteral("tool.png"))));

        // This loads the list anew after Tool's entry went to the Trash. Had the entry stayed,
        // Tool could be listed again here beside the two others.
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Pair")));
        QCOMPARE(namesOf(f.vm.apps()), (QStringList{QStringLiteral("Pair"), QStringLiteral("Pair two")}));
        f.vm.askUninstall(*f.vm.selected());
        // The recorder keeps the earlier question and its yes still stands, so the second
        // uninstall brings the count to 2 without a new answer being set.
        QTRY_COMPARE(f.questions.confirmations().size(), 2);
        QVERIFY(f.idle());
        QVERIFY(!QFileInfo::exists(shared));
        QVERIFY(QFileInfo::exists(pairIcon));  // Pair two still shows it
    }

    // The launcher files that go are those the question named: an icon that comes while it
    // is open stays, and its "no" moves nothing at all.
    void onlyTheNamedLauncherFilesGo_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("declined") << false;
        QTest::newRow("agreed") << true;
    }
    // Uses the moment in which the question is open: the hook adds a second icon of the same name
    // in another size and then gives the answer. The list of files must have been settled before
    // the question, so the new icon stays with a yes as well as with a no.
    void onlyTheNamedLauncherFilesGo() {
        QFETCH(bool, yes);
        Fixture f;
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Tool.AppImage"));
        const QString entry = writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"),
                                         QStringLiteral("Name=Tool\nExec=%1\nIcon=tool").arg(image));
        const QString icon = f.env.write(QStringLiteral(".local/share/icons/hicolor/48x48/apps/tool.png"), 10);
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Tool")));
        QString later;
        f.questions.onConfirm = [&](const AskedQuestion& q) {
            // The message has to name the first icon and must not mention the size that is yet to
            // come. If it is wrong, the hook says no and leaves "later" empty, which the check
            // after the work is idle reports.
            if (!q.message.contains(displayPath(icon)) || q.message.contains(QStringLiteral("64x64"))) return false;
            // Same name, other size: a fresh search after the answer would find this file as well,
            // and it would go to the Trash without having been named.
            later = f.env.write(QStringLiteral(".local/share/icons/hicolor/64x64/apps/tool.png"), 10);
            return yes;
        };
        f.vm.askUninstall(*f.vm.selected());
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QVERIFY(f.idle());
        QVERIFY(!later.isEmpty());
        QVERIFY(QFileInfo::exists(later));
        // With a yes the AppImage, its entry and the named icon are gone; with a no all three are
        // still there.
        QCOMPARE(QFileInfo::exists(image), !yes);
        QCOMPARE(QFileInfo::exists(entry), !yes);
        QCOMPARE(QFileInfo::exists(icon), !yes);
    }

    // What the uninstall question says is read on the pool, never on the window's thread:
    // the process table (is the application running?) and the user's icon folders (its
    // launcher files). While that reading is held the window goes on and nothing is asked;
    // once it ends the question follows, about the application still selected only. The
    // move after a yes reads the process table on the pool as well.
    void uninstallQuestionReadsOffTheWindowThread_data() {
        // The kind of reading is carried as an int and turned back into the enumeration in the
        // test, so the enumeration need not be made known to Qt's type system.
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("reselect");  // another application is selected meanwhile
        QTest::newRow("process table") << int(ThreadWatch::Work::processes) << false;
        QTest::newRow("icon search") << int(ThreadWatch::Work::themeIcons) << false;
        QTest::newRow("selection moved on") << int(ThreadWatch::Work::themeIcons) << true;
    }
    // Holds one kind of reading, checks that the request returned with nothing asked, then
    // releases it and follows the question to the end. In the reselect row the yes is given after
    // the selection has moved to Other.
    void uninstallQuestionReadsOffTheWindowThread() {
        QFETCH(int, held);
        QFETCH(bool, reselect);
        const auto work = ThreadWatch::Work(held);
        Fixture f;
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Tool.AppImage"));
        writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"),
                   QStringLiteral("Name=Tool\nExec=%1\nIcon=tool").arg(image));
        const QString other = writeProgram(f.env.home() + QStringLiteral("/Apps/Other.AppImage"));
        writeEntry(f.apps, QStringLiteral("org.example.Other.desktop"), QStringLiteral("Name=Other\nExec=%1").arg(other));
        const QString icon = f.env.write(QStringLiteral(".local/share/icons/hicolor/48x48/apps/tool.png"), 10);
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Tool")));
        // A copy, taken while Tool is selected; it stays valid when the selection changes later in
        // the test.
        const AppInfo tool = *f.vm.selected();

        ThreadWatch watch;
        // The hold begins only after the load has ended, so the reading that stops here belongs to
        // the uninstall question and not to the load.
        watch.hold(work);
        f.questions.confirmWith(true);
        f.vm.askUninstall(tool);
        // Checked straight after the call returns: a reading made inside the request itself would
        // already have been recorded on this thread.
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::processes));
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::themeIcons));
        QTRY_VERIFY_WITH_TIMEOUT(watch.held(work) == 1, vantrel::test::patienceMs);
        // The reading has been reached and waits, so the empty list means that the question
        // depends on it, not merely that nothing has started yet.
        QVERIFY(f.questions.asked.isEmpty());
        if (reselect) {
            // Another application is selected while the question is open: the yes is
            // about an application no longer selected, and nothing moves.
            f.questions.onConfirm = [&f](const AskedQuestion&) {
                for (const AppInfo& a : f.vm.apps())
                    if (a.name == QLatin1String("Other")) f.vm.select(a);
                // The answer is yes, so if the files stay it is because of the changed selection
                // and not because the user declined.
                return true;
            };
        }
        const int before = watch.elsewhere(ThreadWatch::Work::processes);
        watch.release(work);
        QTRY_COMPARE_WITH_TIMEOUT(f.questions.confirmations().size(), 1, vantrel::test::patienceMs);
        QVERIFY(f.questions.confirmations()[0].message.contains(displayPath(icon)));
        QVERIFY(f.idle());
        QCOMPARE(!QFileInfo::exists(image) && !QFileInfo::exists(icon), !reselect);
        if (!reselect) QVERIFY(watch.elsewhere(ThreadWatch::Work::processes) > before);  // read again at the move
        // Asked once more after the work is idle, so that the readings made at the move are
        // covered as well as those for the question.
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::processes));
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::themeIcons));
    }

    // An entry's icon names only that icon: a pattern character would match every icon of
    // the user's theme folders, and a path that climbs out of the icon folder names a file
    // elsewhere, and a folder holds every icon of a theme. None is offered for the Trash.
    void hostileIconNamesAreNoOnesFiles_data() {
        // "@icons" stands for the user's icon folder, whose place is known only once the fixture
        // exists; the test replaces it. The first three names are patterns, the rest are path
        // tricks or a folder.
        QTest::addColumn<QString>("icon");
        QTest::newRow("star") << QStringLiteral("*");
        QTest::newRow("question mark") << QStringLiteral("t??l");
        QTest::newRow("brackets") << QStringLiteral("[a-z]*");
        QTest::newRow("dot dot") << QStringLiteral("..");
        // Three steps up from .local/share/icons reach share, then .local, then the home, so the
        // path ends at Documents/letter.png, a file the test really writes.
        QTest::newRow("climbs out") << QStringLiteral("@icons/../../../Documents/letter.png");
        // Same letter, reached through hicolor: one more step up is needed to leave the theme. The
        // doubled slash checks that a path beginning with the icon folder's name is not accepted
        // on that ground alone.
        QTest::newRow("double slash") << QStringLiteral("@icons//hicolor/../../../../Documents/letter.png");
        QTest::newRow("a theme folder") << QStringLiteral("@icons/hicolor");
    }
    // Sets the icon name on a copy of the loaded application and asks for its launcher files
    // directly. The name thus arrives exactly as written, whatever reading an entry would do to
    // it, and nothing is moved.
    void hostileIconNamesAreNoOnesFiles() {
        QFETCH(QString, icon);
        Fixture f;
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Tool.AppImage"));
        writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"), QStringLiteral("Name=Tool\nExec=%1").arg(image));
        const QString themeIcon = f.env.write(QStringLiteral(".local/share/icons/hicolor/48x48/apps/tool.png"), 10);
        const QString letter = f.env.write(QStringLiteral("Documents/letter.png"), 10);
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Tool")));
        AppInfo info = *f.vm.selected();
        info.iconName = QString(icon).replace(QStringLiteral("@icons"), f.env.dataHome() + QStringLiteral("/icons"));
        const QStringList files = launcherFiles(info, f.vm.apps());
        QVERIFY2(!files.contains(themeIcon), qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY2(!files.contains(letter), qPrintable(files.join(QLatin1Char(' '))));
        // The application's own entry may still be offered; anything else would be a file that the
        // odd name led to.
        for (const QString& file : files) QVERIFY(file.endsWith(QStringLiteral(".desktop")));
    }

    // A theme's icons are never an application's files: only those its own integration
    // wrote (the user's hicolor theme and pixmaps folder) go with it, and none of a name
    // that a theme or a package provides too (folder, firefox).
    void themeIconsAreNoApplicationsFiles_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QStringList>("files");  // relative to the fixture's root: home/… or root/…
        // Which of the written files may be offered for the Trash. Both lists are sorted before
        // they are compared, so their order in a row has no meaning.
        QTest::addColumn<QStringList>("offered");
        // The icon is looked for in each size folder of hicolor and in the pixmaps folder, with
        // png, svg and xpm endings, and all three copies go together.
        QTest::newRow("its own integration's")
            << "tool"
            << QStringList{"home/.local/share/icons/hicolor/48x48/apps/tool.png",
                           "home/.local/share/icons/hicolor/scalable/apps/tool.svg", "home/.local/share/pixmaps/tool.xpm"}
            << QStringList{"home/.local/share/icons/hicolor/48x48/apps/tool.png",
                           "home/.local/share/icons/hicolor/scalable/apps/tool.svg", "home/.local/share/pixmaps/tool.xpm"};
        // Papirus provides "folder" too, so even the copy in the user's hicolor theme is held
        // back: the name is no longer the application's alone.
        QTest::newRow("a theme of the user's")
            << "folder"
            << QStringList{"home/.local/share/icons/Papirus/48x48/places/folder.svg",
                           "home/.local/share/icons/Papirus-Dark/16x16/places/folder.svg",
                           "home/.local/share/icons/hicolor/48x48/places/folder.png"}
            << QStringList{};
        // The older icon folder in the home counts as a source of themes as well. Flat's own
        // tool.png is enough to keep the hicolor copy from being offered.
        QTest::newRow("a theme in ~/.icons") << "tool"
                                             << QStringList{"home/.icons/Flat/apps/32/tool.png",
                                                            "home/.local/share/icons/hicolor/32x32/apps/tool.png"}
                                             << QStringList{};
        // The package's icon lies under the fixture's system root. It is not offered itself, and
        // it also protects the user's copy of the same name.
        QTest::newRow("a package's hicolor icon") << "firefox"
                                                  << QStringList{"root/usr/share/icons/hicolor/48x48/apps/firefox.png",
                                                                 "home/.local/share/icons/hicolor/48x48/apps/firefox.png"}
                                                  << QStringList{};
        // The same rule holds for pixmaps: one provided under the system root keeps the user's
        // pixmap of that name in place.
        QTest::newRow("a package's pixmap") << "tool"
                                            << QStringList{"root/usr/share/pixmaps/tool.png",
                                                           "home/.local/share/pixmaps/tool.png"}
                                            << QStringList{};
        // A file loose in the icon folder, outside any theme, is not one its integration wrote.
        QTest::newRow("a loose icon beside the themes")
            << "tool"
            << QStringList{"home/.local/share/icons/tool.png", "home/.local/share/icons/hicolor/48x48/apps/tool.png"}
            << QStringList{"home/.local/share/icons/hicolor/48x48/apps/tool.png"};
        // Named by its path ("@" stands for the fixture's root): a file of another of the
        // user's themes is that theme's.
        QTest::newRow("another theme's icon by its path")
            << "@home/.local/share/icons/Papirus/48x48/apps/tool.png"
            << QStringList{"home/.local/share/icons/Papirus/48x48/apps/tool.png"} << QStringList{};
    }
    // Writes the files of the row, loads the application with that icon and compares what
    // launcherFiles returns. Both sides are made relative to the fixture's root, since that root
    // differs from run to run.
    void themeIconsAreNoApplicationsFiles() {
        QFETCH(QString, icon);
        QFETCH(QStringList, files);
        QFETCH(QStringList, offered);
        Fixture f;
        const QString root = f.env.root() + QLatin1Char('/');
        for (const QString& file : files) QVERIFY(writeFile(root + file, 10));
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Tool.AppImage"));
        // The root ends with a slash, so "@home/x" becomes the root followed by "home/x", an
        // absolute path. An icon name without "@" goes into the entry unchanged.
        writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"),
                   QStringLiteral("Name=Tool\nExec=%1\nIcon=%2").arg(image, QString(icon).replace(QLatin1Char('@'), root)));
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Tool")));
        QStringList found = launcherFiles(*f.vm.selected(), f.vm.apps());
        // The launcher entry is rightly among the files but is not what this test is about, so it
        // is taken out before the comparison.
        found.removeIf([](const QString& path) { return path.endsWith(QLatin1String(".desktop")); });
        for (QString& path : found) path = path.mid(root.size());
        found.sort();
        offered.sort();
        QCOMPARE(found, offered);
    }

    // The user's launcher entry and its icon go with an application only when the data
    // folder that holds them lies in the home: a data folder elsewhere (XDG_DATA_HOME on
    // a shared disk) holds files that are not the user's own to remove.
    void launcherFilesOnlyFromTheHome_data() {
        QTest::addColumn<bool>("dataInHome");
        QTest::newRow("data folder in the home") << true;
        QTest::newRow("data folder outside the home") << false;
    }
    // Asks launcherFiles about an application put together by hand, with entry and icon under a
    // data folder that is either inside the home or beside it. The files and names are alike in
    // both rows, so the place alone decides.
    void launcherFilesOnlyFromTheHome() {
        QFETCH(bool, dataInHome);
        EnvScope env;
        const QString data = dataInHome ? env.dataHome() : env.root() + QStringLiteral("/shared/data");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        // Puts the old value back however the test ends, including when a failed check returns
        // early. It is declared after the environment fixture and therefore runs before that is
        // taken down.
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", oldData); });
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/applications")));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/icons/hicolor/48x48/apps")));
        const QString entry = data + QStringLiteral("/applications/org.example.Tool.desktop");
        const QString icon = data + QStringLiteral("/icons/hicolor/48x48/apps/tool.png");
        // Empty files are enough here: the choice rests on names and places, not on what the files
        // hold.
        for (const QString& path : {entry, icon}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        AppInfo app;
        app.kind = AppKind::appImage;
        app.path = env.home() + QStringLiteral("/Applications/Tool.AppImage");
        app.entryPath = entry;
        app.iconName = QStringLiteral("tool");
        // The application is also in the list of all applications, as it would be after a load.
        // Its own entry must not count as another one that names the icon, or no icon could ever
        // go.
        const QStringList files = launcherFiles(app, {app});
        QCOMPARE(files, dataInHome ? (QStringList{entry, icon}) : QStringList{});
    }

    // Answering no to the uninstall question changes nothing.
    void aDeclinedUninstallMovesNothing() {
        Fixture f;
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Tool.AppImage"));
        writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"), QStringLiteral("Name=Tool\nExec=%1").arg(image));
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Tool")));
        // Both spies are made after the load, so the zeros checked below speak of the question and
        // its no alone.
        QSignalSpy announced(&f.work, &FileJobs::pathsChanged);
        QSignalSpy changed(&f.vm, &AppsVM::changed);
        f.questions.confirmWith(false);
        f.vm.askUninstall(*f.vm.selected());
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QCOMPARE(f.questions.confirmations()[0].title, QStringLiteral("Gỡ Tool?"));
        QVERIFY(!f.work.changingFiles());
        QVERIFY(QFileInfo::exists(image));
        // The Trash folder may not have been made yet or may be there and empty; either means that
        // nothing was moved.
        QVERIFY(!QFileInfo::exists(f.env.dataHome() + QStringLiteral("/Trash/files")) ||
                QDir(f.env.dataHome() + QStringLiteral("/Trash/files")).isEmpty());
        QCOMPARE(announced.size(), 0);
        // Not even a change is announced: asking and declining leave the model as it was, down to
        // the selection and the message line.
        QCOMPARE(changed.size(), 0);
        QVERIFY(f.vm.messageLine().text().isEmpty());
        QCOMPARE(f.vm.apps().size(), 1);
        // The identifier of an AppImage is its path, which is why the selection is compared with
        // the image file.
        QCOMPARE(f.vm.selectedID(), std::optional<QString>(image));
    }

    // Where a bundle may be moved from, checked when the uninstall is offered and again
    // at the move itself.
    void bundlePlaces_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("place");  // below the fixture's root
        QTest::addColumn<bool>("moves");
        QTest::newRow("AppImage in ~/Applications") << false << "home/Applications/T.AppImage" << true;
        QTest::newRow("folder in ~/Applications") << true << "home/Applications/T" << true;
        // The text "homex" begins with "home", so a comparison of bare prefixes would take this
        // for a place inside the home. The folder has to match as a whole.
        QTest::newRow("AppImage beside the home") << false << "homex/T.AppImage" << false;
        QTest::newRow("AppImage on the Desktop") << false << "home/Desktop/T.AppImage" << false;
        QTest::newRow("folder outside the application folders") << true << "home/Tools/T" << false;
        // This folder holds the user's other applications; moving it would take all of them along.
        QTest::newRow("the applications folder") << true << "home/Applications" << false;
        // Resolved, this is the applications folder itself again, though the text looks like
        // something below it.
        QTest::newRow("dot-dot to the applications folder") << true << "home/Applications/T/.." << false;
        // It names the same folder as the second row, which may move. The unclean spelling alone
        // is enough for a refusal.
        QTest::newRow("double slash") << true << "home/Applications//T" << false;
    }
    // Asks both the check made for the offer and the uninstall itself. The uninstall is called
    // even when the check said no, so it has to refuse on its own account and leave the file where
    // it is.
    void bundlePlaces() {
        QFETCH(bool, folder);
        QFETCH(QString, place);
        QFETCH(bool, moves);
        EnvScope env;
        const QString path = env.root() + QLatin1Char('/') + place;
        // For a folder the program is put below the cleaned path. With "home/Applications/T/.."
        // that is home/Applications/T/run, so T exists and the dot-dot can be followed on disk.
        const QString file = folder ? QDir::cleanPath(path) + QStringLiteral("/T/run") : path;
        writeProgram(file);
        AppInfo app;
        app.name = QStringLiteral("T");
        app.path = path;
        app.kind = folder ? AppKind::folder : AppKind::appImage;
        QCOMPARE(bundleMayMove(app), moves);
        const UninstallOutcome out = uninstallApp(app, {});
        QCOMPARE(out.appRemoved, moves);
        QCOMPARE(QFileInfo::exists(file), !moves);
    }

    // A load whose reading throws (out of memory on an outside file, say) ends the loading,
    // keeps the list shown before and says what failed; the next load works again.
    void failedLoadIsSaid() {
        Fixture f;
        writeEntry(f.apps, QStringLiteral("loose.desktop"), QStringLiteral("Name=Loose\nExec=/bin/true"));
        f.vm.load();
        QVERIFY(f.loaded());
        QCOMPARE(f.vm.apps().size(), 1);
        // From here on each external command throws instead of giving a result, so the second load
        // meets the exception while it reads. The first load has already filled the list that must
        // survive.
        f.env.runner([](const QString&, const QStringList&, bool) -> platform::RawProcessResult {
            throw std::bad_alloc();
        });
        f.vm.load();
        // The call itself does not throw; the failure comes up while the load is under way and
        // must still end it.
        QVERIFY(f.vm.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!f.vm.loading(), 60000);
        QVERIFY(f.vm.messageLine().text().contains(QStringLiteral("std::bad_alloc")));
        QCOMPARE(f.vm.apps().size(), 1);
        // Gives the fake package manager back its place, so that the last load can show that the
        // failed one left nothing stuck.
        f.env.runner(f.pm.runner());
        f.vm.load();
        QVERIFY(f.loaded());
        QVERIFY(f.vm.loadedAt().has_value());
    }

    // A running AppImage is recognised by its exact path, in its APPIMAGE entry or as the
    // program file: a neighbour whose name begins with the same path is another program.
    void runningAppImageByExactPath_data() {
        // Each row describes one process by its APPIMAGE value and its program file. An empty cell
        // means that the process has no such value, and a single match is enough to recognise it.
        QTest::addColumn<bool>("viaLink");
        QTest::addColumn<QString>("appImage");    // the process's APPIMAGE, a name in the folder
        QTest::addColumn<QString>("executable");  // its program file, a name in the folder
        QTest::addColumn<bool>("same");
        QTest::newRow("its APPIMAGE") << false << "Foo.AppImage" << "mnt/AppRun" << true;
        QTest::newRow("the file itself") << false << "" << "Foo.AppImage" << true;
        QTest::newRow("an older copy's APPIMAGE") << false << "Foo.AppImage.old" << "mnt/AppRun" << false;
        QTest::newRow("an older copy itself") << false << "" << "Foo.AppImage.old" << false;
        // A shorter name is the reverse of the older copy: here the process's path is the
        // beginning of the application's. Neither direction may count as a match.
        QTest::newRow("a shorter name") << false << "Foo.AppImag" << "" << false;
        QTest::newRow("a path below it") << false << "Foo.AppImage/x" << "" << false;
        // A process started through the link carries the link's path, not the target's, so the
        // link's own path is what identifies it.
        QTest::newRow("through a link: the link's APPIMAGE") << true << "Link.AppImage" << "" << true;
        // The target may be run by others without this link, so running that file alone does not
        // make a process the application's.
        QTest::newRow("through a link: the target's file") << true << "" << "Foo.AppImage" << false;
        QTest::newRow("through a link: an older copy") << true << "Link.AppImage.old" << "" << false;
    }
    // Compares an application with a process that are both made up by hand; no program is started.
    // The files and links do exist, so the result stays the same if paths are resolved on disk
    // along the way.
    void runningAppImageByExactPath() {
        QFETCH(bool, viaLink);
        QFETCH(QString, appImage);
        QFETCH(QString, executable);
        QFETCH(bool, same);
        EnvScope env;
        const QString dir = env.home() + QStringLiteral("/Applications/");
        writeProgram(dir + QStringLiteral("Foo.AppImage"));
        writeProgram(dir + QStringLiteral("Foo.AppImage.old"));
        writeProgram(dir + QStringLiteral("mnt/AppRun"));
        QVERIFY(QFile::link(dir + QStringLiteral("Foo.AppImage"), dir + QStringLiteral("Link.AppImage")));
        QVERIFY(QFile::link(dir + QStringLiteral("Foo.AppImage.old"), dir + QStringLiteral("Link.AppImage.old")));
        AppInfo app;
        app.kind = AppKind::appImage;
        app.path = dir + (viaLink ? QStringLiteral("Link.AppImage") : QStringLiteral("Foo.AppImage"));
        app.viaLink = viaLink;
        if (viaLink) app.linkTarget = dir + QStringLiteral("Foo.AppImage");
        platform::UserProcess p;
        // An empty cell must stay an empty string; joined to the folder it would become the path
        // of the folder itself.
        p.appImage = appImage.isEmpty() ? QString() : dir + appImage;
        p.executable = executable.isEmpty() ? QString() : dir + executable;
        QCOMPARE(isProcessOf(app, p), same);
        // The list form has to agree with the single check: one process goes in, and it comes out
        // if it matches.
        QCOMPARE(processesOf(app, {p}).size(), same ? 1 : 0);
    }

    // A folder application reached through a link: only the link moves, and both the
    // question and the outcome say so.
    void onlyTheLinkOfALinkedFolderMoves() {
        Fixture f;
        const QString real = f.env.home() + QStringLiteral("/Elsewhere/Editor-2");
        writeProgram(real + QStringLiteral("/editor"));
        QVERIFY(QDir().mkpath(f.env.home() + QStringLiteral("/Applications")));
        const QString link = f.env.home() + QStringLiteral("/Applications/Editor");
        QVERIFY(QFile::link(real, link));
        // The entry starts the program through the link, so the application is known by the link's
        // path and not by Elsewhere/Editor-2.
        writeEntry(f.apps, QStringLiteral("editor.desktop"), QStringLiteral("Name=Editor\nExec=%1/editor").arg(link));
        QVERIFY(f.loadAndSelect(QStringLiteral("editor")));
        f.questions.confirmWith(true);
        f.vm.askUninstall(*f.vm.selected());
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QVERIFY(f.questions.confirmations()[0].message.contains(QStringLiteral("chỉ liên kết vào Thùng rác")));
        QVERIFY(f.idle());
        // Both checks are needed: exists() follows links and is false for a dangling one too, so
        // only isSymLink() tells whether the link itself is still there.
        QVERIFY(!QFileInfo(link).isSymLink() && !QFileInfo::exists(link));
        // What lies in the Trash is still a link, not a copy of the folder, and the real program
        // is untouched.
        QVERIFY(QFileInfo(f.trashed(QStringLiteral("Editor"))).isSymLink());
        QVERIFY(QFileInfo::exists(real + QStringLiteral("/editor")));
        QVERIFY(f.vm.messageLine().text().contains(QStringLiteral("chỉ liên kết được chuyển")));
    }

    // A running application is asked to quit first; once it has, the uninstall question
    // follows and the bundle goes to the Trash. Declined, it keeps running and nothing moves.
    void quitsThenUninstalls_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("declined") << false;
        QTest::newRow("agreed") << true;
    }
    // Runs a real process out of the bundle and gives the same answer to every question. With a no
    // there is one question and the process lives on; with a yes the quit question is followed by
    // the uninstall question and the bundle moves.
    void quitsThenUninstalls() {
        QFETCH(bool, yes);
        Fixture f;
        const QString bundle = f.env.home() + QStringLiteral("/Applications/Sleeper");
        QVERIFY(QDir().mkpath(bundle));
        // A copy, not a link, so that the program file of the started process lies inside the
        // bundle and the process is recognised as this application's.
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), bundle + QStringLiteral("/sleep")));
        writeEntry(f.apps, QStringLiteral("sleeper.desktop"), QStringLiteral("Name=Sleeper\nExec=%1/sleep 60").arg(bundle));
        QProcess child;
        child.start(bundle + QStringLiteral("/sleep"), {QStringLiteral("60")});
        QVERIFY(child.waitForStarted());
        QVERIFY(f.loadAndSelect(QStringLiteral("sleeper")));
        const AppInfo app = *f.vm.selected();
        QCOMPARE(f.vm.running(app).size(), 1);
        // Exactly the started process is found, and other processes on the machine do not slip
        // into the list.
        QCOMPARE(f.vm.running(app)[0].identity.pid, int(child.processId()));

        f.questions.confirmWith(yes);
        f.vm.askUninstall(app);
        if (!yes) {
            QTRY_COMPARE(f.questions.confirmations().size(), 1);
            QCOMPARE(f.questions.confirmations()[0].title, QStringLiteral("Sleeper đang chạy"));
            QVERIFY(f.idle());
            // Looked at again once the work is idle: the declined quit must not be followed by the
            // uninstall question.
            QCOMPARE(f.questions.confirmations().size(), 1);
            QCOMPARE(child.state(), QProcess::Running);
            QVERIFY(QFileInfo::exists(bundle + QStringLiteral("/sleep")));
            // The process is still running, as it should be, so the test ends it itself before the
            // process object goes away.
            child.kill();
            child.waitForFinished();
            return;
        }
        QTRY_COMPARE(f.questions.confirmations().size(), 2);
        QCOMPARE(f.questions.confirmations()[0].title, QStringLiteral("Sleeper đang chạy"));
        QCOMPARE(f.questions.confirmations()[1].title, QStringLiteral("Gỡ Sleeper?"));
        QVERIFY(f.idle());
        // The state changes when Qt handles the end of the process in its event loop, which can be
        // after the process itself has gone, so the test waits for it.
        QTRY_COMPARE(child.state(), QProcess::NotRunning);
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);  // ended by SIGTERM
        QVERIFY(!QFileInfo::exists(bundle));
        // The bundle goes to the Trash as a whole folder, with the program still in it.
        QVERIFY(QFileInfo::exists(f.trashed(QStringLiteral("Sleeper")) + QStringLiteral("/sleep")));
    }

    // The application is looked for among the processes again at the move: started again
    // after the question was answered, it stops the move, and the message line says so.
    void anApplicationStartedAfterTheQuestionStaysPut() {
        Fixture f;
        const QString bundle = f.env.home() + QStringLiteral("/Applications/Sleeper");
        QVERIFY(QDir().mkpath(bundle));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), bundle + QStringLiteral("/sleep")));
        writeEntry(f.apps, QStringLiteral("sleeper.desktop"), QStringLiteral("Name=Sleeper\nExec=%1/sleep 60").arg(bundle));
        QVERIFY(f.loadAndSelect(QStringLiteral("sleeper")));
        ThreadWatch watch;
        // The hold is set from within the answer, after the question's own look at the processes.
        // The next such reading is therefore the one made at the move, and that is the one which
        // stops.
        f.questions.onConfirm = [&watch](const AskedQuestion&) {
            watch.hold(ThreadWatch::Work::processes);
            return true;
        };
        f.vm.askUninstall(*f.vm.selected());
        QTRY_VERIFY_WITH_TIMEOUT(watch.held(ThreadWatch::Work::processes) == 1, vantrel::test::patienceMs);
        // The file work is already claimed while the check waits, so other file work cannot start
        // in between.
        QVERIFY(f.work.changingFiles());
        QProcess child;
        child.start(bundle + QStringLiteral("/sleep"), {QStringLiteral("60")});
        // The process must be up before the hold is lifted, or the reading at the move could miss
        // it and the bundle would go.
        QVERIFY(child.waitForStarted());
        watch.release(ThreadWatch::Work::processes);
        QVERIFY(f.idle());
        QCOMPARE(f.vm.messageLine().text(), QStringLiteral("Sleeper đang chạy"));
        QVERIFY(f.vm.messageLine().hasIssues());
        // The bundle is intact and the application stays listed; the process started late was not
        // asked to quit either, so the test ends it.
        QVERIFY(QFileInfo::exists(bundle + QStringLiteral("/sleep")));
        QCOMPARE(f.vm.apps().size(), 1);
        child.kill();
        QVERIFY(child.waitForFinished(vantrel::test::patienceMs));
    }

    // Only processes shown to be the application are taken for it and asked to quit: the
    // program an AppImage link leads to, or the shell an entry starts, also runs processes
    // of nobody's application, and those are left alone. An AppImage's own processes carry
    // its path in their environment.
    void unrelatedProcessesAreLeftAlone_data() {
        QTest::addColumn<bool>("viaShell");
        QTest::newRow("AppImage link to a program") << false;
        QTest::newRow("package started through sh -c") << true;
    }
    // Starts a process that resembles the application but is not it, and in the link row also one
    // that truly is. Only the latter may be listed and ended; the other must still run when the
    // uninstall is over.
    void unrelatedProcessesAreLeftAlone() {
        QFETCH(bool, viaShell);
        Fixture f;
        // The program lies outside the home and outside the applications folders, as an ordinary
        // program would that an AppImage link happens to lead to.
        const QString sleeper = f.env.root() + QStringLiteral("/bin/sleeper");
        QVERIFY(QDir().mkpath(f.env.root() + QStringLiteral("/bin")));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), sleeper));
        const QString image = f.env.home() + QStringLiteral("/Apps/Tool.AppImage");
        QProcess unrelated, own;
        if (viaShell) {
            const QString entry = writeEntry(f.env.dataDirs() + QStringLiteral("/applications"),
                                             QStringLiteral("org.example.Tool.desktop"),
                                             QStringLiteral("Name=Tool\nExec=sh -c \"exec tool\""));
            f.pm.owners = {{entry, QStringLiteral("tool")}};
            f.pm.packages = {{QStringLiteral("tool"), {QStringLiteral("1"), 10, QStringLiteral("optional")}}};
            // The ":" after the sleep gives the shell something left to do, so it stays as a shell
            // process instead of replacing itself with sleep. The test needs a running /bin/sh
            // that has nothing to do with the entry.
            unrelated.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 60; :")});
        } else {
            QVERIFY(QDir().mkpath(f.env.home() + QStringLiteral("/Apps")));
            QVERIFY(QFile::link(sleeper, image));
            writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"), QStringLiteral("Name=Tool\nExec=%1").arg(image));
            // The same file as the process below, with the same argument. What sets them apart is
            // the APPIMAGE value that the other one is given.
            unrelated.start(sleeper, {QStringLiteral("60")});
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // This stands for what an AppImage does for its own processes: the variable names the
            // link the user started, and that makes the process the application's.
            env.insert(QStringLiteral("APPIMAGE"), image);
            own.setProcessEnvironment(env);
            own.start(sleeper, {QStringLiteral("60")});
            QVERIFY(own.waitForStarted());
        }
        QVERIFY(unrelated.waitForStarted());
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Tool")));
        QList<int> pids;
        for (const platform::UserProcess& p : f.vm.running(*f.vm.selected())) pids << p.identity.pid;
        // In the shell row nothing is listed, although a shell is running and the entry starts
        // one; in the link row just the process with the variable is.
        QCOMPARE(pids, viaShell ? QList<int>() : QList<int>{int(own.processId())});

        f.questions.confirmWith(true);
        f.vm.askUninstall(*f.vm.selected());
        // The link row has a process to end, so the quit question comes first and makes two. The
        // shell row has none it can be sure of and goes straight to the uninstall question.
        QTRY_COMPARE(f.questions.confirmations().size(), viaShell ? 1 : 2);
        const AskedQuestion last = f.questions.confirmations().last();
        QCOMPARE(last.title, QStringLiteral("Gỡ Tool?"));
        // Nothing can tell whether a shell runs the application: the user is told so.
        QCOMPARE(last.message.contains(QStringLiteral("Không biết chắc Tool có đang chạy không")), viaShell);
        QVERIFY(f.idle());
        if (!viaShell) QTRY_COMPARE(own.state(), QProcess::NotRunning);
        // Checked after the uninstall has ended, when any request to quit would have been sent.
        QCOMPARE(unrelated.state(), QProcess::Running);
        unrelated.kill();
        QVERIFY(unrelated.waitForFinished(vantrel::test::patienceMs));
    }

    // An application that ignores the request is waited for, then given up on: nothing
    // moves.
    void aQuitThatNeverComesMovesNothing() {
        Fixture f;
        const QString bundle = f.env.home() + QStringLiteral("/Applications/Stubborn");
        QVERIFY(QDir().mkpath(bundle));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), bundle + QStringLiteral("/sleep")));
        writeEntry(f.apps, QStringLiteral("stubborn.desktop"), QStringLiteral("Name=Stubborn\nExec=%1/sleep").arg(bundle));
        QProcess child;
        // SIGTERM ignored, kept so across exec.
        child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("trap '' TERM; exec '%1/sleep' 60").arg(bundle)});
        QVERIFY(child.waitForStarted());
        QVERIFY(f.loadAndSelect(QStringLiteral("stubborn")));
        QTRY_COMPARE(f.vm.running(*f.vm.selected()).size(), 1);  // once the shell has become the program
        f.questions.confirmWith(true);
        f.vm.askUninstall(*f.vm.selected());
        // While the model waits, the message line warns about unsaved data; it is read here
        // because the text is replaced when the waiting ends.
        QTRY_VERIFY(f.vm.waitingForQuit());
        QVERIFY(f.vm.messageLine().text().contains(QStringLiteral("dữ liệu chưa lưu có thể mất")));
        // The process never goes, so the waiting ends by its limit, half a second in this fixture.
        QTRY_VERIFY(!f.vm.waitingForQuit());
        QCOMPARE(f.vm.messageLine().text(),
                 QStringLiteral("Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra "
                                "rồi thử lại."));
        QVERIFY(f.vm.messageLine().hasIssues());
        // Just the quit question was asked. The uninstall question would follow a successful quit,
        // and there was none.
        QCOMPARE(f.questions.confirmations().size(), 1);
        QVERIFY(QFileInfo::exists(bundle + QStringLiteral("/sleep")));
        QCOMPARE(child.state(), QProcess::Running);
        // SIGKILL cannot be ignored, unlike the SIGTERM that the process was set to disregard.
        child.kill();
        QVERIFY(child.waitForFinished(vantrel::test::patienceMs));
    }

    // A package is left to the user's package manager: its command is shown and only the
    // related files move.
    void aPackageKeepsItsFilesButNotItsData() {
        Fixture f;
        // The entry is in the system's data folder and owned by a package, which makes this an
        // application whose files are not moved; the cache folder below is the user's own data.
        const QString entry = writeEntry(f.env.dataDirs() + QStringLiteral("/applications"), QStringLiteral("gimp.desktop"),
                                         QStringLiteral("Name=GIMP\nExec=/bin/true"));
        f.pm.owners = {{entry, QStringLiteral("gimp")}};
        f.pm.packages = {{QStringLiteral("gimp"), {QStringLiteral("2.10"), 21000, QStringLiteral("optional")}}};
        writeFile(f.env.home() + QStringLiteral("/.cache/gimp/x"), 100);
        QVERIFY(f.loadAndSelect(QStringLiteral("gimp")));
        // The "--" ends the options, so that whatever follows can be read only as a package name.
        QCOMPARE(AppsVM::removalCommand(*f.vm.selected()), QStringLiteral("sudo apt remove -- gimp"));
        f.selectAllRelated();
        f.questions.confirmWith(true);
        f.vm.askUninstall(*f.vm.selected());
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QVERIFY(f.questions.confirmations()[0].message.contains(QStringLiteral("sudo apt remove -- gimp")));
        QVERIFY(f.idle());
        QVERIFY(QFileInfo::exists(entry));
        QVERIFY(QFileInfo::exists(f.trashed(QStringLiteral("gimp"))));
        QVERIFY(f.vm.messageLine().text().contains(QStringLiteral("sudo apt remove -- gimp")));
        // The package is still installed until the user runs the command, so the application stays
        // in the list while its moved related files leave theirs.
        QCOMPARE(f.vm.apps().size(), 1);
        QVERIFY(f.vm.related().isEmpty());
    }

    // A name from an entry that fails its grammar is refused aloud: no question is asked
    // and no command is built from it, so nothing can be pasted.
    void aHostileSnapNameIsRefused() {
        Fixture f;
        // The snap key makes this a snap whatever the program line says, and its value would end
        // the command and begin another if it were pasted into a shell.
        writeEntry(f.apps, QStringLiteral("x.desktop"),
                   QStringLiteral("Name=X\nExec=/bin/true\nX-SnapInstanceName=x;touch${IFS}/tmp/PWNED;#"));
        QVERIFY(f.loadAndSelect(QStringLiteral("x")));
        const AppInfo app = *f.vm.selected();
        QCOMPARE(app.kind, AppKind::snap);
        QCOMPARE(AppsVM::removalCommand(app), QString());
        // A yes stands ready, so a question asked by mistake would be answered and the uninstall
        // would go on, which the checks below would notice.
        f.questions.confirmWith(true);
        f.vm.askUninstall(app);
        // Looked at straight after the call, without waiting: the refusal comes within the request
        // itself, before any reading or question.
        QVERIFY(f.questions.confirmations().isEmpty());
        QCOMPARE(f.vm.messageLine().text(),
                 QStringLiteral("Tên gói “x;touch${IFS}/tmp/PWNED;#” của X không hợp lệ; Vantrel không gỡ "
                                "ứng dụng này và không đưa ra lệnh gỡ."));
        QVERIFY(f.vm.messageLine().hasIssues());
        QVERIFY(!f.work.changingFiles());
    }

    // Lists names at the edges of each kind's grammar, with the command expected for them. An
    // accepted name appears in the command unchanged, so its grammar is what keeps shell
    // characters and options out.
    void packageNameGrammar_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("command");  // "" when refused
        const int deb = int(AppKind::package), snap = int(AppKind::snap);
        QTest::newRow("package") << deb << "libreoffice-calc" << "sudo apt remove -- libreoffice-calc";
        QTest::newRow("package with + and .") << deb << "g++-12.x" << "sudo apt remove -- g++-12.x";
        QTest::newRow("package upper case") << deb << "Gimp" << "";
        QTest::newRow("package one letter") << deb << "a" << "";
        // A name that begins with a dash would be an option to the package manager. It is refused
        // although the command also puts "--" before the name.
        QTest::newRow("package option") << deb << "-y" << "";
        QTest::newRow("package with space") << deb << "gimp vlc" << "";
        QTest::newRow("snap instance") << snap << "vlc_beta2" << "sudo snap remove -- vlc_beta2";
        QTest::newRow("snap shell code") << snap << "x;touch${IFS}/tmp/PWNED;#" << "";
        QTest::newRow("snap command substitution") << snap << "$(id)" << "";
        QTest::newRow("snap trailing dash") << snap << "vlc-" << "";
        // The name is a good one, but no command is shown for a Flatpak, because its removal is
        // run by the application itself.
        QTest::newRow("flatpak id") << int(AppKind::flatpak) << "org.gimp.GIMP" << "";
    }
    // Checks the command and the grammar check against each other: a name counts as valid exactly
    // when it yields a command, except in the Flatpak row, which is valid without one.
    void packageNameGrammar() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, command);
        AppInfo app;
        app.kind = AppKind(kind);
        app.package = name;
        QCOMPARE(AppsVM::removalCommand(app), command);
        QCOMPARE(validPackageName(app), kind == int(AppKind::flatpak) || !command.isEmpty());
        // Just org.gimp.GIMP passes as a Flatpak identifier. Having a dot is not enough, as
        // "g++-12.x" shows.
        QCOMPARE(validFlatpakId(name), kind == int(AppKind::flatpak));
        // A single quote cannot stand inside single quotes, so the quoted text is closed, the
        // quote is added within double quotes, and the text is opened again.
        QCOMPARE(shellQuoted(QStringLiteral("a b'c")), QStringLiteral("'a b'\"'\"'c'"));
    }

    // A Flatpak counts as removed only once flatpak no longer finds it, and only when its
    // run stayed within bounds; else nothing of its data moves.
    void flatpakRemovalIsChecked_data() {
        // The first column says whether the fake flatpak drops the application, the second how
        // many bytes it prints while doing so, and the third what the message line has to contain.
        QTest::addColumn<bool>("removes");
        QTest::addColumn<qint64>("prints");
        QTest::addColumn<QString>("says");
        QTest::newRow("removed") << true << qint64(0) << QString();
        QTest::newRow("still there") << false << qint64(0) << QString();
        // 20 MiB of output ends the run as failed. The fake does drop the application in this row,
        // so the removal is not believed on that ground alone.
        QTest::newRow("endless output") << true << qint64(20 * 1024 * 1024) << QStringLiteral("quá nhiều");
    }
    void flatpakRemovalIsChecked() {
        QFETCH(bool, removes);
        QFETCH(qint64, prints);
        QFETCH(QString, says);
        Fixture f;
        f.pm.flatpaks.insert(QStringLiteral("org.example.Flat"), QStringLiteral("1"));
        f.pm.flatpakUninstallRemoves = removes;
        f.pm.flatpakUninstallPrints = prints;
        if (prints > 0) removes = false;  // the run failed, whatever it did
        // An application folder below the user's data folder marks this as the user's own
        // installation, which is why the command further down carries --user.
        QVERIFY(QDir().mkpath(f.env.dataHome() + QStringLiteral("/flatpak/app/org.example.Flat")));
        writeEntry(f.apps, QStringLiteral("org.example.Flat.desktop"),
                   QStringLiteral("Name=Flat\nExec=/usr/bin/flatpak run org.example.Flat\nX-Flatpak=org.example.Flat"));
        writeFile(f.env.home() + QStringLiteral("/.var/app/org.example.Flat/data"), 100);
        QVERIFY(f.loadAndSelect(QStringLiteral("org.example.Flat")));
        f.selectAllRelated();
        f.questions.confirmWith(true);
        f.vm.askUninstall(*f.vm.selected());
        QVERIFY(QTest::qWaitFor([&f] { return !f.questions.confirmations().isEmpty(); }, vantrel::test::patienceMs));
        QVERIFY(f.idle());
        // The command is run in every row; what differs is how its result is judged afterwards.
        QVERIFY(f.pm.calls().contains(
            QStringLiteral("flatpak uninstall --noninteractive --user -- org.example.Flat")));
        // Data folder, list entry and issue flag all follow the same outcome: either the
        // application and its chosen data are both gone, or both stay and the message line reports
        // an issue.
        QCOMPARE(QFileInfo::exists(f.env.home() + QStringLiteral("/.var/app/org.example.Flat")), !removes);
        QCOMPARE(f.vm.apps().isEmpty(), removes);
        QCOMPARE(f.vm.messageLine().hasIssues(), !removes);
        QVERIFY2(f.vm.messageLine().text().contains(says), qPrintable(f.vm.messageLine().text()));
    }

    // Only the selected rows the filters show move; refused while other file work runs.
    void trashesVisibleLeftovers() {
        Fixture f;
        const QString big = f.env.mkdir(QStringLiteral(".cache/org.gone.Big"));
        // 2 MiB lies above the 1024 kB limit for small rows. The other folder is left empty and so
        // falls below it, hidden but still loaded.
        writeFile(big + QStringLiteral("/f"), 2 * 1024 * 1024);
        const QString small = f.env.mkdir(QStringLiteral(".cache/org.gone.Small"));
        f.vm.loadLeftovers();
        QTRY_VERIFY(!f.vm.leftLoading());
        QCOMPARE(f.vm.leftovers().size(), 2);
        // Both rows are selected by their identifier, including the small one that is not on show;
        // that is why one selected row counts as hidden.
        for (const Leftover& l : f.vm.leftovers()) f.vm.setLeftoverSelected(l.id, true);
        QCOMPARE(f.vm.hiddenSelectedCount(), 1);

        // Claims the file work for another worker, as if a removal were running, until the lease
        // is finished below.
        FileWork::Lease other = FileWorkTestAccess::hold(f.work, FileWorker::removal);
        f.vm.trashLeftovers();
        // The refused request must not take the work over or end it: the first worker still owns
        // it, and the folder has not moved.
        QCOMPARE(f.work.owner(), std::optional(FileWorker::removal));
        QCOMPARE(f.vm.messageLine().text(), FileJobs::refusal());
        QVERIFY(QFileInfo::exists(big));
        // Gives the file work back; without this the confirmed move below would be refused in the
        // same way.
        other.finish();

        f.questions.confirmWith(true);
        f.vm.confirmLeftovers();
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        // The one row that goes is named.
        const QString title = f.questions.confirmations()[0].title;
        // Only the beginning of the title is compared, up to the bracket, so the test does not
        // depend on what is written after the name.
        QVERIFY2(title.startsWith(QStringLiteral("Chuyển “%1” (").arg(displayPath(big))), qPrintable(title));
        QVERIFY(f.idle());
        QVERIFY(!QFileInfo::exists(big));
        QVERIFY(QFileInfo::exists(small));
        QCOMPARE(f.vm.leftovers().size(), 1);
        // The hidden row stays in the list and stays selected. It was neither moved nor dropped
        // from the user's choice because the filters kept it out of sight.
        QVERIFY(f.vm.leftovers()[0].selected);
        QCOMPARE(f.vm.messageLine().text(),
                 QStringLiteral("Đã chuyển 1 mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác."));
    }
};

// The model needs an event loop for its signals and queued results but no windows, so a core
// application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(AppsVMTest)
#include "tst_appsvm.moc"
