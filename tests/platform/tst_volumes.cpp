/*
 * Checks which mounts are shown as volumes, which volume holds a path, and how much room a volume
 * has. Mount tables, device labels and folders are written below the system root of an EnvScope,
 * and the platform functions are then asked about paths under that root. The device numbers put
 * into the table for the holder tests are those of the real folders, since the lookup compares the
 * two. Capacity is first measured on the real file system and then through a replacement function.
 */
#include "fixtures/EnvScope.h"
#include "fixtures/Mounts.h"
#include "platform/system/VolumeCapacity.h"
#include "platform/system/Volumes.h"

#include <QDir>
#include <QStorageInfo>
#include <QtTest>

using namespace vantrel;

class VolumesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

    QString sys(const QString& p) const { return env->system() + p; }
    // Has to return void, because a failing QVERIFY leaves the function with a plain return.
    void mkdirs(const QStringList& points) const {
        for (const QString& p : points) QVERIFY(QDir().mkpath(sys(p)));
    }

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    // Qt Test runs this between two tests or data rows, so the old scope is gone before init()
    // builds the next. Without it the assignment in init() would construct the new scope while the
    // old one still lives.
    void cleanup() { env.reset(); }

    // One table with every kind of line a desktop's mountinfo holds.
    void listFromMountinfo() {
        QVERIFY(writeMountinfo(env->system(),
                               {
                                   "21 27 0:20 / /proc rw,relatime - proc proc rw",
                                   "23 27 0:6 / /dev rw - devtmpfs udev rw,size=100k",
                                   "25 23 0:23 / /dev/shm rw - tmpfs tmpfs rw",
                                   "26 27 0:90 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw",
                                   // before "/" in the file, with an optional field and an escaped space
                                   "30 27 8:17 / /media/u/My\\040Stick rw,nosuid shared:5 master:2 - vfat /dev/sdb1 rw",
                                   "27 1 254:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw",
                                   "31 27 254:1 /srv/data /mnt/data rw - ext4 /dev/vda1 rw",  // bind of "/"'s device
                                   "32 27 0:50 / /mnt/nas rw - nfs4 server:/export rw",
                                   "33 27 0:51 / /mnt/share rw - cifs //server/share rw",
                                   "34 27 0:52 / /home/u/remote rw - fuse.sshfs me@host:/ rw",
                                   "35 27 7:3 / /snap/core/123 ro - squashfs /dev/loop3 ro",
                                   "36 27 7:4 / /media/u/Image ro - iso9660 /dev/loop4 ro",
                                   "37 27 0:60 / /run/user/1000 rw - tmpfs tmpfs rw",
                                   "38 27 259:2 / /boot/efi rw - vfat /dev/nvme0n1p1 rw",
                                   "39 27 0:70 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw",
                                   "40 27 8:33 / /media/u/Old rw - ext4 /dev/sdc1 rw",  // hidden by 41
                                   "41 40 8:34 / /media/u/Old rw - ext4 /dev/sdc2 rw",
                                   "42 27 8:49 /sub /media/u/Part rw - ext4 /dev/sdd1 rw",  // part of sdd1 first
                                   "43 27 8:49 / /media/u/Whole rw - ext4 /dev/sdd1 rw",    // then all of it
                                   "44 27 8:65 / /media/u/NoFolder rw - ext4 /dev/sde1 rw",
                                   "45 27 8:81 / /run/media/u/USB rw - exfat /dev/sdf1 rw",
                                   "46 27 259:5 / /mnt/img rw - ext4 /dev/loop5p1 rw",
                                   "47 27 253:0 / /mnt/lvm rw - xfs /dev/mapper/vg-data rw",
                                   "48 27 0:99 / /mnt/hostsfile rw - ext4 /dev/vda2 rw",  // a file, not a folder
                                   "garbage line",
                               }));
        // The mounts that must be left out get their folders too, so that a missing folder cannot
        // be what hides them. Only /media/u/NoFolder is not made, as that is the case it stands
        // for.
        mkdirs({"/proc", "/dev/shm", "/sys/fs/cgroup", "/media/u/My Stick", "/mnt/data", "/mnt/nas", "/mnt/share",
                "/home/u/remote", "/snap/core/123", "/media/u/Image", "/run/user/1000", "/boot/efi",
                "/var/lib/docker/overlay2/x/merged", "/media/u/Old", "/media/u/Part", "/media/u/Whole",
                "/run/media/u/USB", "/mnt/img", "/mnt/lvm"});
        QVERIFY(writeFile(sys("/mnt/hostsfile"), 10));
        // The label is stored with \x20 for its space, and the expected name has a real space
        // again.
        QVERIFY(linkLabel(env->system(), "Kho\\x20ảnh", "/dev/sdb1"));
        QVERIFY(linkLabel(env->system(), "Old", "/dev/sdc1"));
        // Both devices mounted at /media/u/Old have labels, so the name tells which mount was
        // taken: Backup belongs to the later one, which covers the earlier.
        QVERIFY(linkLabel(env->system(), "Backup", "/dev/sdc2"));
        QVERIFY(linkLabel(env->system(), "Data", "/dev/dm-0"));
        QVERIFY(QDir().mkpath(sys("/dev/mapper")));
        // The mount table names /dev/mapper/vg-data while the label points to /dev/dm-0, so the
        // label Data is found only if this link is followed.
        QVERIFY(QFile::link("../dm-0", sys("/dev/mapper/vg-data")));

        QStringList got;
        for (const auto& v : platform::mountedVolumes())
            got << QStringLiteral("%1|%2|%3").arg(v.path, v.name, v.diskImage ? "image" : "disk");
        const QString r = env->system();
        // The root comes first although the stick stands before it in the table; the others keep
        // the table's order. A name is the device's label or, without one, the last folder of the
        // mount point, which leaves the root's empty. For sdd1 the mount of the whole device is
        // preferred to the earlier one of its /sub folder. The stick and /boot/efi are both vfat,
        // yet only the stick is listed, so the file system type alone does not decide.
        QCOMPARE(got, QStringList({
                          r + "||disk",
                          r + "/media/u/My Stick|Kho ảnh|disk",
                          r + "/mnt/nas|nas|disk",
                          r + "/mnt/share|share|disk",
                          r + "/home/u/remote|remote|disk",
                          r + "/media/u/Image|Image|image",
                          r + "/media/u/Old|Backup|disk",
                          r + "/media/u/Whole|Whole|disk",
                          r + "/run/media/u/USB|USB|disk",
                          r + "/mnt/img|img|image",
                          r + "/mnt/lvm|Data|disk",
                      }));

        QVERIFY(platform::isLoopMount(r + "/media/u/Image"));
        // A slash at the end must not keep the path from matching its mount point.
        QVERIFY(platform::isLoopMount(r + "/mnt/img/"));
        QVERIFY(platform::isLoopMount(r + "/snap/core/123"));  // hidden, still an image
        QVERIFY(!platform::isLoopMount(r + "/media/u/My Stick"));
        QVERIFY(!platform::isLoopMount(r + "/media/u/Nothing"));
    }

    // Relies on init() giving a fresh scope with no mount table written: the answers are then an
    // empty list, no holder and false.
    void noMountinfo() {
        QVERIFY(platform::mountedVolumes().isEmpty());
        QVERIFY(!platform::volumeHolding(env->home()).has_value());
        QVERIFY(!platform::isLoopMount(sys("/")));
    }

    // The holder of a path: its device's mount, the deepest one on the path.
    void holding_data() {
        QTest::addColumn<QStringList>("lines");  // {dev} is the device of the path asked about
        QTest::addColumn<QString>("asked");      // below the system root
        QTest::addColumn<QString>("name");       // "-" for none
        // /x does not lie below /data, so it is the device numbers that lead to this mount, not
        // the path.
        QTest::newRow("labelled device") << QStringList{"1 0 {dev} / /data rw - ext4 /dev/sdz1 rw"} << "/x"
                                         << "Nhà tôi";
        QTest::newRow("unlabelled device") << QStringList{"1 0 {dev} / /data rw - ext4 /dev/sdy1 rw"} << "/x"
                                           << "data";
        // An empty name still means that a volume was found, unlike the "-" of the next row.
        QTest::newRow("root") << QStringList{"1 0 {dev} / / rw - ext4 /dev/sdy1 rw"} << "/x"
                              << "";
        QTest::newRow("other device only") << QStringList{"1 0 1:99 / /data rw - ext4 /dev/sdy1 rw"} << "/x"
                                           << "-";
        // All four mounts have the right device, so the path decides. /, /deep and /deep/er lie on
        // it and the deepest wins; /deeper comes last in the table but is not a parent of
        // /deep/er/x, so it must not be chosen.
        QTest::newRow("deepest mount folder")
            << QStringList{"1 0 {dev} / / rw - ext4 /dev/sdy1 rw", "2 1 {dev} / /deep rw - ext4 /dev/sdy1 rw",
                           "3 2 {dev} / /deep/er rw - ext4 /dev/sdy1 rw", "4 1 {dev} / /deeper rw - ext4 /dev/sdy1 rw"}
            << "/deep/er/x"
            << "er";
        // A path that does not exist has no device to compare, so the deepest mount point above it
        // is used: /nas rather than /.
        QTest::newRow("missing path by folder")
            << QStringList{"1 0 1:99 / / rw - ext4 /dev/sdy1 rw", "2 1 1:98 / /nas rw - nfs srv:/e rw"}
            << "/nas/missing/file"
            << "nas";
    }
    void holding() {
        QFETCH(QStringList, lines);
        QFETCH(QString, asked);
        QFETCH(QString, name);
        QVERIFY(QDir().mkpath(sys("/deep/er/x")));
        QVERIFY(QDir().mkpath(sys("/x")));
        QVERIFY(linkLabel(env->system(), "Nhà\\x20tôi", "/dev/sdz1"));
        // The folders have to exist by now, as the numbers are read from the path asked about. The
        // row with the missing path holds no {dev}, so nothing is replaced there.
        lines.replaceInStrings("{dev}", deviceNumbers(sys(asked)));
        QVERIFY(writeMountinfo(env->system(), lines));
        const auto v = platform::volumeHolding(sys(asked));
        if (name == "-") {
            QVERIFY(!v.has_value());
        } else {
            QVERIFY(v.has_value());
            QCOMPARE(v->name, name);
        }
    }

    void capacity() {
        const auto c = platform::volumeCapacity(env->home());
        QVERIFY(c.has_value());
        const QStorageInfo df(env->home());
        QCOMPARE(c->total, df.bytesTotal());
        QVERIFY(c->available > 0 && c->available <= c->total);
        // Other programs write meanwhile; the available figure only has to be df's, not bytesFree.
        QVERIFY(qAbs(c->available - df.bytesAvailable()) < 256LL * 1024 * 1024);
        QCOMPARE(c->purgeable, qint64(0));
        QVERIFY(!platform::volumeCapacity(env->home() + "/missing").has_value());

        QString asked;
        // Comes after the real measurements because from here on this function answers instead of
        // the file system. It holds a reference to the local variable asked, so it must not be
        // called once this test has returned.
        env->capacity([&](const QString& p) -> std::optional<platform::Capacity> {
            asked = p;
            return platform::Capacity{7, 3, 1};
        });
        const auto fake = platform::volumeCapacity("/anywhere");
        QCOMPARE(asked, QStringLiteral("/anywhere"));
        // The three figures differ from one another, so a mix-up of two fields would show.
        QVERIFY(fake && fake->total == 7 && fake->available == 3 && fake->purgeable == 1);
    }
};

QTEST_GUILESS_MAIN(VolumesTest)
#include "tst_volumes.moc"
