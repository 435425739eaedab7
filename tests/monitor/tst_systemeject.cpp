#include "core/Tr.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Mounts.h"
#include "fixtures/TestPool.h"
#include "monitor/SystemVM.h"
#include "platform/system/Eject.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QtTest>

using namespace vantrel;

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kBlock = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb1");
const QString kDrive = QStringLiteral("/org/freedesktop/UDisks2/drives/Stick");

// A small UDisks2: the block device sdb1 of a drive that can be powered off but has no
// medium to eject. It records the calls with the options of those that take some, and
// refuses the unmount as busy when told to.
class FakeUDisks : public QDBusVirtualObject {
public:
    bool busy = false;
    QStringList calls;           // "path interface.method"
    QList<QVariantMap> options;  // of each Unmount, Eject and PowerOff, in order

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        calls << message.path() + QLatin1Char(' ') + message.interface() + QLatin1Char('.') + message.member();
        if (message.member() != QLatin1String("Get") && !message.arguments().isEmpty())
            options << qdbus_cast<QVariantMap>(message.arguments().first().value<QDBusArgument>());
        QDBusMessage reply = message.createReply();
        if (message.member() == QLatin1String("Unmount") && busy) {
            reply = message.createErrorReply(QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy"),
                                             QStringLiteral("Error unmounting /dev/sdb1: target is busy"));
        } else if (message.member() == QLatin1String("Get")) {
            const QString name = message.arguments().value(1).toString();
            QVariant value;
            if (name == QLatin1String("Drive"))
                value = QVariant::fromValue(QDBusObjectPath(kDrive));
            else if (name == QLatin1String("Ejectable"))
                value = false;
            else if (name == QLatin1String("CanPowerOff"))
                value = true;
            reply << QVariant::fromValue(QDBusVariant(value));
        }
        return connection.send(reply);
    }
};

}  // namespace

class SystemEjectTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    FakeUDisks udisks;
    QString stick;

    Device stickDevice() const {
        Device d;
        d.name = QStringLiteral("Stick");
        d.url = stick;
        return d;
    }

