#include "core/Format.h"
#include "core/Tr.h"
#include "engine/Page.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/ListChanges.h"
#include "monitor/MonitorRows.h"
#include "monitor/SystemCardTexts.h"
#include "monitor/TrashRemeasure.h"
#include "core/OptTab.h"
#include "platform/tasks/MonotonicClock.h"

#include <QtTest>

using namespace vantrel;
using namespace std::chrono_literals;

class SystemCardsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The swap test is on the swap on disk: at exactly 8,000,000,000 bytes the line stays
    // secondary with the advice to free memory; one byte more turns it yellow with the
    // large-swap advice, whatever is in use.
    void swap_data() {
        QTest::addColumn<qint64>("onDisk");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("large");
        QTest::newRow("unreadable") << qint64(0) << qint64(0)
                                    << Vantrel::tr("Swap: %1 trên ổ · đang dùng %2").arg("0.0 GB", "0.0 GB") << false;
        QTest::newRow("exactly 8 GB") << qint64(8'000'000'000) << qint64(9'000'000'000)
                                      << Vantrel::tr("Swap: %1 trên ổ · đang dùng %2").arg("8.0 GB", "9.0 GB") << false;
        QTest::newRow("one byte more") << qint64(8'000'000'001) << qint64(0)
                                       << Vantrel::tr("Swap: %1 trên ổ · đang dùng %2").arg("8.0 GB", "0.0 GB") << true;
    }
    void swap() {
        QFETCH(qint64, onDisk);
        QFETCH(qint64, used);
        QFETCH(bool, large);
        const SwapLine line = swapLine(onDisk, used);
        QTEST(line.text, "text");
        QCOMPARE(line.large, large);
        const QString page = pageTitle(Page::optimize), tab = optTabTitle(OptTab::heavy);
        QCOMPARE(line.advice, large
                                  ? Vantrel::tr("Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi "
                                                "động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.")
                                        .arg(page, tab)
                                  : Vantrel::tr("Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.").arg(page, tab));
    }

    // Both pieces of advice send the user to the heavy consumers under the names the
    // optimizer page shows, its title and the tab's, in whatever language is chosen.
    void swapAdviceNamesTheHeavyTab_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("onDisk");
        for (const char* language : {"vi", "en", "de", "ja", "zh-Hans", "ru"}) {
            QTest::addRow("%s, small swap", language) << QString::fromLatin1(language) << qint64(0);
            QTest::addRow("%s, large swap", language) << QString::fromLatin1(language) << qint64(9'000'000'000);
        }
    }
    void swapAdviceNamesTheHeavyTab() {
        QFETCH(QString, language);
        QFETCH(qint64, onDisk);
        EnvScope env;
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        const QString advice = swapLine(onDisk, 0).advice;
        QVERIFY2(advice.contains(optTabTitle(OptTab::heavy)), qPrintable(advice));
        QVERIFY2(advice.contains(pageTitle(Page::optimize)), qPrintable(advice));
    }

    // The available memory and the total in one unit, GB of 10^9 bytes, so that the free
    // memory never reads above the total; available above the total counts as nothing
    // used, and a total of 0 as an empty bar.
    void memory_data() {
        QTest::addColumn<quint64>("total");
        QTest::addColumn<quint64>("available");
        QTest::addColumn<QString>("availableText");
        QTest::addColumn<QString>("totalText");
        QTest::addColumn<double>("used");
        const quint64 gib16 = 16ull << 30;
        QTest::newRow("16 GiB, a quarter free")
            << gib16 << gib16 / 4 << "4.3 GB" << Vantrel::tr("trống / %1").arg("17.2 GB") << 0.75;
        QTest::newRow("24 GiB, nearly all free")
            << (24ull << 30) << quint64(24'400'000'000) << "24.4 GB" << Vantrel::tr("trống / %1").arg("25.8 GB")
            << 1 - 24.4e9 / double(24ull << 30);
        QTest::newRow("available above total")
            << quint64(1000) << quint64(2000) << "0.0 GB" << Vantrel::tr("trống / %1").arg("0.0 GB") << 0.0;
        QTest::newRow("nothing read") << quint64(0) << quint64(0) << "0.0 GB" << Vantrel::tr("trống / %1").arg("0.0 GB")
                                      << 0.0;
    }
    void memory() {
        QFETCH(quint64, total);
        QFETCH(quint64, available);
        const MemInfo mem{total, available, 1};
        QTEST(memoryAvailableText(mem), "availableText");
        QTEST(memoryTotalText(mem), "totalText");
        QTEST(memoryUsedFraction(mem), "used");
    }

    void temperature_data() {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<QString>("text");
        QTest::newRow("79.9") << 79.9 << Tone::green << "80°C";
        QTest::newRow("80") << 80.0 << Tone::yellow << "80°C";
        QTest::newRow("90") << 90.0 << Tone::red << "90°C";
    }
    void temperature() {
        QFETCH(double, celsius);
        QTEST(temperatureTone(celsius), "tone");
        QTEST(temperatureText(celsius), "text");
    }

    // Without a temperature the note says the sensor could not be read; with one it names
    // the thermal state.
    void temperatureNotes() {
        const ToneText fair{Vantrel::tr("Hơi nóng"), Tone::yellow};
        QCOMPARE(temperatureNote(std::nullopt, fair),
                 Vantrel::tr("Không đọc được cảm biến — hiện trạng thái nhiệt của macOS."));
        QCOMPARE(temperatureNote(71.0, fair),
                 Vantrel::tr("Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh <80°C · vàng 80–90 · đỏ ≥90. macOS: %1.")
                     .arg(fair.text));
        QCOMPARE(thermalPillText(fair), Vantrel::tr("NHIỆT: %1").arg(fair.text.toUpper()));
    }

    void processor() {
        QCOMPARE(cpuLoadText(37.4), QStringLiteral("37%"));
        QCOMPARE(cpuUserText(12.25), QStringLiteral("Người dùng 12.3%"));  // 12.25 is stored a little above
        QCOMPARE(cpuSystemText(3), QStringLiteral("Hệ thống 3.0%"));
        QCOMPARE(cpuIdleText(104.2), Vantrel::tr("Rảnh %1%").arg("0.0"));  // above 100: no idle share
        QCOMPARE(cpuIdleText(25), Vantrel::tr("Rảnh %1%").arg("75.0"));
        QCOMPARE(loadAverageText({1.5, 0.25, 2}, 8),
                 Vantrel::tr("Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)").arg("1.50", "0.25", "2.00").arg(8));
    }

    // The legend's user and system keys are words of the chosen language, the share
    // written where that language puts a percentage.
    void processorSharesFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("system");
        QTest::newRow("vi") << "vi" << "Người dùng 12.3%" << "Hệ thống 3.0%";
        QTest::newRow("en") << "en" << "User 12.3%" << "System 3.0%";
        QTest::newRow("de") << "de" << "Benutzer 12.3 %" << "System 3.0 %";
        QTest::newRow("tr") << "tr" << "Kullanıcı %12.3" << "Sistem %3.0";
    }
    void processorSharesFollowTheLanguage() {
        QFETCH(QString, language);
        EnvScope env;
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        QTEST(cpuUserText(12.25), "user");
        QTEST(cpuSystemText(3), "system");
    }

    // A heavy process: no count for one process, yellow from 50 %, no quit without a pid.
    void consumerRows_data() {
        QTest::addColumn<Consumer>("consumer");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<bool>("high");
        QTest::addColumn<bool>("quittable");
        QTest::newRow("one process") << Consumer{"unit:a", "editor", 2048, 49.9, 1, 4242} << ""
                                     << "49.9" << false << true;
        QTest::newRow("many, at 50") << Consumer{"unit:b", "browser", 4096, 50.0, 7, 100}
                                     << Vantrel::tr("%1 tiến trình").arg(7) << "50.0" << true << true;
        QTest::newRow("no pid") << Consumer{"process:kworker", "kworker", 0, 250.04, 1, std::nullopt} << ""
                                << "250.0" << true << false;
    }
    void consumerRows() {
        QFETCH(Consumer, consumer);
        HeaviestRowsModel rows;
        rows.setConsumers({consumer});
        const QModelIndex row = rows.index(0);
        QCOMPARE(row.data().toString(), consumer.name);
        QCOMPARE(row.data(HeaviestRowsModel::SizeTextRole).toString(), fmt(consumer.rssKB));
        QTEST(row.data(HeaviestRowsModel::CountTextRole).toString(), "count");
        QTEST(row.data(HeaviestRowsModel::CpuTextRole).toString(), "cpu");
        QTEST(row.data(HeaviestRowsModel::CpuHighRole).toBool(), "high");
        QTEST(row.data(HeaviestRowsModel::QuittableRole).toBool(), "quittable");
    }

    // The trash card: the first state that applies names the size; the button shows only
    // with a known size of at least 1 KB while no files change (an emptying counts).
    void trashCard_data() {
        QTest::addColumn<bool>("emptying");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<std::optional<qint64>>("kb");
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("button");
        using KB = std::optional<qint64>;
        QTest::newRow("before any measurement")
            << false << false << KB() << false << Vantrel::tr("Đang tính…") << false;
        QTest::newRow("measured 0") << false << false << KB(0) << false << Vantrel::tr("Trống") << false;
        QTest::newRow("measured") << false << false << KB(2'500'000) << false << fmt(2'500'000) << true;
        QTest::newRow("failed with a size")
            << false << true << KB(300) << false << Vantrel::tr("Chưa đọc đầy đủ") << true;
        QTest::newRow("emptying") << true << false << KB(300) << true << Vantrel::tr("Đang dọn…") << false;
        QTest::newRow("other files changing") << false << false << KB(300) << true << fmt(300) << false;
    }
    void trashCard() {
        QFETCH(bool, emptying);
        QFETCH(bool, failed);
        QFETCH(std::optional<qint64>, kb);
        QFETCH(bool, changing);
        const TrashCardState state = trashCardState(emptying, failed, kb, changing);
        QTEST(state.size, "size");
        QTEST(state.canEmpty, "button");
    }

    // A device of unknown capacity has no usage; one with nothing free, a full bar.
    void deviceRows_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<double>("used");
        QTest::newRow("unknown capacity") << qint64(0) << qint64(0) << "" << 0.0;
        QTest::newRow("full") << qint64(32'000'000'000) << qint64(0)
                              << Vantrel::tr("%1 dùng · %2 trống").arg(bytes(32'000'000'000), bytes(0)) << 1.0;
        QTest::newRow("a quarter used") << qint64(4'000) << qint64(3'000)
                                        << Vantrel::tr("%1 dùng · %2 trống").arg(bytes(1'000), bytes(3'000)) << 0.25;
    }
    void deviceRows() {
        QFETCH(qint64, total);
        QFETCH(qint64, free);
        DeviceRowsModel rows;
        rows.setDevices({Device{QUuid::createUuid(), "Stick", "/media/u/Stick", total, free}});
        const QModelIndex row = rows.index(0);
        QCOMPARE(row.data().toString(), QStringLiteral("Stick"));
        QCOMPARE(row.data(DeviceRowsModel::PathRole).toString(), QStringLiteral("/media/u/Stick"));
        QTEST(row.data(DeviceRowsModel::UsageTextRole).toString(), "usage");
        QTEST(row.data(DeviceRowsModel::UsedFractionRole).toDouble(), "used");
    }

    // Each sample refreshes the lists: the rows a view knows stay on their processes and
    // volumes (a volume listed again has a new id), and every change is told.
    void rowsFollowEverySample() {
        ListChanges<Consumer> heavy;
        heavy.rows = {Consumer{"unit:a", "a", 4000, 60, 1, 10}, Consumer{"unit:b", "b", 3000, 20, 3, 11},
                      Consumer{"process:c", "c", 2000, 5, 1, std::nullopt}, Consumer{"unit:d", "d", 1000, 1, 1, 13}};
        heavy.edited = heavy.rows;
        heavy.edited[0].cpu = 12;
        heavy.edited[1].procs = 1;
        heavy.edited[3].rssKB = 5000;
        heavy.others = {Consumer{"unit:e", "e", 500, 2, 1, 14}};
        runListChanges<HeaviestRowsModel>([] { return std::make_unique<HeaviestRowsModel>(); },
                                          [](HeaviestRowsModel& m, const QList<Consumer>& l) { m.setConsumers(l); },
                                          heavy, ListWatch::byRoles({Qt::DisplayRole}));
        if (QTest::currentTestFailed()) return;

        ListChanges<Device> devices;
        for (const char* name : {"A", "B", "C", "D"})
            devices.rows << Device{QUuid::createUuid(), name, QStringLiteral("/media/u/") + name, 4000, 1000};
        devices.edited = devices.rows;
        for (Device& d : devices.edited) d.id = QUuid::createUuid();
        devices.edited[1].free = 500;
        devices.edited[2].name = "Backup";
        devices.others = {Device{QUuid::createUuid(), "E", "/media/u/E", 0, 0}};
        runListChanges<DeviceRowsModel>([] { return std::make_unique<DeviceRowsModel>(); },
                                        [](DeviceRowsModel& m, const QList<Device>& l) { m.setDevices(l); }, devices,
                                        ListWatch::byRoles({DeviceRowsModel::PathRole}));
    }

    // Measured on showing and at each full period while shown, never restarted by a rebuild
    // of the page (here one at every turn of the event loop, far more often than the
    // period); hidden, no more; shown again, at once. The period is scaled down (30 s to
    // 300 ms) and the measurements are timed on the monotonic clock.
    void trashRemeasure() {
        const auto period = 300ms;
        QList<std::chrono::nanoseconds> at;
        TrashRemeasure remeasure([&at] { at << platform::monotonicNow(); }, period);
        const auto start = platform::monotonicNow();
        remeasure.shown();
        QCOMPARE(at.size(), 1);
        const bool twoPeriods = QTest::qWaitFor(
            [&] {
                remeasure.shown();  // a rebuild of the page
                return at.size() >= 3;
            },
            vantrel::test::patienceMs);
        remeasure.hidden();
        QVERIFY2(twoPeriods, qPrintable(QStringLiteral("%1 measurements").arg(at.size())));
        // Each at its full period after the showing, never before (a late firing does not
        // bring the next one forward).
        QVERIFY(at[1] - start >= period - 5ms);
        QVERIFY(at[2] - start >= 2 * period - 5ms);
        QVERIFY(!remeasure.running());

        // A timer of two periods started now fires after any measurement the stopped one
        // would still have made.
        const qsizetype measured = at.size();
        bool twoPeriodsLater = false;
        QTimer::singleShot(2 * period, Qt::PreciseTimer, this, [&twoPeriodsLater] { twoPeriodsLater = true; });
        QTRY_VERIFY(twoPeriodsLater);
        QCOMPARE(at.size(), measured);
        remeasure.shown();
        QCOMPARE(at.size(), measured + 1);
        QVERIFY(remeasure.running());
    }
};

QTEST_GUILESS_MAIN(SystemCardsTest)
#include "tst_systemcards.moc"
