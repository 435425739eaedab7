/*
 * Checks mount, disk, write-access and link queries against real folders and a real tmpfs, which
 * is why the run needs root. Before each test a fresh fixture is built with two folders, and the
 * tmpfs is mounted on the second; afterwards the mount goes first, then the fixture. Tests about
 * mounts also write their own mount table into the fixture, with the folders' real device numbers,
 * so a lookup can match a path to a row. Paths passed to the platform calls carry the fixture's
 * prefix, while the table names them without it.
 */
#include "fixtures/AsNobody.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Mounts.h"
#include "platform/files/DriveFacts.h"
#include "platform/system/Volumes.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

using namespace vantrel;

class DriveFactsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    QString a, b;  // two mount folders of the fixture: a on the fixture's disk, b a tmpfs

    // Plain concatenation: p needs its leading slash, and an empty p gives the fixture's system
    // folder itself. Valid only between init and cleanup, while env is set.
    QString sys(const QString& p) const { return env->system() + p; }

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        a = sys(QStringLiteral("/mnt/a"));
        b = sys(QStringLiteral("/mnt/b"));
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        QVERIFY2(::mount("vantrel-test", QFile::encodeName(b).constData(), "tmpfs", 0, "size=1m") == 0,
                 "a tmpfs mount needs root");
    }
    // The unmount comes before the reset because the mount point lies inside the fixture.
    // MNT_DETACH takes the mount out of the tree even if something still holds it open.
    void cleanup() {
        ::umount2(QFile::encodeName(b).constData(), MNT_DETACH);
        env.reset();
    }

    // One disk is told by the mount's source device, not only by the device number: two
    // subvolumes of one btrfs file system have different numbers.
    void oneDiskBySourceDevice_data() {
        QTest::addColumn<QString>("sourceA");
        QTest::addColumn<QString>("sourceB");
        QTest::addColumn<bool>("oneDisk");
        QTest::newRow("two subvolumes of one btrfs") << "/dev/sda2"
                                                     << "/dev/sda2" << true;
        QTest::newRow("two disks") << "/dev/sda2"
                                   << "/dev/sdb1" << false;
        // The two source texts are equal and the answer is still no, so matching text alone does
        // not make one disk.
        QTest::newRow("two servers' shares") << "server:/a"
                                             << "server:/a" << false;
    }
    void oneDiskBySourceDevice() {
        QFETCH(QString, sourceA);
        QFETCH(QString, sourceB);
        QFETCH(bool, oneDisk);
        // a and b really have different device numbers, b being a tmpfs, so a yes in the first row
        // can come only from the source column.
        QVERIFY(
            writeMountinfo(env->system(), {
                                              "27 1 254:1 / / rw - ext4 /dev/vda1 rw",
                                              "40 27 " + deviceNumbers(a) + " /@a /mnt/a rw - btrfs " + sourceA + " rw",
                                              "41 27 " + deviceNumbers(b) + " /@b /mnt/b rw - btrfs " + sourceB + " rw",
                                          }));
        QCOMPARE(platform::onOneDisk(a, b), oneDisk);
        // Swapped arguments and a trailing slash must not change the answer.
        QCOMPARE(platform::onOneDisk(b + QStringLiteral("/"), a), oneDisk);
        QVERIFY(platform::onOneDisk(a, a));
        QVERIFY(!platform::onOneDisk(a, sys(QStringLiteral("/missing"))));
    }

    // The type of the file system that holds a path, and the mounts inside a folder.
    void mountFacts() {
        // The real mount at b is a tmpfs, so the vfat expected below can come only from this
        // table. The folder /mnt/bb is not created; its row alone puts it in the list.
        QVERIFY(writeMountinfo(env->system(), {
                                                  "27 1 254:1 / / rw - ext4 /dev/vda1 rw",
                                                  "40 27 " + deviceNumbers(b) + " / /mnt/b rw - vfat /dev/sdb1 rw",
                                                  "41 27 0:77 / /mnt/bb rw - ext4 /dev/sdc1 rw",
                                              }));
        QVERIFY(QDir().mkpath(b + QStringLiteral("/inner")));
        const auto facts = platform::mountFactsOf(b + QStringLiteral("/inner"));
        QVERIFY(facts);
        QCOMPARE(facts->type, QStringLiteral("vfat"));
        QCOMPARE(facts->source, QStringLiteral("/dev/sdb1"));
        // The table says /mnt/b, but the path comes back with the fixture's prefix, ready for use.
        QCOMPARE(facts->path, b);
        // A path that does not exist has no facts, although the table's root row would cover it.
        QVERIFY(!platform::mountFactsOf(sys(QStringLiteral("/missing"))));

        QCOMPARE(platform::mountFoldersInside(sys(QStringLiteral("/mnt"))), (QStringList{b, sys("/mnt/bb")}));
        QCOMPARE(platform::mountFoldersInside(sys(QStringLiteral("/mnt/./"))), (QStringList{b, sys("/mnt/bb")}));
        // This also guards against comparing bare prefixes: /mnt/bb starts with the text /mnt/b
        // but is a sibling.
        QVERIFY(platform::mountFoldersInside(b).isEmpty());  // the mount itself is not inside
        QVERIFY(platform::mountFoldersInside(sys(QStringLiteral("/mnt/b/inner"))).isEmpty());
    }

    // Writing is judged for the user the process acts as: a fresh drive's top folder
    // belongs to root, and another user may not write there.
    void writableForTheActingUser() {
        // Another user needs search permission on the folders leading to the target, so these are
        // opened to 0755. Otherwise the refusal for a could come from a parent, and the open
        // folder would be refused too.
        QVERIFY(::chmod(QFile::encodeName(env->root()).constData(), 0755) == 0);
        const QString rootsOwn = a, everyones = sys(QStringLiteral("/mnt/open"));
        QVERIFY(::chmod(QFile::encodeName(sys("")).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(sys("/mnt")).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(rootsOwn).constData(), 0755) == 0);
        // The mode is set separately because the umask trims what mkpath creates; 0777 must hold
        // exactly.
        QVERIFY(QDir().mkpath(everyones) && ::chmod(QFile::encodeName(everyones).constData(), 0777) == 0);
        QVERIFY(platform::mayWriteInto(rootsOwn));
        // Declared after the chmod calls, which need the owner or root.
        AsNobody nobody;
        QVERIFY(nobody.isValid());
        QVERIFY(!platform::mayWriteInto(rootsOwn));
        QVERIFY(platform::mayWriteInto(everyones));
        QVERIFY(!platform::mayWriteInto(sys(QStringLiteral("/missing"))));
    }

    void readOnlyFileSystem() {
        QCOMPARE(platform::isReadOnlyFileSystem(b), std::optional<bool>(false));
        // Remounting changes the tmpfs in place. Permission bits do not stop root, so the refusal
        // below comes from the read-only state. The change ends with this test, since init mounts
        // a new tmpfs.
        QVERIFY(::mount(nullptr, QFile::encodeName(b).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0);
        QCOMPARE(platform::isReadOnlyFileSystem(b), std::optional<bool>(true));
        QVERIFY(!platform::mayWriteInto(b));
        QVERIFY(!platform::isReadOnlyFileSystem(sys(QStringLiteral("/missing"))));
    }

    // A link is made only where nothing is, not even a dangling link, and read as stored.
    void linksNeverReplace() {
        const QString at = a + QStringLiteral("/link");
        // An empty result means success; a failure returns the error. The target does not exist,
        // so the link dangles and a check that follows links would take the place for free.
        QVERIFY(!platform::makeLink(QStringLiteral("../target"), at));
        QCOMPARE(platform::linkText(at), std::optional<QString>(QStringLiteral("../target")));
        const auto again = platform::makeLink(QStringLiteral("/elsewhere"), at);
        QVERIFY(again);
        QCOMPARE(again->posixCode, EEXIST);
        QCOMPARE(platform::linkText(at), std::optional<QString>(QStringLiteral("../target")));
        QVERIFY(QDir().mkdir(a + QStringLiteral("/folder")));
        QVERIFY(platform::makeLink(QStringLiteral("x"), a + QStringLiteral("/folder")));
        platform::FileError error;
        QVERIFY(!platform::linkText(a + QStringLiteral("/folder"), &error));
        // The folder exists but is not a link, which readlink reports as EINVAL rather than as a
        // missing entry.
        QCOMPARE(error.posixCode, EINVAL);
    }
};

QTEST_GUILESS_MAIN(DriveFactsTest)
#include "tst_drivefacts.moc"
