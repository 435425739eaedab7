#include "core/Format.h"
#include "core/Home.h"
#include "core/Settings.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeNotifications.h"
#include "fixtures/Patience.h"
#include "fixtures/TestPool.h"
#include "menubar/AlertMonitor.h"
#include "platform/files/Defaults.h"
#include "platform/desktop/NotificationCenter.h"

#include <unistd.h>
#include <QDBusConnection>
#include <QProcess>
#include <QStorageInfo>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <memory>

using namespace vantrel;

namespace {

constexpr qint64 GB = 1'000'000'000;

// The monitor with every reading under the test's control and its notices recorded.
struct Rig {
    HomeDisk disk{20 * GB, 100 * GB, 0};
    std::optional<double> temp;
    std::atomic<qint64> trashKB{0};
    std::atomic<int> trashReads{0};
    QDateTime now = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    QList<platform::NotificationRequest> posted;
    int levels = -1;

    AlertMonitor::Probes probes() {
        return {
            .disk = [this] { return disk; },
            .volumeName = [] { return QStringLiteral("Ổ thử"); },
            .temperature = [this] { return temp; },
            .trashKB =
                [this](std::stop_token) {
                    ++trashReads;
                    return trashKB.load();
                },
            .recordHistory = [] {},
            .now = [this] { return now; },
            .post =
                [this](const platform::NotificationRequest& r, platform::NotificationCenter::ShownHandler shown) {
                    posted << r;
                    if (shown) shown(true);
                },
        };
    }
};

// One pass of the monitor, waited for until it has been judged.
bool pass(AlertMonitor& monitor, void (AlertMonitor::*start)() = &AlertMonitor::check) {
    QSignalSpy passed(&monitor, &AlertMonitor::passed);
    (monitor.*start)();
    return passed.wait(vantrel::test::patienceMs);
}

// A pass of a monitor of its own, as a launch makes one.
bool passOnce(Rig& rig) {
    AlertMonitor monitor(testPool(), rig.probes());
    return pass(monitor);
}

void setSetting(const settings::Key& key, const QVariant& value) {
    platform::Defaults::shared().setValue(key.name, value);
}

QString titles(const QList<platform::NotificationRequest>& posted, qsizetype from) {
    QStringList out;
    for (qsizetype i = from; i < posted.size(); ++i) out << posted[i].title;
    return out.join(QLatin1Char('|'));
}

}  // namespace

class AlertMonitorTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        settings::registerDefaults();
        // Only the condition under test: the others are switched off unless a test turns
        // them on.
        setSetting(settings::alertTrashOn, false);
        setSetting(settings::alertTempOn, false);
        setSetting(settings::remindOn, false);
    }
    void cleanup() {
        for (const settings::Key* k : settings::all()) platform::Defaults::shared().remove(k->name);
        env.reset();
    }

    // Every reading of a pass (the history record, the volume, its name, the temperature)
    // is taken on the pool, never on the window's thread, and the pass is judged there.
    void readsOnThePool() {
        setSetting(settings::alertTempOn, true);
        Rig rig;
        rig.disk.free = 14 * GB;  // low: the volume's name is read too
        rig.temp = 50;
        std::atomic<int> reads{0}, onMain{0};
        const auto note = [&reads, &onMain] {
            ++reads;
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++onMain;
        };
        AlertMonitor::Probes probes = rig.probes();
        probes.recordHistory = [note] { note(); };
        probes.disk = [note, disk = probes.disk] {
            note();
            return disk();
        };
        probes.volumeName = [note, name = probes.volumeName] {
            note();
            return name();
        };
        probes.temperature = [note, temp = probes.temperature] {
            note();
            return temp();
        };
        AlertMonitor monitor(testPool(), probes);
        QVERIFY(pass(monitor));
        QCOMPARE(reads.load(), 4);
        QCOMPARE(onMain.load(), 0);
        QCOMPARE(titles(rig.posted, 0), QStringLiteral("Ổ đĩa còn ít chỗ"));
    }

    // Free space of a 100 GB volume, pass after pass (GB free), and the titles posted at
    // each pass ("-" for none). Defaults: below 15 % a warning, below 5 % or 10 GB critical.
    void disk_data() {
        QTest::addColumn<QList<double>>("freeGB");
        QTest::addColumn<QStringList>("told");
        const QString low = QStringLiteral("Ổ đĩa còn ít chỗ"), full = QStringLiteral("Ổ đĩa sắp đầy");
        QTest::newRow("falls to a warning, told again only 2 GB lower")
            << QList<double>{20, 14, 13, 12.1, 11.9, 11.5} << QStringList{"-", low, "-", "-", low, "-"};
        QTest::newRow("a rise to critical is told at once")
            << QList<double>{14, 13.9, 9.9} << QStringList{low, "-", full};
        QTest::newRow("critical back to warning is quiet, the next rise told")
            << QList<double>{9, 12, 9.5} << QStringList{full, "-", full};
        QTest::newRow("recovers and falls again") << QList<double>{14, 20, 14} << QStringList{low, "-", low};
    }
    void disk() {
        QFETCH(QList<double>, freeGB);
        QFETCH(QStringList, told);
        Rig rig;
        AlertMonitor monitor(testPool(), rig.probes());
        for (qsizetype i = 0; i < freeGB.size(); ++i) {
            rig.disk.free = qint64(freeGB[i] * double(GB));
            const qsizetype before = rig.posted.size();
            QVERIFY(pass(monitor));
            QCOMPARE(titles(rig.posted, before), told[i] == QLatin1String("-") ? QString() : told[i]);
        }
    }

    // A restart does not tell a lasting low-space condition again while the last notice is
    // younger than the reminder period (30 days by default); a fall of more than 2 GB, a
    // rise to critical, an older notice or a stored value that does not decode is told.
    void diskNoticeAcrossRestarts_data() {
        QTest::addColumn<double>("freeAfterGB");
        QTest::addColumn<qint64>("laterSeconds");
        QTest::addColumn<QString>("stored");  // replaces the stored notice when not empty
        QTest::addColumn<bool>("toldAgain");
        QTest::newRow("same condition, next day") << 13.5 << qint64(86'400) << QString() << false;
        QTest::newRow("2 GB lower") << 11.9 << qint64(60) << QString() << true;
        QTest::newRow("critical now") << 9.0 << qint64(60) << QString() << true;
        QTest::newRow("a period later") << 13.5 << qint64(30 * 86'400) << QString() << true;
        QTest::newRow("stored value unreadable") << 13.5 << qint64(60) << QStringLiteral("{\"at\":") << true;
        // A negative size taken as the size last told would count every later fall as told.
        QTest::newRow("stored size negative")
            << 13.5 << qint64(60)
            << QStringLiteral(R"({"at":"2026-12-01T12:00:00Z","level":2,"free":-5000000000})") << true;
        QTest::newRow("stored date after now")
            << 13.5 << qint64(60) << QStringLiteral(R"({"at":"2027-01-01T00:00:00Z","level":1,"free":14000000000})")
            << true;
    }
    void diskNoticeAcrossRestarts() {
        QFETCH(double, freeAfterGB);
        QFETCH(qint64, laterSeconds);
        QFETCH(QString, stored);
        QFETCH(bool, toldAgain);
        Rig rig;
        rig.disk.free = 14 * GB;
        {
            AlertMonitor first(testPool(), rig.probes());
            QVERIFY(pass(first));
            QCOMPARE(rig.posted.size(), 1);
        }
        if (!stored.isEmpty()) setSetting(settings::lastDiskNotice, stored);
        rig.now = rig.now.addSecs(laterSeconds);
        rig.disk.free = qint64(freeAfterGB * double(GB));
        AlertMonitor second(testPool(), rig.probes());
        // The launch's permission answer resets the monitor: the stored notice still counts.
        QVERIFY(pass(second, &AlertMonitor::resetNotifications));
        QVERIFY(pass(second));
        QCOMPARE(rig.posted.size(), toldAgain ? 2 : 1);
    }

    // Recovered space clears the stored notice: the next low-space condition is told.
    void recoveryForgetsStoredNotice() {
        Rig rig;
        rig.disk.free = 14 * GB;
        QVERIFY(passOnce(rig));
        rig.disk.free = 20 * GB;
        QVERIFY(passOnce(rig));
        QVERIFY(!platform::Defaults::shared().contains(settings::lastDiskNotice.name));
        rig.disk.free = 14 * GB;
        QVERIFY(passOnce(rig));
        QCOMPARE(rig.posted.size(), 2);
    }

    // The low-space notice is kept for the next launch only once a notification service
    // showed it: with no service on the bus, or one that fails, the next launch tells the
    // same condition again.
    void diskNoticeStoredOnlyWhenShown_data() {
        QTest::addColumn<QString>("service");  // "running", "absent" or "failing"
        QTest::addColumn<bool>("stored");
        QTest::newRow("shown") << "running" << true;
        QTest::newRow("no notification service") << "absent" << false;
        QTest::newRow("the service fails") << "failing" << false;
    }
    void diskNoticeStoredOnlyWhenShown() {
        QFETCH(QString, service);
        QFETCH(bool, stored);
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run the tests under dbus-run-session");
        FakeNotificationServer server;
        if (service != QLatin1String("absent")) QVERIFY(server.start());
        if (service == QLatin1String("failing"))
            server.setFailure(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("no display"));
        if (service == QLatin1String("absent")) QVERIFY(!FakeNotificationServer::nameIsOwned());
        auto& center = platform::NotificationCenter::shared();
        QList<bool> delivered;
        const QMetaObject::Connection watch = connect(&center, &platform::NotificationCenter::delivered, this,
                                                      [&delivered](const QString&, bool shown) { delivered << shown; });
        const auto unwatch = qScopeGuard([watch] { disconnect(watch); });

        Rig rig;
        rig.disk.free = 14 * GB;
        AlertMonitor::Probes probes = rig.probes();
        probes.post = AlertMonitor::systemProbes().post;
        {
            AlertMonitor first(testPool(), probes);
            QVERIFY(pass(first));
            QTRY_COMPARE(delivered.size(), 1);
            QCOMPARE(delivered[0], stored);
            QCOMPARE(platform::Defaults::shared().contains(settings::lastDiskNotice.name), stored);
        }
        // The next launch, the condition unchanged: told again only if nobody saw it.
        rig.now = rig.now.addSecs(3600);
        AlertMonitor second(testPool(), probes);
        QVERIFY(pass(second));
        QTRY_COMPARE(delivered.size(), stored ? 1 : 2);
        QTest::qWait(50);
        QCOMPARE(delivered.size(), stored ? 1 : 2);
    }

    // An answer that comes after the condition has passed stores nothing: the recovery
    // that came first wins.
    void lateAnswerAfterRecoveryStoresNothing() {
        Rig rig;
        rig.disk.free = 14 * GB;
        platform::NotificationCenter::ShownHandler pending;
        AlertMonitor::Probes probes = rig.probes();
        probes.post = [&pending](const platform::NotificationRequest&, platform::NotificationCenter::ShownHandler h) {
            pending = std::move(h);
        };
        AlertMonitor monitor(testPool(), probes);
        QVERIFY(pass(monitor));
        QVERIFY(pending);
        rig.disk.free = 20 * GB;
        QVERIFY(pass(monitor));
        pending(true);
        QVERIFY(!platform::Defaults::shared().contains(settings::lastDiskNotice.name));
    }

    // The notice's words and where a click on it leads; the percentage is truncated.
    void diskNoticeContent() {
        Rig rig;
        rig.disk = {14'990'000'000, 100 * GB, 0};
        AlertMonitor monitor(testPool(), rig.probes());
        int level = -1;
        monitor.setOnLevel([&level](int l) { level = l; });
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 1);
        const platform::NotificationRequest& n = rig.posted.first();
        QCOMPARE(n.identifier, AlertMonitor::diskNoticeId);
        QCOMPARE(n.body, QStringLiteral("Ổ thử còn 14.99 GB trống (14%). Bấm để mở Dọn dẹp."));
        QCOMPARE(n.userInfo.value(QStringLiteral("page")).toString(), QStringLiteral("Dọn dẹp rác hệ thống"));
        QCOMPARE(n.categoryIdentifier, QString());
        QCOMPARE(level, 1);
    }

    // Switched off, the level is 0 but the reference stays: switched on again at the same
    // level, the notice comes again at once. Both alerts off report 0 whatever holds.
    void diskSwitch() {
        Rig rig;
        rig.disk.free = 14 * GB;
        rig.temp = 99;
        AlertMonitor monitor(testPool(), rig.probes());
        int level = -1;
        monitor.setOnLevel([&level](int l) { level = l; });
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 1);
        setSetting(settings::alertDiskOn, false);
        QVERIFY(pass(monitor));
        QCOMPARE(level, 0);
        QCOMPARE(rig.posted.size(), 1);
        setSetting(settings::alertDiskOn, true);
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 2);
        QCOMPARE(level, 1);
    }

    // Trash sizes (KB) measured five minutes apart against a limit of trashGB × 1,000,000
    // KB, and whether each measurement is told.
    void trash_data() {
        QTest::addColumn<int>("trashGB");
        QTest::addColumn<QList<qint64>>("kb");
        QTest::addColumn<QList<bool>>("told");
        QTest::addColumn<QString>("firstBody");
        QTest::newRow("across the limit, growth by a unit, back below")
            << 2 << QList<qint64>{1'999'999, 2'000'000, 2'900'000, 3'000'000, 500, 2'000'000}
            << QList<bool>{false, true, false, true, false, true}
            << QStringLiteral("Thùng rác đang chiếm 2.05 GB, vượt giới hạn 2 GB bạn đặt.");
        QTest::newRow("a limit of 0 counts as 1 GB, the body shows the number set")
            << 0 << QList<qint64>{999'999, 1'000'000} << QList<bool>{false, true}
            << QStringLiteral("Thùng rác đang chiếm 1.02 GB, vượt giới hạn 0 GB bạn đặt.");
    }
    void trash() {
        QFETCH(int, trashGB);
        QFETCH(QList<qint64>, kb);
        QFETCH(QList<bool>, told);
        QFETCH(QString, firstBody);
        setSetting(settings::alertTrashOn, true);
        setSetting(settings::trashGB, trashGB);
        Rig rig;
        AlertMonitor monitor(testPool(), rig.probes());
        QString body;
        for (qsizetype i = 0; i < kb.size(); ++i) {
            rig.trashKB = kb[i];
            const qsizetype before = rig.posted.size();
            QVERIFY(pass(monitor));
            QTRY_VERIFY(!monitor.trashBusy());
            QCOMPARE(rig.posted.size() - before, told[i] ? 1 : 0);
            if (told[i]) {
                const platform::NotificationRequest& n = rig.posted.last();
                QCOMPARE(n.identifier, QStringLiteral("trash"));
                QCOMPARE(n.categoryIdentifier, QStringLiteral("trash"));
                QCOMPARE(n.title, QStringLiteral("Đã đến lúc dọn Thùng rác!"));
                if (body.isEmpty()) body = n.body;
            }
            rig.now = rig.now.addSecs(300);
        }
        QCOMPARE(body, firstBody);
    }

    // Within five minutes of a measurement the trash is not measured again; a reset
    // forgets the time and measures at once.
    void trashMeasuredAtMostEveryFiveMinutes() {
        setSetting(settings::alertTrashOn, true);
        Rig rig;
        AlertMonitor monitor(testPool(), rig.probes());
        QVERIFY(pass(monitor));
        QTRY_VERIFY(!monitor.trashBusy());
        rig.now = rig.now.addSecs(299);
        QVERIFY(pass(monitor));
        QTRY_VERIFY(!monitor.trashBusy());
        QCOMPARE(rig.trashReads.load(), 1);
        QVERIFY(pass(monitor, &AlertMonitor::resetNotifications));
        QTRY_VERIFY(!monitor.trashBusy());
        QCOMPARE(rig.trashReads.load(), 2);
    }

    // Temperatures pass after pass, a minute apart, and the titles told.
    void temperature_data() {
        QTest::addColumn<QList<double>>("celsius");  // a negative value: no reading
        QTest::addColumn<QStringList>("told");
        const QString hot = QStringLiteral("CPU nóng"), veryHot = QStringLiteral("CPU rất nóng");
        QTest::newRow("the third hot pass tells, then quiet, level 2 at once")
            << QList<double>{85, 85, 85, 85, 95, 95} << QStringList{"-", "-", hot, "-", veryHot, "-"};
        QTest::newRow("a missing reading starts the count again")
            << QList<double>{85, 85, -1, 85, 85, 85} << QStringList{"-", "-", "-", "-", "-", hot};
        QTest::newRow("a cool spell keeps the last notice's time")
            << QList<double>{85, 85, 85, 50, 85, 85, 85} << QStringList{"-", "-", hot, "-", "-", "-", "-"};
    }
    void temperature() {
        QFETCH(QList<double>, celsius);
        QFETCH(QStringList, told);
        setSetting(settings::alertTempOn, true);
        Rig rig;
        AlertMonitor monitor(testPool(), rig.probes());
        for (qsizetype i = 0; i < celsius.size(); ++i) {
            rig.temp = celsius[i] < 0 ? std::nullopt : std::optional<double>(celsius[i]);
            const qsizetype before = rig.posted.size();
            QVERIFY(pass(monitor));
            QCOMPARE(titles(rig.posted, before), told[i] == QLatin1String("-") ? QString() : told[i]);
            rig.now = rig.now.addSecs(60);
        }
        if (!rig.posted.isEmpty()) {
            QCOMPARE(rig.posted.first().body,
                     QStringLiteral("Nhiệt độ CPU 85°C. Bấm để xem ứng dụng dùng nhiều tài nguyên."));
            QCOMPARE(rig.posted.first().userInfo.value(QStringLiteral("page")).toString(), QStringLiteral("Hệ thống"));
        }
    }

    // The rescan reminder: once the last full scan is a period old, then every period.
    void reminder() {
        setSetting(settings::remindOn, true);
        Rig rig;
        AlertMonitor monitor(testPool(), rig.probes());
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 0);  // never scanned: never reminded
        const QDateTime scanned = rig.now.addSecs(-qint64(30.9 * 86'400));
        setSetting(settings::lastFullScan, scanned.toString(Qt::ISODate));
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 1);
        QCOMPARE(rig.posted[0].title, QStringLiteral("Đã lâu chưa kiểm tra ổ đĩa"));
        QCOMPARE(rig.posted[0].body,
                 QStringLiteral("Lần quét gần nhất cách đây 30 ngày. Bấm để xem dung lượng tăng ở đâu."));
        QCOMPARE(rig.posted[0].userInfo.value(QStringLiteral("page")).toString(), QStringLiteral("Tổng quan ổ đĩa"));
        rig.now = rig.now.addDays(29);
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 1);
        rig.now = rig.now.addDays(1);
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 2);
        // A period of 0 days counts as one day.
        setSetting(settings::remindDays, 0);
        rig.now = rig.now.addSecs(86'399);
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 2);
        rig.now = rig.now.addSecs(1);
        QVERIFY(pass(monitor));
        QCOMPARE(rig.posted.size(), 3);
    }

    // Through the desktop's notification service: a low disk and a full trash told by the
    // launch's pass and again by the pass after the permission's reset show one notice
    // each, the second in place of the first; a later trash notice replaces the earlier
    // one too, and the actions are offered only when the service lists "actions".
    void onTheBus() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run the tests under dbus-run-session");
        FakeNotificationServer server;
        QVERIFY(server.start());
        server.setCapabilities({QStringLiteral("body"), QStringLiteral("actions")});
        auto& center = platform::NotificationCenter::shared();
        center.setCategories({platform::NotificationCategory{
            QStringLiteral("trash"),
            {platform::NotificationAction{QStringLiteral("emptyTrash"), QStringLiteral("Xem Thùng rác…"), true},
             platform::NotificationAction{QStringLiteral("ignore"), QStringLiteral("Bỏ qua"), false}}}});
        QList<QPair<QString, QVariantMap>> responses;
        center.setResponseHandler(
            [&responses](const QString& a, const QVariantMap& info) { responses << qMakePair(a, info); });

        setSetting(settings::alertTrashOn, true);
        Rig rig;
        rig.disk.free = 9 * GB;
        rig.trashKB = 2'000'000;
        AlertMonitor::Probes probes = rig.probes();
        probes.post = AlertMonitor::systemProbes().post;
        AlertMonitor monitor(testPool(), probes);
        QVERIFY(pass(monitor));
        QTRY_VERIFY(!monitor.trashBusy());
        // The reset tells both again, each in place of its first notice.
        QVERIFY(pass(monitor, &AlertMonitor::resetNotifications));
        QTRY_VERIFY(!monitor.trashBusy());
        QTRY_COMPARE(server.calls(QStringLiteral("Notify")), 4);  // disk, trash, disk again, trash again
        QVERIFY(server.waitForEarlierCalls());
        QCOMPARE(server.shown().size(), 2);
        QCOMPARE(server.received()[2].replacesId, server.received()[0].id);
        QCOMPARE(server.received()[3].replacesId, server.received()[1].id);

        rig.now = rig.now.addSecs(300);
        rig.trashKB = 2'500'000;  // not a whole unit more: nothing
        QVERIFY(pass(monitor));
        QTRY_VERIFY(!monitor.trashBusy());
        rig.now = rig.now.addSecs(300);
        rig.trashKB = 3'000'000;
        QVERIFY(pass(monitor));
        QTRY_COMPARE(server.calls(QStringLiteral("Notify")), 5);
        QVERIFY(server.waitForEarlierCalls());
        QCOMPARE(server.shown().size(), 2);
        const ReceivedNotice trash = server.received().last();
        QCOMPARE(trash.summary, QStringLiteral("Đã đến lúc dọn Thùng rác!"));
        QCOMPARE(trash.replacesId, server.received()[3].id);
        QCOMPARE(trash.actions, (QStringList{"default", "", "emptyTrash", "Xem Thùng rác…", "ignore", "Bỏ qua"}));
        QCOMPARE(server.received()[0].actions, (QStringList{"default", ""}));

        // The user's choice comes back with what the notice carried.
        server.invokeAction(trash.id, QStringLiteral("emptyTrash"));
        QTRY_COMPARE(responses.size(), 1);
        QCOMPARE(responses[0].first, QStringLiteral("emptyTrash"));
        QCOMPARE(responses[0].second.value(QStringLiteral("page")).toString(), QStringLiteral("Dọn dẹp rác hệ thống"));

        // Without "actions" the notice offers none.
        server.setCapabilities({QStringLiteral("body")});
        rig.disk.free = 1 * GB;
        QVERIFY(pass(monitor));
        QTRY_COMPARE(server.calls(QStringLiteral("Notify")), 6);
        QCOMPARE(server.received().last().actions, QStringList());
        center.setResponseHandler({});
    }

    // Without a connected bus every notice is reported as not shown, in order, and the
    // notices posted once the bus is there are delivered: none is left waiting for a reply
    // that cannot come.
    void withoutBus() {
        FakeNotificationServer server;
        QVERIFY(server.start());
        platform::NotificationCenter center;
        const QDBusConnection none =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/vantrel-no-bus"), QStringLiteral("no-bus"));
        QVERIFY(!none.isConnected());
        center.setBusForTesting(none);
        QList<QPair<QString, bool>> delivered;
        connect(&center, &platform::NotificationCenter::delivered, this,
                [&delivered](const QString& id, bool shown) { delivered << qMakePair(id, shown); });
        center.post({QStringLiteral("disk"), QStringLiteral("Vantrel"), QStringLiteral("a"), QString(), {}});
        center.post({QStringLiteral("trash"), QStringLiteral("Vantrel"), QStringLiteral("b"), QString(), {}});
        QTRY_COMPARE(delivered.size(), 2);
        QCOMPARE(delivered[0], qMakePair(QStringLiteral("disk"), false));
        QCOMPARE(delivered[1], qMakePair(QStringLiteral("trash"), false));

        center.setBusForTesting(std::nullopt);
        center.post({QStringLiteral("disk"), QStringLiteral("Vantrel"), QStringLiteral("c"), QString(), {}});
        QTRY_COMPARE(delivered.size(), 3);
        QCOMPARE(delivered[2], qMakePair(QStringLiteral("disk"), true));
        QCOMPARE(server.calls(QStringLiteral("Notify")), 1);
        QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
    }

    // The real readings on a home that is a small tmpfs filled near full: one notice, and
    // nothing more until the level changes; its figures are those the file system gives.
    void tmpfsHome() {
        if (geteuid() != 0) QSKIP("mounting a tmpfs needs root");
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run the tests under dbus-run-session");
        FakeNotificationServer server;
        QVERIFY(server.start());
        QDir().mkpath(env->home());
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64m", "tmpfs", env->home()}),
                 0);
        const auto unmount = qScopeGuard([this] { QProcess::execute(QStringLiteral("umount"), {"-l", env->home()}); });
        resetHomeForTesting();
        setSetting(settings::diskRedGB, 0);  // the percentages alone decide on so small a volume
        QVERIFY(writeFile(env->home() + QStringLiteral("/fill1"), 56 * 1024 * 1024));  // 12.5 % free: a warning

        AlertMonitor::Probes probes = AlertMonitor::systemProbes();
        probes.temperature = [] { return std::optional<double>(); };
        AlertMonitor monitor(testPool(), probes);
        QVERIFY(pass(monitor));
        QTRY_COMPARE(server.calls(QStringLiteral("Notify")), 1);
        const qint64 free = QStorageInfo(env->home()).bytesAvailable();
        QVERIFY2(server.received()[0].body.contains(bytes(free)), qPrintable(server.received()[0].body));
        QCOMPARE(server.received()[0].summary, QStringLiteral("Ổ đĩa còn ít chỗ"));
        QVERIFY(pass(monitor));
        QVERIFY(pass(monitor));
        QVERIFY(server.waitForEarlierCalls());
        QCOMPARE(server.calls(QStringLiteral("Notify")), 1);

        QVERIFY(writeFile(env->home() + QStringLiteral("/fill2"), 5 * 1024 * 1024));  // below 5 %: critical
        QVERIFY(pass(monitor));
        QTRY_COMPARE(server.calls(QStringLiteral("Notify")), 2);
        QCOMPARE(server.received()[1].summary, QStringLiteral("Ổ đĩa sắp đầy"));
        QCOMPARE(server.shown().size(), 1);
        QTRY_VERIFY(!monitor.trashBusy());
    }
};

QTEST_GUILESS_MAIN(AlertMonitorTest)
#include "tst_alertmonitor.moc"
