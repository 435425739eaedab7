#include "engine/OpenFiles.h"
#include "engine/TempFolders.h"
#include "fixtures/EnvScope.h"
#include "fixtures/RawNames.h"
#include "platform/tasks/Clock.h"
#include "platform/files/DiskUsage.h"
#include "platform/processes/Process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QtTest>

using namespace vantrel;

namespace {

// These texts are compared in full with the reason of each finding, so a change of wording in the
// engine has to be made here too.
const QString buildReason = QStringLiteral("Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.");
const QString tmpReason = QStringLiteral(
    "Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.");
// Starts with a space because it is appended directly to the reason of a finding that is in use.
const QString inUseNote =
    QStringLiteral(" Tạm khoá vì thư mục có thể đang được dùng hoặc vừa thay đổi trong 15 phút qua.");

// A fixed moment that both file times and the clock are set from, so an age such as 899 s is exact
// and does not depend on how fast the test runs.
const QDateTime t0 = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

// Sets access and modification time to a whole second, which keeps ages exact at the 900 s limit.
// A link is changed itself, not what it points to. Returns false if the call fails.
bool setMTime(const QString& path, const QDateTime& t) {
    timespec ts[2];
    ts[0].tv_sec = ts[1].tv_sec = t.toSecsSinceEpoch();
    ts[0].tv_nsec = ts[1].tv_nsec = 0;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), ts, AT_SYMLINK_NOFOLLOW) == 0;
}

// Stands in for du (the disk-usage walker), lsof and ps: a measurement reports the sizes of
// the table, lsof and ps print the given texts; every call is counted by tool name, a
// measurement as "du".
struct FakeTools {
    // Both hooks hold this while they read the table and record a call, so measurements running
    // side by side would not disturb the counts.
    QMutex mutex;
    // Size in KB by full path. A path that is not listed here counts as one that cannot be
    // measured.
    QHash<QString, qint64> sizes;
    QByteArray lsof, ps;
    QHash<QString, int> calls;
    // Each call in the order made: the tool's name, then its arguments.
    QList<QStringList> args;

    // Declared last, so it is destroyed first: its functions use the fields above through the
    // captured pointer and must not outlive them.
    Hooks hooks;

