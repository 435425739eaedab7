/*
 * Checks the wording and colours of the system monitor's texts, and the geometry of its CPU chart,
 * against literal expected values. Most tests come in pairs: QtTest calls the function ending in
 * _data first to fill a table, then runs the test of the same name once per row, where QFETCH
 * reads the columns by name. Most of the functions under test are called directly with numbers;
 * the swap advice is also run from a written /proc/swaps, and the uptime title under a chosen
 * interface language. The rows sit mostly on the edges where a text or tone changes.
 */
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "monitor/CpuChartShape.h"
#include "monitor/MonitorTexts.h"
#include "monitor/SystemReading.h"
#include "monitor/ThermalState.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vantrel;

// The macro specialises a Qt template, so it stands outside every namespace and takes the
// qualified name; it lets a Tone travel through a test table's column.
Q_DECLARE_METATYPE(vantrel::Tone)
Q_DECLARE_METATYPE(vantrel::ThermalState)

namespace {
// Shared by two rows of advice_data: alone when only the uptime is too long, and as the first
// sentence when swap is large too.
const QString weekText =
    QStringLiteral("Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.");
}

class MonitorTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The levels go in pairs: the name and tone change at 2 and at 4.
    void pressure_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Tone>("tone");
        QTest::newRow("0") << 0 << "Bình thường" << Tone::green;
        QTest::newRow("1") << 1 << "Bình thường" << Tone::green;
        QTest::newRow("2") << 2 << "Cảnh báo" << Tone::yellow;
        QTest::newRow("3") << 3 << "Cảnh báo" << Tone::yellow;
        QTest::newRow("4") << 4 << "Nguy cấp" << Tone::red;
        QTest::newRow("5") << 5 << "Nguy cấp" << Tone::red;
    }
    void pressure() {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(Tone, tone);
        // The extra parentheses keep the comma inside the braces from being read as a separator of
        // macro arguments.
        QCOMPARE(pressureName(level), (ToneText{text, tone}));
    }

    void thermal_data() {
        QTest::addColumn<double>("celsius");  // 0: no reading
        QTest::addColumn<double>("limit");    // 0: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<Tone>("tone");
        QTest::newRow("nothing read") << 0.0 << 0.0 << "Bình thường" << Tone::green;
        QTest::newRow("hot, no limit known") << 99.0 << 0.0 << "Bình thường" << Tone::green;
        QTest::newRow("cool") << 84.9 << 100.0 << "Bình thường" << Tone::green;
        // What counts is the distance to the limit, and each bound belongs to the hotter state:
        // 100 − 85 = 15 is already yellow, while 84.9, at 15.1 below, is still green.
        QTest::newRow("15 below") << 85.0 << 100.0 << "Hơi nóng" << Tone::yellow;
        QTest::newRow("5 below") << 95.0 << 100.0 << "Nóng" << Tone::orange;
        QTest::newRow("at the limit") << 100.0 << 100.0 << "Rất nóng" << Tone::red;
        QTest::newRow("past the limit") << 104.0 << 100.0 << "Rất nóng" << Tone::red;
    }
    void thermal() {
        QFETCH(double, celsius);
        QFETCH(double, limit);
        QFETCH(QString, text);
        QFETCH(Tone, tone);
        std::optional<platform::ProcessorHeat> heat;
        // The zeros of the table become empty optionals here, so "nothing read" passes no heat at
        // all, and "hot, no limit known" passes a heat without a limit.
        if (celsius > 0) heat = platform::ProcessorHeat{celsius, limit > 0 ? std::optional(limit) : std::nullopt};
        QCOMPARE(thermalStateName(thermalStateOf(heat)), (ToneText{text, tone}));
    }

    void advice_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("swap");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Tone>("tone");
        const QString fine = QStringLiteral("Ổn — không cần khởi động lại.");
        // 7 × 86,400 = 604,800 s; the advice starts only above a week, not at it.
        QTest::newRow("a week exactly") << 604'800.0 << qint64(0) << fine << Tone::green;
        QTest::newRow("past a week") << 604'801.0 << qint64(0) << weekText << Tone::yellow;
        QTest::newRow("8 GB of swap exactly") << 10.0 << qint64(8'000'000'000) << fine << Tone::green;
        // GB here is 10^9 bytes. The extra byte triggers the advice but disappears in the
        // rounding, so the text still says 8.0 GB. The 10 s of uptime keep the week's advice out.
        QTest::newRow("past 8 GB of swap")
            << 10.0 << qint64(8'000'000'001)
            << QStringLiteral("Swap đang chiếm 8.0 GB trên ổ — khởi động lại để giải phóng.") << Tone::yellow;
        // With both conditions met, the week's sentence comes first and the swap adds a shorter
        // second one, under a single yellow tone.
        QTest::newRow("week and swap") << 700'000.0 << qint64(9'500'000'000)
                                       << weekText + QStringLiteral(" Restart cũng giải phóng 9.5 GB swap trên ổ.")
                                       << Tone::yellow;
    }
    void advice() {
        QFETCH(double, seconds);
        QFETCH(qint64, swap);
        QFETCH(QString, text);
        QFETCH(Tone, tone);
        QCOMPARE(uptimeAdvice(seconds, swap), (ToneText{text, tone}));
    }

    // The advice takes the disk-backed swap in use as a sample reads it: a large swap area
    // that is unused, or compressed swap in memory however full, gives no swap advice.
    void adviceFromSwaps_data() {
        QTest::addColumn<QByteArray>("swaps");
        QTest::addColumn<QString>("text");
        const QByteArray header = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";
        const QString fine = QStringLiteral("Ổn — không cần khởi động lại.");
        // /proc/swaps counts in KiB, so this is about 17.2 GB used, well over the 8 GB bound; the
        // row gives no advice only because zram is left out.
        QTest::newRow("zram only") << header + "/dev/zram0 partition 33554428 16777216 100\n" << fine;
        QTest::newRow("a 16 GB partition barely used") << header + "/dev/sda3 partition 16777212 1024 -2\n" << fine;
        // 9,765,625 KiB × 1024 is exactly 10^10 bytes, hence 10.0 GB. Had the zram line been added
        // in, the text would say 27.2 GB.
        QTest::newRow("disk swap in use")
            << header + "/dev/zram0 partition 33554428 16777216 100\n/swapfile file 16777212 9765625 -2\n"
            << QStringLiteral("Swap đang chiếm 10.0 GB trên ổ — khởi động lại để giải phóng.");
    }
    void adviceFromSwaps() {
        QFETCH(QByteArray, swaps);
        QFETCH(QString, text);
        EnvScope env;
        QVERIFY(QDir().mkpath(env.system() + "/proc"));
        QFile f(env.system() + "/proc/swaps");
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(swaps) == swaps.size());
        // Closing flushes QFile's buffer, so the reading below finds the whole table.
        f.close();
        // An hour of uptime is far below a week, so only the swap can bring up advice.
        QCOMPARE(uptimeAdvice(3600, readSystem(false).diskSwap).text, text);
    }

    // The two largest units are shown and the rest is cut off, not rounded: 90,061 s is 1 day, 1
    // hour, 1 minute and 1 second, and reads as 1 day 1 hour.
    void uptime_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0 phút";
        QTest::newRow("59 s") << 59.0 << "0 phút";
        QTest::newRow("an hour") << 3'600.0 << "1 giờ 0 phút";
        QTest::newRow("a second short of a day") << 86'399.0 << "23 giờ 59 phút";
        QTest::newRow("a day") << 86'400.0 << "1 ngày 0 giờ";
        QTest::newRow("minute dropped") << 90'061.0 << "1 ngày 1 giờ";
        QTest::newRow("fraction dropped") << 119.99 << "1 phút";
        // 10^15 s is 11,574,074,074 days with 6,400 s left over, which gives the 1 hour.
        // Converting 1e308 straight to an integer type would be undefined, so the bound has to
        // apply first.
        QTest::newRow("1e308 is held at 10^15 s, never negative") << 1e308 << "11574074074 ngày 1 giờ";
    }
    void uptime() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(uptimeText(seconds), text);
    }

    // The uptime's name is a word of the chosen language: the Vietnamese source as written,
    // each other language's own word.
    void uptimeTitleFollowsTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("vi") << "vi"
                            << "Thời gian hoạt động";
        QTest::newRow("en") << "en"
                            << "Uptime";
        QTest::newRow("ja") << "ja"
                            << "稼働時間";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "运行时间";
        QTest::newRow("ru") << "ru"
                            << "Время работы";
    }
    void uptimeTitleFollowsTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        EnvScope env;
        const InterfaceLanguageScope chosen(language);
        // Confirms that the language really loaded, so that a mismatch in the title below points
        // to the translation itself.
        QCOMPARE(chosen.loaded(), language);
        QCOMPARE(uptimeTitle(), title);
    }

    void rates_data() {
        QTest::addColumn<double>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0 KB/s";
        // Rates count in steps of 1024, unlike the swap texts. The unit is chosen before rounding:
        // 1,048,575 / 1024 is 1023.999, which prints as 1024 KB/s and does not move up to MB.
        QTest::newRow("just under a MB") << 1'048'575.0 << "1024 KB/s";
        QTest::newRow("a MB") << 1'048'576.0 << "1.0 MB/s";
        QTest::newRow("many MB") << 52'428'800.0 << "50.0 MB/s";
    }
    void rates() {
        QFETCH(double, bytes);
        QFETCH(QString, text);
        QCOMPARE(rate(bytes), text);
    }

    // Newest point on the right edge, one step of width / (capacity − 1) per point; the
    // total at the top when over 100, the system part below it.
    void chart() {
        // With a capacity of 90 there are 89 steps, so a width of 890 makes each step exactly 10.
        const QSizeF size(890, 110);
        QVERIFY(cpuChartShape({{10, 5}}, 90, false, size).total.isEmpty());  // one point: no curve
        // The grid lines lie at quarters of the height, and appear even with no points; the third
        // argument turns them on.
        QCOMPARE(cpuChartShape({}, 90, true, size).gridY, (QList<double>{27.5, 55, 82.5}));
        QVERIFY(cpuChartShape({}, 90, false, size).gridY.isEmpty());

        // The first point totals 20 + 10 = 30, so y = 110 × 0.7 = 77, and its system share of 10
        // gives 99. The second totals 150 and is held at 100, so y = 0, while its system share of
        // 50 gives 55.
        const CpuChartShape two = cpuChartShape({{20, 10}, {100, 50}}, 90, false, size);
        QCOMPARE(two.total, (QList<QPointF>{{880, 110 * 0.7}, {890, 0}}));  // the rightmost 1/89
        QCOMPARE(two.system, (QList<QPointF>{{880, 99}, {890, 55}}));
        // An area is its curve followed by the bottom right and bottom left corners, in that
        // order, so the outline closes without crossing itself.
        QCOMPARE(two.totalArea, (QList<QPointF>{{880, 77}, {890, 0}, {890, 110}, {880, 110}}));
        QCOMPARE(two.systemArea, (QList<QPointF>{{880, 99}, {890, 55}, {890, 110}, {880, 110}}));

        // More points than fit: the oldest fall left of the chart.
        QList<CpuShare> many(100, CpuShare{1, 1});
        // All 100 points are kept. The last, index 99, is at 890; index 10 is 89 steps back, at 0;
        // index 9 falls at −10, outside the chart.
        const CpuChartShape full = cpuChartShape(many, 90, true, size);
        QCOMPARE(full.total.size(), 100);
        QCOMPARE(full.total.last().x(), 890.0);
        QCOMPARE(full.total[10].x(), 0.0);
        QVERIFY(full.total[9].x() < 0);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(MonitorTextsTest)
#include "tst_monitortexts.moc"
