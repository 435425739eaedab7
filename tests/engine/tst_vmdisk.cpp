/*
 * Drives the disk part of a VM against a made-up mount table and made-up capacities, and checks
 * which figures it publishes and when it keeps quiet. A test sets up the environment first, then
 * asks for a reading with refreshVolumes or refreshHomeDisk and turns the event loop until
 * reading() is false, because the probing happens off the calling thread. Signal spies created
 * between readings tell what a given reading published. The tests of stuck readings replace the
 * capacity table with a Gate, which holds the probe until the test lets it go, so they can look at
 * the model in the middle of a reading.
 */
#include "core/Home.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Mounts.h"
#include "fixtures/TestPool.h"
#include "platform/tasks/Clock.h"
#include "platform/system/VolumeCapacity.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <thread>

using namespace vantrel;

class VMDiskTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    // Probes look this up without a lock while a reading runs, so tests change it only before a
    // refresh or after reading() has turned false.
    QHash<QString, platform::Capacity> capacities;  // by path; a missing path fails to read

    // Mount points in the table are written as on a real system, but the model reports them below
    // the environment's root: "/media/u/USB" becomes env->system() + "/media/u/USB", and "" stands
    // for the root mount itself.
    QString sys(const QString& p) const { return env->system() + p; }

    static QList<QUuid> ids(const VM& vm) {
        QList<QUuid> out;
        for (const Volume& v : vm.disk().volumes()) out << v.id;
        return out;
    }

    // A capacity probe that holds each caller until the test opens it.
    struct Gate {
        // A test that takes a permit here knows a probe is inside and held; permits left over
        // afterwards count the further probes that arrived.
        QSemaphore entered;  // one per probe reached
        QSemaphore open;     // released by the test
        QSemaphore left;     // one per probe returned
        // The reader keeps the gate alive for as long as a worker may still use it.
        static void inject(Hooks& hooks, const std::shared_ptr<Gate>& gate) {
            hooks.capacity([self = gate](const QString&) -> std::optional<platform::Capacity> {
                self->entered.release();
                // Blocks the worker thread, not the test. Tests release 1000 permits at once, so
                // later probes pass straight through as well.
                self->open.acquire();
                self->left.release();
                // The order is total, available, purgeable, as in the capacity tables of the other
                // tests.
                return platform::Capacity{500'000'000'000, 100'000'000'000, 3'000'000'000};
            });
        }
    };

private Q_SLOTS:
    // Qt Test runs this before each data row too, so a row starts with no capacities and a new
    // environment.
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        capacities.clear();
        // The lookup happens at the time of the probe, so a test can change the figures between
        // two readings of the same VM.
        env->capacity([this](const QString& p) -> std::optional<platform::Capacity> {
            // No value means the reading failed, which differs from a capacity that was read and
            // is zero; volumeList has a mount of both kinds.
            if (!capacities.contains(p)) return std::nullopt;
            return capacities.value(p);
        });
    }
    void cleanup() { env.reset(); }

    // Of five mounts, the root and the USB stick are listed. Empty reads a total of 0 and
    // Unreadable reads nothing; both are left out, as is the iso9660 image, although its total is
    // 700,000,000.
    void volumeList() {
        QVERIFY(writeMountinfo(env->system(), {
                                                  "1 0 8:1 / / rw - ext4 /dev/sda1 rw",
                                                  "2 1 8:17 / /media/u/USB rw - vfat /dev/sdb1 rw",
                                                  "3 1 7:0 / /media/u/Image ro - iso9660 /dev/loop0 ro",
                                                  "4 1 8:33 / /media/u/Empty rw - vfat /dev/sdc1 rw",
                                                  "5 1 8:49 / /media/u/Unreadable rw - vfat /dev/sdd1 rw",
                                              }));
        // Unreadable gets its folder like the others, so what sets it apart from the stick is the
        // missing capacity, not a missing path.
        for (const char* p : {"/media/u/USB", "/media/u/Image", "/media/u/Empty", "/media/u/Unreadable"})
            QVERIFY(QDir().mkpath(sys(p)));
        capacities.insert(sys(""), {500'000'000'000, 100'000'000'000, 0});
        capacities.insert(sys("/media/u/USB"), {64'000'000'000, 1'000'000'000, 0});
        capacities.insert(sys("/media/u/Image"), {700'000'000, 0, 0});
        capacities.insert(sys("/media/u/Empty"), {0, 0, 0});

        VM vm(testPool());
        QSignalSpy spy(&vm, &VM::changed);
        vm.disk().refreshVolumes();
        QTRY_VERIFY(!vm.disk().reading());
        // The list arrives as a whole: one signal for the reading, not one per volume.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(vm.disk().volumes().size(), 2);
        const Volume& root = vm.disk().volumes()[0];
        QCOMPARE(root.name, QStringLiteral("/"));  // no label, and not the home's disk
        QCOMPARE(root.path, sys(""));
        QCOMPARE(root.total, qint64(500'000'000'000));
        QCOMPARE(root.free, qint64(100'000'000'000));
        const Volume& usb = vm.disk().volumes()[1];
        QCOMPARE(usb.name, QStringLiteral("USB"));
        QCOMPARE(usb.path, sys("/media/u/USB"));
        QCOMPARE(usb.total, qint64(64'000'000'000));
        QCOMPARE(usb.free, qint64(1'000'000'000));
    }

    // The disk that holds the home folder goes by its label, else "Ổ chính" with its mount
    // folder; another disk without a label by its mount folder's name, the root by "/".
    void volumeNames_data() {
        QTest::addColumn<QString>("homeMount");  // where the home's device is mounted
        QTest::addColumn<QString>("label");      // of the home's device, "" for none
        QTest::addColumn<QStringList>("names");  // in list order
        QTest::newRow("home on its own partition") << "/home" << "" << QStringList{"/", "Ổ chính (/home)"};
        QTest::newRow("labelled home partition") << "/home" << "Nhà" << QStringList{"/", "Nhà"};
        QTest::newRow("home elsewhere") << "/srv/data" << "" << QStringList{"/", "Ổ chính (/srv/data)"};
    }
    void volumeNames() {
        QFETCH(QString, homeMount);
        QFETCH(QString, label);
        QFETCH(QStringList, names);
        // The second mount line carries the device numbers of the real home folder, which is how
        // the model can tell that this mount holds it, wherever the table says it is mounted.
        const QString dev = deviceNumbers(home());
        // The root line uses 250:1. If the home were on a device with that number, the root would
        // count as the home's disk too and the expected names would not hold.
        QVERIFY(!dev.isEmpty() && dev != QLatin1String("250:1"));
        QVERIFY(writeMountinfo(env->system(), {"1 0 250:1 / / rw - ext4 /dev/sdx1 rw",
                                               "2 1 " + dev + " / " + homeMount + " rw - ext4 /dev/sdz1 rw"}));
        // The label belongs to /dev/sdz1, the source named in the home's mount line; the root on
        // /dev/sdx1 stays unlabelled and keeps the name "/".
        if (!label.isEmpty()) QVERIFY(linkLabel(env->system(), label, "/dev/sdz1"));
        QVERIFY(QDir().mkpath(sys(homeMount)));
        capacities.insert(sys(""), {500'000'000'000, 100'000'000'000, 0});
        capacities.insert(sys(homeMount), {200'000'000'000, 50'000'000'000, 0});
        VM vm(testPool());
        vm.disk().refreshVolumes();
        QTRY_VERIFY(!vm.disk().reading());
        QStringList got;
        for (const Volume& v : vm.disk().volumes()) got << v.name;
        QCOMPARE(got, names);
    }

    // What a second reading publishes, after a first one of "/" and a USB stick.
    void republish_data() {
        QTest::addColumn<qint64>("freeMove");  // on the stick
        QTest::addColumn<qint64>("totalMove");
        QTest::addColumn<QString>("label");  // a label the stick gained
        QTest::addColumn<bool>("stickGone");
        QTest::addColumn<bool>("rootGone");
        QTest::addColumn<bool>("published");
        QTest::newRow("unchanged") << qint64(0) << qint64(0) << "" << false << false << false;
        // These four rows fix the threshold for free space at 10,000,000 bytes, inclusive and in
        // both directions: from 20,000,000,000, a rise to 20,009,999,999 stays quiet and one to
        // 20,010,000,000 is published. The total has no such tolerance.
        QTest::newRow("free up 9,999,999") << qint64(9'999'999) << qint64(0) << "" << false << false << false;
        QTest::newRow("free down 9,999,999") << qint64(-9'999'999) << qint64(0) << "" << false << false << false;
        QTest::newRow("free up 10,000,000") << qint64(10'000'000) << qint64(0) << "" << false << false << true;
        QTest::newRow("free down 10,000,000") << qint64(-10'000'000) << qint64(0) << "" << false << false << true;
        QTest::newRow("total by one byte") << qint64(0) << qint64(1) << "" << false << false << true;
        // A new label alone does not publish, so the list goes on showing the old name "USB".
        QTest::newRow("renamed only") << qint64(0) << qint64(0) << "STICK" << false << false << false;
        QTest::newRow("stick unmounted") << qint64(0) << qint64(0) << "" << true << false << true;
        // Losing both volumes is a change like any other: the list goes from two entries to none
        // with one signal.
        QTest::newRow("nothing readable") << qint64(0) << qint64(0) << "" << true << true << true;
    }
    void republish() {
        QFETCH(qint64, freeMove);
        QFETCH(qint64, totalMove);
        QFETCH(QString, label);
        QFETCH(bool, stickGone);
        QFETCH(bool, rootGone);
        QFETCH(bool, published);
        QVERIFY(writeMountinfo(
            env->system(), {"1 0 8:1 / / rw - ext4 /dev/sda1 rw", "2 1 8:17 / /media/u/USB rw - vfat /dev/sdb1 rw"}));
        QVERIFY(QDir().mkpath(sys("/media/u/USB")));
        capacities.insert(sys(""), {500'000'000'000, 100'000'000'000, 0});
        capacities.insert(sys("/media/u/USB"), {64'000'000'000, 20'000'000'000, 0});
        VM vm(testPool());
        vm.disk().refreshVolumes();
        QTRY_VERIFY(!vm.disk().reading());
        // A copy, since a published reading replaces the list it is compared with.
        const QList<Volume> before = vm.disk().volumes();
        QCOMPARE(before.size(), 2);

        // The figures move before the removals below. The other way round, operator[] would insert
        // the removed path again and the stick would be readable.
        capacities[sys("/media/u/USB")].available += freeMove;
        capacities[sys("/media/u/USB")].total += totalMove;
        if (!label.isEmpty()) QVERIFY(linkLabel(env->system(), label, "/dev/sdb1"));
        if (stickGone) capacities.remove(sys("/media/u/USB"));
        if (rootGone) capacities.remove(sys(""));
        // Created after the first reading, so the count covers the second one alone.
        QSignalSpy spy(&vm, &VM::changed);
        vm.disk().refreshVolumes();
        QTRY_VERIFY(!vm.disk().reading());
        QCOMPARE(spy.count(), published ? 1 : 0);
        if (!published) {
            QCOMPARE(vm.disk().volumes()[1].free, before[1].free);  // the old figures stay
            QCOMPARE(vm.disk().volumes()[1].name, before[1].name);
            // A reading that is not published leaves the ids alone, so an id held by a caller
            // still finds its volume.
            QCOMPARE(ids(vm), QList<QUuid>({before[0].id, before[1].id}));
            return;
        }
        // With both gone this is 2 - 1 - 1 = 0, and the loop below has nothing to check.
        QCOMPARE(vm.disk().volumes().size(), 2 - int(stickGone) - int(rootGone));
        for (const Volume& v : vm.disk().volumes()) {
            // A published list has new ids throughout, even for the root, whose figures did not
            // move here. An id from before a publication matches nothing after it.
            QVERIFY(v.id != before[0].id && v.id != before[1].id);
            if (v.path == sys("/media/u/USB")) QCOMPARE(v.free, 20'000'000'000 + freeMove);
        }

        // An empty list stays quiet once it is empty.
        capacities.clear();
        // This reading may itself publish the change to an empty list, so it is waited out before
        // the spy is set up.
        vm.disk().refreshVolumes();
        QTRY_VERIFY(!vm.disk().reading());
        QSignalSpy again(&vm, &VM::changed);
        vm.disk().refreshVolumes();
        QTRY_VERIFY(!vm.disk().reading());
        QCOMPARE(again.count(), 0);
        QVERIFY(vm.disk().volumes().isEmpty());
    }

    // A first reading with the purgeable figure, then a second one.
    void homeDisk_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("purgeable");
        QTest::addColumn<bool>("withPurgeable");
        QTest::addColumn<qint64>("expectFree");
        QTest::addColumn<qint64>("expectTotal");
        QTest::addColumn<qint64>("expectPurgeable");
        QTest::addColumn<bool>("published");
        const qint64 f = 100'000'000'000, t = 500'000'000'000, p = 3'000'000'000;
        QTest::newRow("same") << f << t << p << true << f << t << p << false;
        QTest::newRow("free -9,999,999") << f - 9'999'999 << t << p << true << f << t << p << false;
        QTest::newRow("free +10,000,000") << f + 10'000'000 << t << p << true << f + 10'000'000 << t << p << true;
        QTest::newRow("total +1") << f << t + 1 << p << true << f << t + 1 << p << true;
        // Purgeable space has a coarser threshold than free space: a move of 99,999,999 is dropped
        // and one of exactly 100,000,000 is published.
        QTest::newRow("purgeable +99,999,999") << f << t << p + 99'999'999 << true << f << t << p << false;
        QTest::newRow("purgeable -100,000,000")
            << f << t << p - 100'000'000 << true << f << t << p - 100'000'000 << true;
        // A purgeable figure of 0 is a real value when it was asked for: the drop from
        // 3,000,000,000 is past the threshold and replaces the old figure.
        QTest::newRow("purgeable gone") << f << t << qint64(0) << true << f << t << qint64(0) << true;
        // When purgeable is not asked for, the probe's value is ignored and the last known one
        // stays: 3,000,000,000 is kept beside the new free space, not overwritten with 0.
        QTest::newRow("without purgeable")
            << f + 10'000'000 << t << qint64(0) << false << f + 10'000'000 << t << p << true;
        QTest::newRow("without purgeable, only it moved") << f << t << p * 4 << false << f << t << p << false;
        // A total of 0 counts as a failed reading, so all three figures stay, although free space
        // seems to have dropped by 100,000,000,000.
        QTest::newRow("no total") << qint64(0) << qint64(0) << qint64(0) << true << f << t << p << false;
    }
    void homeDisk() {
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(qint64, purgeable);
        QFETCH(bool, withPurgeable);
        QFETCH(qint64, expectFree);
        QFETCH(qint64, expectTotal);
        QFETCH(qint64, expectPurgeable);
        QFETCH(bool, published);
        const QDateTime t1 = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
        env->clock([&] { return t1; });
        capacities.insert(env->home(), {500'000'000'000, 100'000'000'000, 3'000'000'000});
        VM vm(testPool());
        QSignalSpy first(&vm, &VM::changed);
        vm.disk().refreshHomeDisk(true);
        QTRY_VERIFY(!vm.disk().reading());
        // A reading that includes purgeable brings all three figures in one signal.
        QCOMPARE(first.count(), 1);
        QCOMPARE(vm.disk().purgeable(), qint64(3'000'000'000));
        QCOMPARE(vm.disk().updatedAt(), std::optional<QDateTime>(t1));

        const QDateTime t2 = t1.addSecs(5);
        env->clock([&] { return t2; });
        capacities.insert(env->home(), {total, free, purgeable});
        QSignalSpy spy(&vm, &VM::changed);
        vm.disk().refreshHomeDisk(withPurgeable);
        QTRY_VERIFY(!vm.disk().reading());
        QCOMPARE(spy.count(), published ? 1 : 0);
        QCOMPARE(vm.disk().free(), expectFree);
        QCOMPARE(vm.disk().total(), expectTotal);
        QCOMPARE(vm.disk().purgeable(), expectPurgeable);
        // The time moves with a good reading even if nothing was published: the row "same" emits
        // no signal and still goes from t1 to t2, five seconds later. A reading without a total
        // leaves t1.
        QCOMPARE(vm.disk().updatedAt(), std::optional<QDateTime>(total > 0 ? t2 : t1));
    }

    // A reading stuck in the system (a dead network mount) leaves the calling thread free;
    // requests made meanwhile are read once, after it, instead of each taking a thread.
    void stuckReading_data() {
        QTest::addColumn<bool>("volumes");
        QTest::newRow("home disk") << false;
        QTest::newRow("volumes") << true;
    }
    void stuckReading() {
        QFETCH(bool, volumes);
        // With a single mount, a volume reading makes a single probe, so the gate's counts can be
        // taken as counts of readings.
        QVERIFY(writeMountinfo(env->system(), {"1 0 8:1 / / rw - ext4 /dev/sda1 rw"}));
        const auto gate = std::make_shared<Gate>();
        // Replaces the capacity table set by init, and has to happen before the first refresh
        // starts a probe.
        Gate::inject(*env, gate);
        VM vm(testPool());
        QSignalSpy spy(&vm, &VM::changed);
        const auto refresh = [&](bool purgeable) { volumes ? vm.disk().refreshVolumes() : vm.disk().refreshHomeDisk(purgeable); };
        refresh(false);
        // Waits until the first probe is held and takes its permit, so that a later permit can
        // only come from another probe.
        QVERIFY(gate->entered.tryAcquire(1, vantrel::test::patienceMs));
        // The probe is held: this thread still turns its event loop, and nothing is published.
        QTimer tick;
        QSignalSpy ticks(&tick, &QTimer::timeout);
        tick.start(10);
        QTRY_VERIFY(ticks.count() >= 3);
        QVERIFY(vm.disk().reading());
        // Three requests merge into one pending reading. The request for purgeable survives the
        // plain one after it; if the last request won, the purgeable figure checked below would
        // stay 0.
        refresh(false);
        refresh(true);  // the reading after the stuck one brings the purgeable figure
        refresh(false);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!gate->entered.tryAcquire(1, 300));  // no second reading beside the stuck one

        gate->open.release(1000);
        QTRY_VERIFY(!vm.disk().reading());
        // Four requests made two probes: the stuck one, whose permit was taken above, and one for
        // the three that waited.
        QCOMPARE(gate->entered.available(), 1);  // the later requests, read once
        if (volumes) {
            // The second reading finds the same figures as the first, so it adds no signal.
            QCOMPARE(spy.count(), 1);
            QCOMPARE(vm.disk().volumes().size(), 1);
        } else {
            QCOMPARE(spy.count(), 2);  // the figures, then the purgeable one
            QCOMPARE(vm.disk().free(), qint64(100'000'000'000));
            QCOMPARE(vm.disk().total(), qint64(500'000'000'000));
            QCOMPARE(vm.disk().purgeable(), qint64(3'000'000'000));
        }
    }

    // A model stopped or destroyed while its reading is stuck ends within its bound and
    // delivers nothing afterwards.
    void stuckReadingAtTheEnd_data() {
        QTest::addColumn<bool>("volumes");
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("home disk, shut down") << false << false;
        QTest::newRow("volumes, shut down") << true << false;
        QTest::newRow("home disk, destroyed") << false << true;
        QTest::newRow("volumes, destroyed") << true << true;
    }
    void stuckReadingAtTheEnd() {
        QFETCH(bool, volumes);
        QFETCH(bool, destroyed);
        QVERIFY(writeMountinfo(env->system(), {"1 0 8:1 / / rw - ext4 /dev/sda1 rw"}));
        const auto gate = std::make_shared<Gate>();
        Gate::inject(*env, gate);
        platform::TaskPool pool;  // of its own: the rows that shut down close it
        auto vm = std::make_unique<VM>(pool);
        // Listens to the disk object itself, so a signal is counted even if the model no longer
        // passes it on.
        QSignalSpy spy(&vm->disk(), &DiskSpace::changed);
        volumes ? vm->disk().refreshVolumes() : vm->disk().refreshHomeDisk(true);
        QVERIFY(gate->entered.tryAcquire(1, vantrel::test::patienceMs));

        QElapsedTimer clock;
        clock.start();
        if (destroyed) {
            // The probe comes back while the model waits for its end.
            std::thread opener([gate] {
                // The delay gives the destructor time to start while the probe is still held; with
                // the gate open already, there would be nothing for it to wait for.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                gate->open.release(1000);
            });
            // Must come before the join: joining first would open the gate before the model's end
            // begins.
            vm.reset();
            opener.join();
            QVERIFY(clock.elapsed() < std::chrono::milliseconds(platform::TaskPool::exitBound).count());
        } else {
            // False means the pool gave up after its 100 ms with a task still running, instead of
            // waiting for a probe that may not return.
            QVERIFY(!pool.shutdown(std::chrono::milliseconds(100)));  // the probe still holds it
            QVERIFY(clock.elapsed() < 2000);
            gate->open.release(1000);
        }
        // Silence proves something only once the probe has returned and its result could be
        // delivered, so the wait for a signal starts after this.
        QVERIFY(gate->left.tryAcquire(1, vantrel::test::patienceMs));
        // The event loop runs while the spy waits: a late delivery would arrive now (and,
        // after the model's end, reach freed memory).
        const bool delivered = spy.wait(100);
        // In the destroyed rows vm is null by now, so the model can be asked for its figures only
        // after a shutdown, where they must still be at their starting values.
        if (!destroyed) {
            QVERIFY(!delivered);
            QCOMPARE(spy.count(), 0);
            QCOMPARE(vm->disk().total(), qint64(0));
            QVERIFY(vm->disk().volumes().isEmpty());
        }
    }

    // A first reading that fails still ends, so reading() turns false, but it emits nothing and
    // leaves no time: updatedAt() stays empty, which tells "not read yet" from a disk read as
    // full.
    void homeDiskUnreadable() {
        VM vm(testPool());  // no capacity for home at all
        QSignalSpy spy(&vm, &VM::changed);
        vm.disk().refreshHomeDisk(true);
        QTRY_VERIFY(!vm.disk().reading());
        QCOMPARE(spy.count(), 0);
        QVERIFY(vm.disk().total() == 0 && vm.disk().free() == 0 && vm.disk().purgeable() == 0);
        QVERIFY(!vm.disk().updatedAt().has_value());
    }
};

// Runs without a display but with a core application, whose event loop the waits above depend on.
QTEST_GUILESS_MAIN(VMDiskTest)
#include "tst_vmdisk.moc"
