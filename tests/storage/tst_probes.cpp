/*
 * Checks the functions that report disk size, alert levels, home volume figures, trash folders and
 * swap use. EnvScope controls what they see: a test can replace the process runner or the capacity
 * source, write its own mount table or swaps file, and store settings, while a few cases use the
 * real du and file system. A new scope is created before each row and dropped after it, so every
 * row has to set up all it relies on. Expected values sit mostly in tables, with rows on both
 * sides of each threshold.
 */
#include "core/Home.h"
#include "storage/DiskLevels.h"
#include "storage/HomeDisk.h"
#include "storage/MeasureDisk.h"
#include "storage/SwapUsage.h"
#include "storage/TrashBinPaths.h"
#include "storage/VolumeProbes.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Mounts.h"
#include "platform/files/Defaults.h"
#include "platform/processes/Process.h"
#include "platform/system/SystemPaths.h"
#include "platform/system/VolumeCapacity.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cmath>

using namespace vantrel;

// Many slots bear the name of the function they test. Inside the class that name finds the slot
// first, so the tested function has to be called with a leading "::".
class ProbesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

    // An invalid value removes the key instead of storing something, so a table row can express a
    // setting that is absent.
    static void setSettings(const QVariantMap& values) {
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.value().isValid())
                platform::Defaults::shared().setValue(it.key(), it.value());
            else
                platform::Defaults::shared().remove(it.key());
        }
    }