    FakeTools() {
        hooks.runner([this](const QString& tool, const QStringList& a, bool) {
            const QString name = QFileInfo(tool).fileName();
            QMutexLocker lock(&mutex);
            calls[name] += 1;
            args << (QStringList{name} + a);
            if (name == QLatin1String("du")) {
                // The path is the second argument, after the option, as in "-skx /path"; value()
                // gives an empty string when it is absent, which then fails as an unknown path.
                const QString path = a.value(1);
                if (!sizes.contains(path)) return platform::RawProcessResult{1, "du: cannot access\n"};
                return platform::RawProcessResult{0,
                                                  QByteArray::number(sizes.value(path)) + '\t' + path.toUtf8() + '\n'};
            }
            // Status 1 comes with usable text: lsof also exits so when it could not look at
            // everything. The snapshot must still accept the output, or each folder would count as
            // in use.
            if (name == QLatin1String("lsof")) return platform::RawProcessResult{1, lsof};
            if (name == QLatin1String("ps")) return platform::RawProcessResult{0, ps};
            return platform::RawProcessResult{};
        });
        // Serves measurements that do not start a du process. They are recorded in the form of a
        // du command, so the counts and arguments read the same whichever hook was reached.
        hooks.usage([this](const platform::UsageRequest& r, std::stop_token) {
            const QString path = QFile::decodeName(r.root.path);
            QMutexLocker lock(&mutex);
            calls[QStringLiteral("du")] += 1;
            args << QStringList{QStringLiteral("du"), QStringLiteral("-skx"), path};
            platform::UsageResult out;
            out.root.path = r.root.path;
            // For a path outside the table the usage keeps its default value.
            if (sizes.contains(path)) out.root.usage = {sizes.value(path), true};
            return out;
        });
    }
};

}  // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test and each data row, so
// the rows do not see one another's entries in the shared folder.
class TempFoldersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    QString tmp;       // the shared temporary folder, links resolved
    QString shortTmp;  // the same folder reached through a link
    QString outside;   // a folder outside it
    // Processes a test has started. They are kept here rather than in the test because a failed
    // check returns at once, and cleanup must still be able to stop them.
    QList<QProcess*> holders;
    std::unique_ptr<Hooks> hooks;  // each test's own

    QString entry(const QString& name) const { return tmp + QLatin1Char('/') + name; }
    // Creates missing parents as well: "mine/inner" gives both "mine" and "inner".
    QString mkEntry(const QString& name) const {
        QDir().mkpath(entry(name));
        return entry(name);
    }

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        // The shared folder is reached through a link, as "/tmp" leads to "/private/tmp".
        tmp = env->system() + QStringLiteral("/private/tmp");
        QVERIFY(QDir().mkpath(tmp));
        QVERIFY(QFile::link(tmp, env->system() + QStringLiteral("/tmp")));
        shortTmp = env->system() + QStringLiteral("/tmp");
        // The tests build their paths from these two forms, so the engine has to use the same
        // ones; otherwise the later tests would fill a folder it does not look at.
        QCOMPARE(sharedTmpFolder(), tmp);
        QCOMPARE(sharedTmpShortForm(), shortTmp);
        outside = env->root() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(outside));
    }
    void init() {
        QDir(tmp).removeRecursively();
        QVERIFY(QDir().mkpath(tmp));
        // Far from every file's modification time, so only the case under test counts.
        hooks = std::make_unique<Hooks>();
        // The in-use rule looks back 900 s, so a folder made by the test a moment ago would count
        // as just changed under the real time.
        hooks->clock([] { return QDateTime::currentDateTimeUtc().addDays(1); });
    }
    // Runs after a failed test too. Waiting after the kill lets each process end before its object
    // is deleted and before the next init empties the folder it may be holding.
    void cleanup() {
        for (QProcess* p : std::as_const(holders)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        holders.clear();
        // Hooks that a test made for itself are local to it and already gone here, so the two sets
        // are undone in the reverse order of their making.
        hooks.reset();
    }
    void cleanupTestCase() { env.reset(); }

    // Build data needs "info.plist" and "Build" together with at least one of "Index.noindex" and
    // "ModuleCache.noindex". The refused rows each break one part of that rule.
    void derivedData_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<bool>("derived");
        QTest::newRow("plist, Build, Index") << QStringList{"info.plist", "Build", "Index.noindex"} << true;
        QTest::newRow("plist, Build, ModuleCache") << QStringList{"info.plist", "Build", "ModuleCache.noindex"} << true;
        QTest::newRow("plist and Build alone") << QStringList{"info.plist", "Build"} << false;
        QTest::newRow("no plist") << QStringList{"Build", "Index.noindex", "ModuleCache.noindex"} << false;
        QTest::newRow("no Build") << QStringList{"info.plist", "Index.noindex"} << false;
        QTest::newRow("names are case-sensitive") << QStringList{"Info.plist", "Build", "Index.noindex"} << false;
    }
    // Position decides the kind of each item: in the first row "info.plist" and "Index.noindex"
    // become files and "Build" a folder, while in the "no plist" row "Build" is a file.
    void derivedData() {
        QFETCH(QStringList, present);
        QFETCH(bool, derived);
        const QString dir = mkEntry(QStringLiteral("dd"));
        // Alternate files and folders: either counts.
        for (int i = 0; i < present.size(); ++i) {
            if (i % 2)
                QVERIFY(QDir().mkpath(dir + QLatin1Char('/') + present[i]));
            else
                QVERIFY(writeFile(dir + QLatin1Char('/') + present[i], 1));
        }
        QCOMPARE(isDerivedData(dir), derived);
    }

    // An accepted path is an existing direct child of the shared folder, owned by the user, whose
    // name starts with neither a dot nor "claude-". A link is accepted when it leads to such an
    // entry and refused when it leads outside.
    void userTmpPath_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("own folder") << "mine" << true;
        QTest::newRow("own file") << "mine.txt" << true;
        QTest::newRow("own folder named through the link") << "short:mine" << true;
        QTest::newRow("hidden") << ".mine" << false;
        QTest::newRow("claude- prefix") << "claude-123" << false;
        QTest::newRow("another user's") << "theirs" << false;
        QTest::newRow("link pointing outside") << "link-out" << false;
        QTest::newRow("link to own entry inside") << "link-in" << true;
        QTest::newRow("nested, not a direct child") << "mine/inner" << false;
        QTest::newRow("missing") << "gone" << false;
        QTest::newRow("the shared folder itself") << "" << false;
    }
    // Creates the same entries for every row and then asks about one path; "gone" is deliberately
    // not among them.
    void userTmpPath() {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        mkEntry(QStringLiteral("mine/inner"));
        mkEntry(QStringLiteral(".mine"));
        mkEntry(QStringLiteral("claude-123"));
        QVERIFY(writeFile(entry(QStringLiteral("mine.txt")), 1));
        const QString theirs = mkEntry(QStringLiteral("theirs"));
        // Giving a folder to another user needs root rights, so without them the test stops here
        // instead of passing with a folder that is still the user's own.
        QCOMPARE(::lchown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        QVERIFY(QFile::link(outside, entry(QStringLiteral("link-out"))));
        QVERIFY(QFile::link(entry(QStringLiteral("mine")), entry(QStringLiteral("link-in"))));
        // "short:" is six characters long, so "short:mine" becomes the link's path followed by
        // "/mine". An empty name asks about the shared folder itself.
        const QString path = name.startsWith(QLatin1String("short:")) ? shortTmp + QLatin1Char('/') + name.mid(6)
                             : name.isEmpty()                         ? tmp
                                                                      : entry(name);
        QCOMPARE(isUserTmpPath(path), accepted);
    }

    // Each row gives the open files, the command lines and one recent change, and most vary a
    // single one of them. The placeholders "@", "SHORT" and "PARENT" are needed because the real
    // paths are known only once the test runs.
    void inUse_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("touched");   // item under the folder modified at t0 ("" for none)
        QTest::addColumn<int>("secondsLater");  // clock = t0 + this
        QTest::addColumn<bool>("inUse");
        const QString d = QStringLiteral("@");  // stands for the folder's path
        const QStringList none;
        QTest::newRow("idle") << none << none << "" << 0 << false;
        QTest::newRow("folder itself open (cwd)") << QStringList{d} << none << "" << 0 << true;
        QTest::newRow("file deep inside open") << QStringList{"/etc/x", d + "/a/b/c.log"} << none << "" << 0 << true;
        // Comparing bare prefixes would go wrong here: "work-2/a" and "workx" start with "work"
        // but are not inside it. Only the folder's own path or one continuing with "/" counts.
        QTest::newRow("sibling sharing the prefix") << QStringList{d + "-2/a", d + "x"} << none << "" << 0 << false;
        QTest::newRow("parent open") << QStringList{"PARENT"} << none << "" << 0 << false;
        QTest::newRow("command names the folder")
            << none << QStringList{"sleep 9", "tool --out " + d + "/o"} << "" << 0 << true;
        // A process may have been given the path through the link, so the command lines are
        // searched for that spelling too.
        QTest::newRow("command names the short form") << none << QStringList{"tool SHORT/o"} << "" << 0 << true;
        // The limit is exclusive: a change 899 s old still counts as recent, one exactly 900 s old
        // does not.
        QTest::newRow("folder modified 899 s ago") << none << none << "." << 899 << true;
        QTest::newRow("folder modified 900 s ago") << none << none << "." << 900 << false;
        QTest::newRow("Build/Products modified 899 s ago") << none << none << "Build/Products" << 899 << true;
        QTest::newRow("Build/Products modified 900 s ago") << none << none << "Build/Products" << 900 << false;
        QTest::newRow("Build modified 10 s ago") << none << none << "Build" << 10 << true;
        QTest::newRow("Logs/Build modified 1 s ago") << none << none << "Logs/Build" << 1 << true;
        // Only the folder itself, "Build", "Build/Products" and "Logs/Build" are shown to matter;
        // a fresh change in another sub-folder leaves the folder idle.
        QTest::newRow("other sub-folder modified 1 s ago") << none << none << "Logs/Other" << 1 << false;
        // The age is -60 s, which is below 900, so a time ahead of the clock counts as recent.
        QTest::newRow("modified in the future") << none << none << "." << -60 << true;
    }
    void inUse() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, commands);
        QFETCH(QString, touched);
        QFETCH(int, secondsLater);
        QFETCH(bool, inUse);
        const QString dir = mkEntry(QStringLiteral("work"));
        // The folders must all exist before any time is set, because creating a child renews its
        // parent's modification time.
        for (const char* sub : {"Build/Products", "Logs/Build", "Logs/Other"}) QVERIFY(QDir().mkpath(dir + '/' + sub));
        // Everything old, then the one item under test touched at t0.
        for (const char* sub : {"Build/Products", "Build", "Logs/Build", "Logs/Other", "Logs", ""})
            QVERIFY(setMTime(dir + QLatin1String(*sub ? "/" : "") + QLatin1String(sub), t0.addDays(-30)));
        // "." means the folder itself. Touching "Build/Products" leaves the times of "Build" and
        // the folder 30 days old, so only the named item can make the difference.
        if (!touched.isEmpty()) QVERIFY(setMTime(touched == "." ? dir : dir + '/' + touched, t0));
        hooks->clockAt(t0.addSecs(secondsLater));

        // Works on a copy of the list: "@/a/b/c.log" becomes the path of "work" followed by
        // "/a/b/c.log", and "SHORT/o" the same folder reached through the link.
        const auto expand = [&](QStringList l) {
            for (QString& s : l)
                s.replace(QLatin1String("PARENT"), tmp)
                    .replace(QLatin1String("SHORT"), shortTmp + "/work")
                    .replace(QLatin1Char('@'), dir);
            return l;
        };
        // The snapshot's remaining member keeps its default, which stands for a complete snapshot:
        // the "idle" row relies on it to come out as not in use.
        QCOMPARE(dirInUse(dir, OpenFileSnapshot{expand(files), expand(commands)}), inUse);
    }

    void snapshotParsing() {
        FakeTools fake;
        // lsof's field output: process, descriptor and name lines; only "n/" names are paths.
        fake.lsof =
            "p12\nfcwd\nn/home/u/work\nftxt\nn/usr/bin/sleep\nf3\nnpipe:[4711]\nf4\nn[eventpoll]\n"
            "f5\nn/tmp/bad-\xff-name\nf6\nn/tmp/with space/f\nlsof: WARNING: can't stat()\n\n";
        // The empty line must be dropped, while the leading spaces of the second command are kept
        // as printed.
        fake.ps = "/sbin/init splash\n  sleep 300 /tmp/x\n\n/usr/bin/tail -f /tmp/y\n";
        const OpenFileSnapshot s = openFileSnapshot();
        // Six name lines were given; the pipe and the eventpoll do not begin with "/", which
        // leaves four.
        QCOMPARE(s.files.size(), 4);
        QCOMPARE(s.files[0], QStringLiteral("/home/u/work"));
        QCOMPARE(s.files[1], QStringLiteral("/usr/bin/sleep"));
        QVERIFY(s.files[2].startsWith(QLatin1String("/tmp/bad-")));  // one odd name keeps the rest
        QCOMPARE(s.files[3], QStringLiteral("/tmp/with space/f"));
        QCOMPARE(s.commands, (QStringList{"/sbin/init splash", "  sleep 300 /tmp/x", "/usr/bin/tail -f /tmp/y"}));
        // Pins the exact options and the order, and shows that each tool runs once per snapshot.
        QCOMPARE(fake.args, (QList<QStringList>{{"lsof", "-b", "-w", "-nP", "-Fn"}, {"ps", "-Awwo", "command="}}));
    }

    // Without lsof or ps (or when one is killed at its time limit) nothing is known of what
    // the processes hold: every folder counts as in use, even one that nothing names.
    void snapshotWithoutTools_data() {
        QTest::addColumn<QString>("failing");
        QTest::newRow("no lsof") << "lsof";
        QTest::newRow("no ps") << "ps";
    }
    void snapshotWithoutTools() {
        QFETCH(QString, failing);
        // Replaces the runner for this test: the failing tool is reported as missing, the other
        // succeeds with no output. One missing tool is therefore enough to make the snapshot
        // incomplete.
        hooks->runner([failing](const QString& tool, const QStringList&, bool) {
            platform::RawProcessResult r;
            if (QFileInfo(tool).fileName() == failing)
                r.missing = true;
            else
                r.status = 0;
            return r;
        });
        const OpenFileSnapshot s = openFileSnapshot();
        QVERIFY(s.files.isEmpty());
        QVERIFY(s.commands.isEmpty());
        QVERIFY(!s.complete);
        const QString idle = mkEntry(QStringLiteral("idle"));
        // With the folder 30 days old at t0, its age cannot be what makes it count as in use.
        QVERIFY(setMTime(idle, t0.addDays(-30)));
        hooks->clockAt(t0);
        QVERIFY(dirInUse(idle, s));
        // The same folder with an equally empty but complete snapshot is idle, so the missing tool
        // alone decided the check before.
        QVERIFY(!dirInUse(idle, OpenFileSnapshot{}));
    }

    // Nine entries, one for each way of being treated: four are refused by name, owner or link
    // target, five are measured, and four of those reach the threshold of 100 KB.
    void findings() {
        FakeTools fake;
        const QString derived = mkEntry(QStringLiteral("derived"));
        QVERIFY(writeFile(derived + QStringLiteral("/info.plist"), 1));
        QVERIFY(QDir().mkpath(derived + QStringLiteral("/Build")));
        QVERIFY(QDir().mkpath(derived + QStringLiteral("/Index.noindex")));
        const QString exact = mkEntry(QStringLiteral("exact"));
        const QString below = mkEntry(QStringLiteral("below"));
        const QString busy = mkEntry(QStringLiteral("busy"));
        const QString named = mkEntry(QStringLiteral("named"));
        const QString theirs = mkEntry(QStringLiteral("theirs"));
        QCOMPARE(::lchown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        const QString hidden = mkEntry(QStringLiteral(".hidden"));
        const QString claude = mkEntry(QStringLiteral("claude-x"));
        QVERIFY(QFile::link(outside, entry(QStringLiteral("link-out"))));
        {
            QMutexLocker lock(&fake.mutex);
            // "exact" and "below" sit on either side of the threshold: 100 is listed, 99 is not.
            // The four refused entries get 900, so any of them would show up in the list if it
            // were measured.
            fake.sizes = {{derived, 5000}, {exact, 100},  {below, 99},
                          {busy, 300},     {named, 400},  {theirs, 900},
                          {hidden, 900},   {claude, 900}, {entry("link-out"), 900}};
            // The file is in a sub-folder that does not exist on disk; the match is made on the
            // path's text. "named" below is held only through a command line using the link's
            // form.
            fake.lsof = "p1\nfcwd\nn" + busy.toUtf8() + "/sub\n";
            fake.ps = "tool " + shortTmp.toUtf8() + "/named/log\n";
        }

        QList<Item> items = userTmpItems(100);
        // Puts the findings in the order of the expected list, busy, derived, exact, named, so the
        // test does not depend on the order of the scan.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.path < b.path; });
        QCOMPARE(items.size(), 4);
        struct Want {
            QString path;
            Level level;
            QString why;
            qint64 kb;
            bool inUse;
        };
        // Only the build data is safe to delete; the others are caution whether in use or not, and
        // being in use adds the note to the reason.
        const QList<Want> want = {{busy, Level::caution, tmpReason + inUseNote, 300, true},
                                  {derived, Level::safe, buildReason, 5000, false},
                                  {exact, Level::caution, tmpReason, 100, false},
                                  {named, Level::caution, tmpReason + inUseNote, 400, true}};
        for (int i = 0; i < want.size(); ++i) {
            QCOMPARE(items[i].path, want[i].path);
            QCOMPARE(items[i].level, want[i].level);
            QCOMPARE(items[i].why, want[i].why);
            QCOMPARE(items[i].kb, want[i].kb);
            QCOMPARE(items[i].inUse, want[i].inUse);
            QVERIFY(!items[i].selected && !items[i].orphan && !items[i].noDelete && items[i].foreign.isEmpty());
        }
        QVERIFY(items[0].id != items[1].id);
        // Entries that are not the user's are never measured; the snapshot is taken once.
        QCOMPARE(fake.calls.value("du"), 5);
        QCOMPARE(fake.calls.value("lsof"), 1);
        QCOMPARE(fake.calls.value("ps"), 1);
    }

    // A folder whose name is not text, next to the valid name it decodes to: only the
    // valid one is measured and listed, once; the other is never named in its place.
    void undecodableNameNextToItsLookAlike() {
        FakeTools fake;
        // Made before the folders, so its destructor also runs when a check fails and leaves the
        // test early.
        DeleteTreeOnExit clear(tmp);
        const LookAlikeNames names = lookAlikeNames("build-");
        QVERIFY(makeFolderAt(nativePath(tmp, names.undecodable)));
        QVERIFY(makeFolderAt(nativePath(tmp, names.lookAlike)));
        const QString lookAlike = entry(names.text);
        {
            QMutexLocker lock(&fake.mutex);
            fake.sizes = {{lookAlike, 300}};
        }
        const QList<Item> items = userTmpItems(100);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].path, lookAlike);
        QCOMPARE(items[0].kb, qint64(300));
        // The list alone would not show a second measurement whose result was merged with the
        // first; the count does.
        QCOMPARE(fake.calls.value("du"), 1);
    }

    // The one entry is 1 KB short of the threshold. Open files are looked up only once something
    // is large enough to list, so lsof and ps are not started at all.
    void nothingOverThreshold() {
        FakeTools fake;
        const QString a = mkEntry(QStringLiteral("a"));
        fake.sizes = {{a, 99}};
        QVERIFY(userTmpItems(100).isEmpty());
        QCOMPARE(fake.calls.value("du"), 1);
        QCOMPARE(fake.calls.value("lsof"), 0);
        QCOMPARE(fake.calls.value("ps"), 0);
    }

    // Real processes, real lsof and ps: a working folder and a file held open are seen.
    void realProcessesHoldFolders() {
        const QString cwdHeld = mkEntry(QStringLiteral("held"));
        const QString fileHeld = mkEntry(QStringLiteral("tailed"));
        // Its name begins with that of the held folder, so the prefix rule is tried on real
        // process data too.
        const QString idle = mkEntry(QStringLiteral("held-idle"));
        QVERIFY(writeFile(fileHeld + QStringLiteral("/log"), 10));

        auto* sleeper = new QProcess;
        holders << sleeper;
        // The command line, "sleep 300", names no folder, so the working folder is the only link
        // between this process and "held".
        sleeper->setWorkingDirectory(cwdHeld);
        sleeper->start(platform::toolPath(QStringLiteral("sleep")), {QStringLiteral("300")});
        QVERIFY(sleeper->waitForStarted());
        auto* tail = new QProcess;
        holders << tail;
        // Keeps tail's working folder out of the shared one, so it does not hold "tailed" in the
        // way sleep holds "held".
        tail->setWorkingDirectory(outside);
        tail->start(platform::toolPath(QStringLiteral("tail")),
                    {QStringLiteral("-f"), fileHeld + QStringLiteral("/log")});
        QVERIFY(tail->waitForStarted());

        // tail opens its file just after it starts; give it a moment.
        OpenFileSnapshot snap;
        // Every try takes a new snapshot, and the last one stays in snap for the checks below. The
        // inner parentheses keep the comma from splitting the macro's arguments.
        QTRY_VERIFY_WITH_TIMEOUT((snap = openFileSnapshot(), dirInUse(fileHeld, snap)), vantrel::test::patienceMs);
        QVERIFY(!snap.files.isEmpty());
        QVERIFY(!snap.commands.isEmpty());
        QVERIFY(dirInUse(cwdHeld, snap));
        QVERIFY(!dirInUse(idle, snap));

        // The whole road, with the real du as well.
        QList<Item> items = userTmpItems(0);
        // With a threshold of 0 the size does not matter, so all three folders are listed, the
        // idle one included.
        QCOMPARE(items.size(), 3);
        for (const Item& it : std::as_const(items)) {
            QCOMPARE(it.inUse, it.path != idle);
            QCOMPARE(it.why, it.inUse ? tmpReason + inUseNote : tmpReason);
            // The real size depends on the file system, so only its sign is checked.
            QVERIFY(it.kb >= 0);
        }
    }
};

// Runs the tests with a core application, without a display. The class is declared in a source
// file, so its generated moc code has to be included at the end.
QTEST_GUILESS_MAIN(TempFoldersTest)
#include "tst_tempfolders.moc"