private Q_SLOTS:
    void initTestCase() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) QSKIP("no session bus (run under dbus-run-session)");
        QVERIFY(bus.registerService(kService));
        QVERIFY(
            bus.registerVirtualObject(QStringLiteral("/org/freedesktop/UDisks2"), &udisks, QDBusConnection::SubPath));
        platform::setEjectBusForTesting(bus);
    }
    void cleanupTestCase() { platform::setEjectBusForTesting(std::nullopt); }

    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        stick = env->system() + QStringLiteral("/media/u/Stick");
        QVERIFY(QDir().mkpath(stick));
        // The mount's device numbers are those of the fixture folder, as the kernel's would be.
        QVERIFY(writeMountinfo(env->system(),
                               {"27 1 254:1 / / rw - ext4 /dev/sda2 rw",
                                "30 27 " + deviceNumbers(stick) + " / /media/u/Stick rw - vfat /dev/sdb1 rw"}));
        udisks.calls.clear();
        udisks.options.clear();
        udisks.busy = false;
    }
    void cleanup() { env.reset(); }

    // A busy volume is not forced: the unmount is asked once, without options, nothing is
    // powered off, and the banner says why with the system's words.
    void busyUnmountIsReported() {
        udisks.busy = true;
        SystemVM vm(testPool());
        vm.eject(stickDevice());
        QTRY_VERIFY(!vm.ejecting());
        QCOMPARE(udisks.calls, QStringList{kBlock + QStringLiteral(" org.freedesktop.UDisks2.Filesystem.Unmount")});
        QCOMPARE(udisks.options, QList<QVariantMap>{QVariantMap{}});
        QVERIFY(vm.messageLine().hasIssues());
        QCOMPARE(vm.messageLine().text(),
                 Vantrel::tr("Không tháo được %1: %2 (có app đang dùng ổ?)")
                     .arg(QStringLiteral("Stick"), QStringLiteral("Error unmounting /dev/sdb1: target is busy")));
    }

    // Unmounted, then the drive that has no medium to eject is powered off; a later
    // success clears the warning.
    void unmountThenPowerOff() {
        SystemVM vm(testPool());
        udisks.busy = true;
        vm.eject(stickDevice());
        QTRY_VERIFY(!vm.ejecting());
        QVERIFY(vm.messageLine().hasIssues());
        udisks.busy = false;
        udisks.calls.clear();
        udisks.options.clear();
        vm.eject(stickDevice());
        QTRY_VERIFY(!vm.ejecting());
        QVERIFY(!vm.messageLine().hasIssues());
        QCOMPARE(vm.messageLine().text(), Vantrel::tr("Đã tháo %1.").arg(QStringLiteral("Stick")));
        QVERIFY(udisks.calls.contains(kBlock + QStringLiteral(" org.freedesktop.UDisks2.Filesystem.Unmount")));
        QCOMPARE(udisks.calls.last(), kDrive + QStringLiteral(" org.freedesktop.UDisks2.Drive.PowerOff"));
        // Neither the unmount nor the power-off is ever forced.
        QCOMPARE(udisks.options, (QList<QVariantMap>{QVariantMap{}, QVariantMap{}}));
    }

    // FUSE and GVfs mounts go through gio, which asks the desktop's volume monitor; UDisks2
    // is not asked.
    void fuseGoesThroughGio_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("path");
        QTest::newRow("sshfs") << "40 27 DEV / /mnt/remote rw - fuse.sshfs me@host: rw"
                               << "/mnt/remote";
        QTest::newRow("NTFS through FUSE") << "41 27 DEV / /mnt/windows rw - fuseblk /dev/sda3 rw"
                                           << "/mnt/windows";
        QTest::newRow("GVfs share") << "42 27 DEV / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw"
                                    << "/run/user/1000/gvfs/smb-share:server=nas,share=media";
    }
    void fuseGoesThroughGio() {
        QFETCH(QString, line);
        QFETCH(QString, path);
        QVERIFY(QDir().mkpath(env->system() + path));
        line.replace(QStringLiteral("DEV"), deviceNumbers(env->system() + path));
        QVERIFY(writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw", line}));
        QStringList ran;
        env->runner([&ran](const QString& tool, const QStringList& args, bool) {
            ran << QFileInfo(tool).fileName() + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return platform::RawProcessResult{0, {}, false, false};
        });
        QVERIFY(!platform::ejectVolume(env->system() + path));
        QCOMPARE(ran, QStringList{QStringLiteral("gio mount -u -- ") + env->system() + path});
        QVERIFY(udisks.calls.isEmpty());
    }

    // A tool or service the ejection needs that is not installed is named with its
    // package, not taken for a volume in use.
    void missingToolIsNamed_data() {
        QTest::addColumn<QString>("line");  // the mount at /mnt/m, DEV for its device numbers; empty: the stick
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("package");
        QTest::newRow("gio for sshfs") << "40 27 DEV / /mnt/m rw - fuse.sshfs me@host: rw" << "gio"
                                       << "libglib2.0-bin";
        QTest::newRow("umount for NFS") << "40 27 DEV / /mnt/m rw - nfs4 nas:/export rw" << "umount" << "mount";
        QTest::newRow("no UDisks2 for a stick") << QString() << "udisks2" << "udisks2";
    }
    void missingToolIsNamed() {
        QFETCH(QString, line);
        QFETCH(QString, tool);
        QFETCH(QString, package);
        Device device = stickDevice();
        if (!line.isEmpty()) {
            device.url = env->system() + QStringLiteral("/mnt/m");
            QVERIFY(QDir().mkpath(device.url));
            line.replace(QStringLiteral("DEV"), deviceNumbers(device.url));
            QVERIFY(writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw", line}));
        }
        // Nothing is installed: no tool runs and nobody answers for UDisks2 (the tests' bus
        // starts no service).
        env->runner([](const QString&, const QStringList&, bool) {
            platform::RawProcessResult r;
            r.missing = true;
            return r;
        });
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.unregisterService(kService));
        SystemVM vm(testPool());
        vm.eject(device);
        QTRY_VERIFY(!vm.ejecting());
        QVERIFY(bus.registerService(kService));
        QVERIFY(vm.messageLine().hasIssues());
        QCOMPARE(vm.messageLine().text(),
                 Vantrel::tr("Không tháo được %1: máy chưa cài %2 (gói %3).").arg(device.name, tool, package));
    }

    // A folder inside a mounted volume is refused, nothing asked of UDisks2 or a tool:
    // unmounting would take the whole volume away.
    void folderInsideMountIsRefused_data() {
        QTest::addColumn<QString>("line");  // the mount, DEV for the folder's device numbers
        QTest::addColumn<QString>("mount");
        QTest::addColumn<QString>("folder");
        QTest::newRow("inside a stick") << "30 27 DEV / /media/u/Stick rw - vfat /dev/sdb1 rw"
                                        << "/media/u/Stick" << "/media/u/Stick/Photos";
        QTest::newRow("inside a GVfs share")
            << "42 27 DEV / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw" << "/run/user/1000/gvfs"
            << "/run/user/1000/gvfs/smb-share:server=nas,share=media/Photos";
        QTest::newRow("GVfs's own folder") << "42 27 DEV / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw"
                                           << "/run/user/1000/gvfs" << "/run/user/1000/gvfs";
        QTest::newRow("inside an NFS share") << "33 27 DEV / /mnt/nas rw - nfs4 server:/export rw"
                                             << "/mnt/nas" << "/mnt/nas/backups";
    }
    void folderInsideMountIsRefused() {
        QFETCH(QString, line);
        QFETCH(QString, mount);
        QFETCH(QString, folder);
        QVERIFY(QDir().mkpath(env->system() + folder));
        line.replace(QStringLiteral("DEV"), deviceNumbers(env->system() + mount));
        QVERIFY(writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw", line}));
        QStringList ran;
        env->runner([&ran](const QString& tool, const QStringList& args, bool) {
            ran << QFileInfo(tool).fileName() + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return platform::RawProcessResult{0, {}, false, false};
        });
        const auto failure = platform::ejectVolume(env->system() + folder);
        QVERIFY(failure);
        QVERIFY(!failure->description.isEmpty());
        QCOMPARE(ran, QStringList());
        QVERIFY(udisks.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(SystemEjectTest)
#include "tst_systemeject.moc"