private Q_SLOTS:
    void init() {
        // cleanup() has already destroyed the previous scope. Relying on this assignment alone
        // would construct the new one while the old one was still alive.
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    void cleanup() { env.reset(); }

    // ---- measureDisk ----

    void measureWithRealDu() {
        QVERIFY(writeFile(env->home() + "/m/a.bin", 1024 * 1024));
        QVERIFY(writeFile(env->home() + "/m/sub/b.bin", 3 * 1024 * 1024));
        const DiskMeasurement m = measureDisk(env->home() + "/m");
        QVERIFY(m.complete);
        // The files hold 1024 + 3072 = 4096 KB. Up to 63 KB more is accepted because the folders
        // may take blocks of their own.
        QVERIFY2(m.kb >= 4096 && m.kb < 4096 + 64, qPrintable(QString::number(m.kb)));

        // A size of 0 with complete false tells a path that could not be measured from one that
        // really holds nothing.
        const DiskMeasurement missing = measureDisk(env->home() + "/no such folder");
        QCOMPARE(missing.kb, qint64(0));
        QVERIFY(!missing.complete);
    }

    void measureOutput_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");  // {du} stands for the tool's full path
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<bool>("complete");
        // Denied access below Library/Keychains is tolerated: a run with only such errors still
        // counts as complete despite exit status 1. Any other denied folder makes the result
        // incomplete.
        const QByteArray keychain = ": cannot read directory '/h/Library/Keychains/ABC': Permission denied\n";
        const QByteArray other = ": cannot read directory '/h/Library/Private': Permission denied\n";
        QTest::newRow("clean") << 0 << QByteArray("123\t/p\n") << qint64(123) << true;
        QTest::newRow("keychains only, du:") << 1 << "du" + keychain + "4567\t/p\n" << qint64(4567) << true;
        QTest::newRow("keychains only, full path") << 1 << "{du}" + keychain + "{du}" + keychain + "4567\t/p\n"
                                                   << qint64(4567) << true;
        // One error of another kind among the tolerated ones is enough to clear complete, but the
        // number is still reported.
        QTest::newRow("another error, du:") << 1 << "du" + keychain + "du" + other + "4567\t/p\n"
                                            << qint64(4567) << false;
        QTest::newRow("another error, full path") << 1 << "{du}" + other + "4567\t/p\n" << qint64(4567) << false;
        // A failing status with no error line to explain it cannot be excused, so the result is
        // incomplete.
        QTest::newRow("failed without error lines") << 1 << QByteArray("12\t/p\n") << qint64(12) << false;
        // Lines that do not start with a number are passed over, and spaces around the number are
        // ignored: "  89 " before the tab gives 89.
        QTest::newRow("number on a later line") << 0 << QByteArray("note: x\n\n  89 \t/p\n") << qint64(89) << true;
        QTest::newRow("first number wins") << 0 << QByteArray("5\t/a\n7\t/b\n") << qint64(5) << true;
        QTest::newRow("missing path") << 1 << QByteArray("{du}: cannot access '/p': No such file or directory\n")
                                      << qint64(0) << false;
        // The text before the tab must be a number as a whole. "12k" is not read as 12.
        QTest::newRow("digits then letters") << 0 << QByteArray("12k\t/p\n") << qint64(0) << false;
        // The bytes ff fe are not valid UTF-8, and the output is then rejected as a whole,
        // including the readable 12.
        QTest::newRow("undecodable") << 0 << QByteArray("12\t/p\xff\xfe\n") << qint64(0) << false;
        QTest::newRow("cannot start") << -1 << QByteArray() << qint64(0) << false;
    }
    void measureOutput() {
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(qint64, kb);
        QFETCH(bool, complete);
        const QString du = platform::toolPath("du");
        // The tool's full path depends on the machine, so the rows carry a placeholder that is
        // filled in here.
        output.replace("{du}", du.toUtf8());
        QString tool;
        QStringList args;
        env->runner([&](const QString& t, const QStringList& a, bool) {
            tool = t;
            args = a;
            return platform::RawProcessResult{status, output};
        });
        const DiskMeasurement m = measureDiskByDu("/h/a path");
        QCOMPARE(tool, du);
        QVERIFY(QDir::isAbsolutePath(tool));
        // The path is one argument, so its space needs no quoting. The flags ask du for a single
        // total (s), in kilobytes (k), without leaving the file system (x); the unit must match
        // the kb field.
        QCOMPARE(args, QStringList({"-skx", "/h/a path"}));
        QCOMPARE(m.kb, kb);
        QCOMPARE(m.complete, complete);
    }

    // ---- alert levels and the purgeable note ----

    void diskLevel_data() {
        // The settings columns are variants so that a row can give a number, a text or no value at
        // all.
        QTest::addColumn<QVariant>("redPct");  // invalid: key absent
        QTest::addColumn<QVariant>("yellowPct");
        QTest::addColumn<QVariant>("redGB");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("level");
        const QVariant none;
        const qint64 tb = 1'000'000'000'000;
        // Without a usable total there is no percentage, so the level is 0 although 0 bytes free
        // is below the 10 GB limit.
        QTest::newRow("no total") << QVariant(5) << QVariant(15) << QVariant(10) << qint64(0) << qint64(0) << 0;
        QTest::newRow("negative total") << QVariant(5) << QVariant(15) << QVariant(10) << qint64(1) << qint64(-1) << 0;
        // The absolute limit works alone: one byte under 10 GB is red even with almost the whole
        // disk free.
        QTest::newRow("under red GB at 99%")
            << QVariant(5) << QVariant(15) << QVariant(10) << qint64(9'999'999'999) << qint64(10'000'000'000) << 2;
        QTest::newRow("exactly red GB") << QVariant(5) << QVariant(15) << QVariant(10) << qint64(10'000'000'000)
                                        << qint64(10'000'000'000) << 0;
        // Limits are strict: 50 of 1000 GB is exactly 5%, which is not red but is still under the
        // yellow 15%. One byte less, in the next row, turns it red.
        QTest::newRow("exactly red pct") << QVariant(5) << QVariant(15) << QVariant(1) << qint64(50'000'000'000) << tb
                                         << 1;
        QTest::newRow("just under red pct")
            << QVariant(5) << QVariant(15) << QVariant(1) << qint64(49'999'999'999) << tb << 2;
        QTest::newRow("exactly yellow pct")
            << QVariant(5) << QVariant(15) << QVariant(1) << qint64(150'000'000'000) << tb << 0;
        QTest::newRow("just under yellow pct")
            << QVariant(5) << QVariant(15) << QVariant(1) << qint64(149'999'999'999) << tb << 1;
        // Text is converted to numbers: 25% lies between 20 and 30, so the level is yellow. A red
        // limit of 0 GB can never be undercut.
        QTest::newRow("stored as text") << QVariant("20") << QVariant("30") << QVariant("0") << qint64(25)
                                        << qint64(100) << 1;
        // Absent settings act as limits of 0, and 0 bytes free is not below 0.
        QTest::newRow("settings absent") << none << none << none << qint64(0) << qint64(100) << 0;
        // The limit itself fits in 64 bits, but converted to bytes it does not. The comparison
        // must still come out as red instead of wrapping round.
        QTest::newRow("red GB beyond 64 bits")
            << QVariant(5) << QVariant(15) << QVariant("9000000000000000000") << tb << tb << 2;
    }
    void diskLevel() {
        QFETCH(QVariant, redPct);
        QFETCH(QVariant, yellowPct);
        QFETCH(QVariant, redGB);
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(int, level);
        // Registered values are what a fresh installation reads; the row's values are stored
        // over them, so each row also shows the settings are read at every call.
        platform::Defaults::shared().registerDefaults({{"diskRedPct", 5}, {"diskYellowPct", 15}, {"diskRedGB", 10}});
        // Removing the stored keys would leave the registered 5, 15 and 10 in force, and 0 bytes
        // free would then be red. Reopening on an empty file is what makes the settings truly
        // absent.
        if (!redPct.isValid()) platform::Defaults::shared().reopenForTesting(env->root() + "/empty.ini");
        setSettings({{"diskRedPct", redPct}, {"diskYellowPct", yellowPct}, {"diskRedGB", redGB}});
        QCOMPARE(::diskLevel(free, total), level);
    }

    void tempLevel_data() {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<int>("level");
        // Temperature limits are inclusive, unlike the disk limits: exactly 80 is yellow and
        // exactly 90 is red.
        QTest::newRow("below yellow") << 79.99 << 0;
        QTest::newRow("at yellow") << 80.0 << 1;
        QTest::newRow("below red") << 89.99 << 1;
        QTest::newRow("at red") << 90.0 << 2;
        QTest::newRow("far above") << 140.0 << 2;
        // NaN compares false with every number, so a missing reading reaches neither limit.
        QTest::newRow("no reading") << std::nan("") << 0;
    }
    void tempLevel() {
        QFETCH(double, celsius);
        QFETCH(int, level);
        // The registered limits differ from the stored ones so that the rows reveal which are
        // used: with 70 and 95, 79.99 would be yellow and 90 would not be red.
        platform::Defaults::shared().registerDefaults({{"tempYellow", 70}, {"tempRed", 95}});
        setSettings({{"tempYellow", 80}, {"tempRed", "90"}});
        QCOMPARE(::tempLevel(celsius), level);
    }

    void purgeableNote_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("note");  // "" for none
        QTest::newRow("none") << qint64(0) << "";
        QTest::newRow("negative") << qint64(-200'000'000) << "";
        // The note starts at exactly 100,000,000 bytes; one byte less, zero or a negative count
        // gives no note.
        QTest::newRow("just under") << qint64(99'999'999) << "";
        QTest::newRow("at the threshold") << qint64(100'000'000) << "+100 MB macOS có thể giải phóng";
        QTest::newRow("gigabytes") << qint64(2'500'000'000) << "+2.50 GB macOS có thể giải phóng";
    }
    void purgeableNote() {
        QFETCH(qint64, count);
        QFETCH(QString, note);
        const auto got = ::purgeableNote(count);
        // Presence is compared first, so a missing note and an unexpected one both fail before the
        // text is read.
        QCOMPARE(got.has_value(), !note.isEmpty());
        if (got) QCOMPARE(*got, note);
    }

    // ---- home volume ----

    void homeDiskFigures() {
        QString asked;
        // The values are total, free and purgeable, in that order. The callback below captures
        // this variable by reference, so resetting it later makes the same callback report a
        // failed query.
        std::optional<platform::Capacity> answer = platform::Capacity{500'000'000'000, 120'000'000'000, 3'000'000'000};
        env->capacity([&](const QString& p) {
            asked = p;
            return answer;
        });
        HomeDisk d = homeDisk();
        QCOMPARE(asked, home());
        QCOMPARE(d.free, qint64(120'000'000'000));
        QCOMPARE(d.total, qint64(500'000'000'000));
        QCOMPARE(d.purgeable, qint64(3'000'000'000));
        // homeDiskFree leaves purgeable at 0 even though the source offers 3,000,000,000.
        d = homeDiskFree();
        QCOMPARE(d.free, qint64(120'000'000'000));
        QCOMPARE(d.total, qint64(500'000'000'000));
        QCOMPARE(d.purgeable, qint64(0));

        // A query without an answer gives zeros, which diskLevel in turn treats as level 0.
        answer.reset();
        d = homeDisk();
        QVERIFY(d.free == 0 && d.total == 0 && d.purgeable == 0);
        d = homeDiskFree();
        QVERIFY(d.free == 0 && d.total == 0);

        // An empty callback removes the replacement, so the next call reads the real file system.
        env->capacity({});
        d = homeDisk();  // the real file system: some space, nothing purgeable on Linux
        QVERIFY(d.total > 0 && d.free > 0 && d.free <= d.total);
        QCOMPARE(d.purgeable, qint64(0));
    }

    void onHomeVolume() {
        QVERIFY(::onHomeVolume(home()));
        QVERIFY(::onHomeVolume(env->write("f.txt", 10)));
        // A path that does not exist is not on the home volume, even though its parent folder is.
        QVERIFY(!::onHomeVolume(home() + "/missing"));
        QVERIFY(!::onHomeVolume("/proc/self"));  // another file system
    }

    void startupVolumeName_data() {
        QTest::addColumn<QString>("line");  // "" for no mountinfo; {dev} is home's device
        QTest::addColumn<QString>("name");
        // Only /dev/sdz1 is given a label by the test, so rows naming /dev/sdy1 exercise the
        // fallback to the mount folder in brackets.
        QTest::newRow("labelled") << "1 0 {dev} / /data rw - ext4 /dev/sdz1 rw"
                                  << "Nhà tôi";
        QTest::newRow("no label: the mount folder") << "1 0 {dev} / /data rw - ext4 /dev/sdy1 rw"
                                                    << "Ổ chính (/data)";
        QTest::newRow("root without label") << "1 0 {dev} / / rw - ext4 /dev/sdy1 rw"
                                            << "Ổ chính (/)";
        QTest::newRow("no mount table") << ""
                                        << "Ổ chính";
    }
    void startupVolumeName() {
        QFETCH(QString, line);
        QFETCH(QString, name);
        // The label link is created for every row, so the device in the mount line alone decides
        // whether it applies. "\x20" is the escaped space of a label link and has to come back as
        // a real space.
        QVERIFY(linkLabel(env->system(), "Nhà\\x20tôi", "/dev/sdz1"));
        // The device numbers must be those of the home folder, since that is how its mount line is
        // recognised. An empty line leaves the mount table unwritten.
        if (!line.isEmpty()) QVERIFY(writeMountinfo(env->system(), {line.replace("{dev}", deviceNumbers(home()))}));
        QCOMPARE(::startupVolumeName(), name);
    }

    // ---- trash folders ----

    void trashBinPaths() {
        const QString uid = QString::number(getuid());
        const QString vols = platform::volumesRoot();
        const QString homeTrash = home() + "/.local/share/Trash";
        QVERIFY(QDir().mkpath(homeTrash));
        QVERIFY(QDir().mkpath(vols + "/B/.Trash-" + uid));
        QVERIFY(QDir().mkpath(vols + "/A no trash"));
        QVERIFY(QDir().mkpath(vols + "/Z/.Trash-" + uid));
        // A folder carrying another user's id is not this user's trash, so this volume adds
        // nothing to the list.
        QVERIFY(QDir().mkpath(vols + "/Other user/.Trash-" + QString::number(getuid() + 1)));
        QVERIFY(QFile::link(vols + "/B", vols + "/C link to B"));
        // Sorts first, but a link: no way to a trash folder, which is listed under B.
        QVERIFY(QFile::link(vols + "/B", vols + "/.A hidden link to B"));
        QVERIFY(writeFile(vols + "/file", 1));
        // B is in the mount table too: one folder reached through two paths is listed once.
        const QString mountPoint = vols.mid(env->system().size()) + "/B";
        QVERIFY(writeMountinfo(
            env->system(), {"36 1 " + deviceNumbers(vols + "/B") + " / " + mountPoint + " rw - ext4 /dev/sdb1 rw"}));
        // The home trash comes first, then the volumes by name. B appears once although two links
        // and the mount table also lead to it.
        QCOMPARE(::trashBinPaths(), QStringList({homeTrash, vols + "/B/.Trash-" + uid, vols + "/Z/.Trash-" + uid}));
    }

    void trashBinPathsFew() {
        // Nothing has been created yet, and missing folders must give an empty list.
        QCOMPARE(::trashBinPaths(), QStringList());  // no home trash, no volumes folder
        QVERIFY(QDir().mkpath(home() + "/.local/share/Trash"));
        QCOMPARE(::trashBinPaths(), QStringList{home() + "/.local/share/Trash"});
    }

    // What is not a real folder of the user's own, reached without following a link, is no
    // trash folder, whatever it holds.
    void notTrashFolders_data() {
        QTest::addColumn<QStringList>("layout");  // see build(); {uid} is the user's id
        QTest::addColumn<QStringList>("listed");  // besides the home trash, when it is one
        const QString v = "{volumes}/V";
        // The leading 1 in 1777 is the sticky bit, which the freedesktop.org trash specification
        // requires of a shared .Trash. The next row differs only in that bit and lists nothing.
        QTest::newRow("shared .Trash, sticky") << QStringList{"d " + v + "/.Trash 1777", "d " + v + "/.Trash/{uid} 700"}
                                               << QStringList{v + "/.Trash/{uid}"};
        QTest::newRow("shared .Trash without the sticky bit")
            << QStringList{"d " + v + "/.Trash 777", "d " + v + "/.Trash/{uid} 700"} << QStringList();
        // The folder at the end has the right name and mode, but its path passes through a link at
        // .Trash, which rules it out.
        QTest::newRow("shared .Trash a link")
            << QStringList{"d {volumes}/other/{uid} 700", "l " + v + "/.Trash {volumes}/other"} << QStringList();
        QTest::newRow("the user's folder in .Trash a link")
            << QStringList{"d " + v + "/.Trash 1777", "d {volumes}/other 700",
                           "l " + v + "/.Trash/{uid} {volumes}/other"}
            << QStringList();
        QTest::newRow("old .Trashes") << QStringList{"d " + v + "/.Trashes/{uid} 700"} << QStringList();
        QTest::newRow(".Trash-uid a link")
            << QStringList{"d {volumes}/other 700", "l " + v + "/.Trash-{uid} {volumes}/other"} << QStringList();
        // The name carries the user's id, but the folder belongs to someone else; the name alone
        // does not qualify it.
        QTest::newRow(".Trash-uid of another owner") << QStringList{"o " + v + "/.Trash-{uid}"} << QStringList();
        QTest::newRow(".Trash-uid a file") << QStringList{"f " + v + "/.Trash-{uid}"} << QStringList();
        QTest::newRow("home trash a link")
            << QStringList{"d {volumes}/other 700", "l {home}/.local/share/Trash {volumes}/other"} << QStringList();
        QTest::newRow("home trash a file") << QStringList{"f {home}/.local/share/Trash"} << QStringList();
        QTest::newRow("home trash of another owner") << QStringList{"o {home}/.local/share/Trash"} << QStringList();
    }
    void notTrashFolders() {
        QFETCH(QStringList, layout);
        QFETCH(QStringList, listed);
        const auto expand = [](QString text) {
            return text.replace("{volumes}", platform::volumesRoot())
                .replace("{home}", home())
                .replace("{uid}", QString::number(getuid()));
        };
        // "d path mode": a folder; "f path": a file; "o path": a folder of another user;
        // "l path target": a link.
        for (const QString& shape : std::as_const(layout)) {
            const QStringList w = expand(shape).split(' ');
            const QByteArray path = QFile::encodeName(w[1]);
            // Parents are created for every form first, because creating a file or a link does not
            // create the folders above it.
            QVERIFY(QDir().mkpath(QFileInfo(w[1]).path()));
            if (w[0] == "d") {
                QVERIFY(QDir().mkpath(w[1]));
                // The mode is set after creation because mkpath applies the umask and would not
                // give 777 or the sticky bit. The text is read as octal.
                QCOMPARE(::chmod(path.constData(), w[2].toUInt(nullptr, 8)), 0);
            } else if (w[0] == "f") {
                QVERIFY(writeFile(w[1], 3));
            } else if (w[0] == "o") {
                QVERIFY(QDir().mkpath(w[1]));
                // Changing the owner to another user succeeds only in a process with that right.
                QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
            } else {
                // QFile::link takes the target first and the link's own path second, the reverse
                // of the layout text.
                QVERIFY(QFile::link(w[2], w[1]));
            }
        }
        QStringList expected;
        for (const QString& l : std::as_const(listed)) expected << expand(l);
        QCOMPARE(::trashBinPaths(), expected);
    }

    // ---- swap ----

    void swapUsage_data() {
        QTest::addColumn<QByteArray>("swaps");  // empty: no file
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("diskInUse");  // diskSwapInUse(): zram left out
        const QByteArray header = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";
        QTest::newRow("no file") << QByteArray() << qint64(0) << qint64(0) << qint64(0);
        QTest::newRow("no swap") << header << qint64(0) << qint64(0) << qint64(0);
        // The file counts in kilobytes and the results are bytes, hence the factor 1024. Both
        // areas are added up, and "\040" is an escaped space that keeps the name in one column.
        QTest::newRow("two areas") << header +
                                          "/dev/sda2                               partition\t8388604\t\t1024\t\t-2\n"
                                          "/swap\\040file                           file\t\t2097148\t\t0\t\t-3\n"
                                   << qint64(1024) * 1024 << (qint64(8388604) + 2097148) * 1024 << qint64(1024) * 1024;
        // A size that is not a number discards the whole line, so its 5 KB in use is not counted
        // either.
        QTest::newRow("broken line skipped")
            << header + "/dev/sda2 partition lots 5 -2\n/dev/sdb2 partition 100 50 -3\n"
            << qint64(50) * 1024 << qint64(100) * 1024 << qint64(50) * 1024;
        // zram keeps swapped pages compressed in memory, so it counts towards swap but not towards
        // swap on disk.
        QTest::newRow("zram only") << header + "/dev/zram0 partition 8388604 4096 100\n"
                                   << qint64(4096) * 1024 << qint64(8388604) * 1024 << qint64(0);
        // The total in use is 4096 + 300 = 4396 KB, of which only the 300 KB of the swap file are
        // on disk.
        QTest::newRow("zram and a swap file")
            << header + "/dev/zram0 partition 8388604 4096 100\n/var/swap file 2097148 300 -2\n"
            << qint64(4396) * 1024 << (qint64(8388604) + 2097148) * 1024 << qint64(300) * 1024;
    }
    void swapUsage() {
        QFETCH(QByteArray, swaps);
        QFETCH(qint64, used);
        QFETCH(qint64, total);
        QFETCH(qint64, diskInUse);
        // An empty value writes no file at all, which differs from the "no swap" row, where the
        // file exists with only its header.
        if (!swaps.isEmpty()) {
            QVERIFY(QDir().mkpath(platform::procRoot()));
            QFile f(platform::procRoot() + "/swaps");
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(swaps) == swaps.size());
        }
        // Both functions are checked against the same file, so each row also shows how they differ
        // over zram.
        const SwapUsage s = ::swapUsage();
        QCOMPARE(s.used, used);
        QCOMPARE(s.total, total);
        QCOMPARE(diskSwapInUse(), diskInUse);
    }
};

// Starts the tests without needing a display; the include below supplies the moc code for the
// class declared above.
QTEST_GUILESS_MAIN(ProbesTest)
#include "tst_probes.moc"
