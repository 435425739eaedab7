/*
 * Checks the functions that turn disk samples and scan snapshots into what the history view shows:
 * chart places, the dot under the pointer, change tiles and growth rows. Most tests are tables
 * that give the input as offsets from one fixed moment, to which the environment's clock is also
 * set, so ages and windows come out the same on every run. Expected texts are written out in full,
 * including decimal units and the true minus sign. The interface locale is shared state; the one
 * test that changes it sets it back at its end.
 */
#include "core/Home.h"
#include "core/InterfaceLocale.h"
#include "fixtures/EnvScope.h"
#include "history/ui/HistoryTexts.h"
#include "platform/tasks/Clock.h"

#include <QtTest>

using namespace vantrel;

namespace {
// Given in UTC so that offsets in seconds do not depend on the time zone or daylight saving of the
// machine running the tests.
const QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
using Points = QList<DiskPoint>;
using Places = QList<QPointF>;
// A negative offset is a sample from the past: at(-3'600, 0) lies at 07:00 with no free space.
DiskPoint at(qint64 secsAfterNow, qint64 free, qint64 total = 1'000'000'000'000) {
    return {now.addSecs(secsAfterNow), free, total};
}
}  // namespace

Q_DECLARE_METATYPE(QList<QList<QPointF>>)

// The free-space chart's places and gaps, the history card's tiles and window, and the
// growth card's rows.
class HistoryTextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void initTestCase() {
        // Created once for all tests, unlike an environment built for each row, so the clock stays
        // at the fixed moment throughout.
        env = std::make_unique<EnvScope>();
        env->clockAt(now);
    }

    // A sample's time in the interface language's abbreviated date and short time,
    // whatever the system's language; a system locale of the same language keeps its
    // regional formats.
    void chartTime_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("shown");
        QTest::newRow("vi") << "vi" << "C" << QStringLiteral("7 thg 12, 2026 15:05");
        QTest::newRow("en") << "en" << "C" << QStringLiteral("Dec 7, 2026 3:05 PM");
        QTest::newRow("vi on an English system") << "vi" << "en_US" << QStringLiteral("7 thg 12, 2026 15:05");
        QTest::newRow("en on a Vietnamese system") << "en" << "vi_VN" << QStringLiteral("Dec 7, 2026 3:05 PM");
        // The system's language matches the interface's here, so its regional habits apply: day
        // before month and a 24-hour clock. In the Vietnamese row above, the system's formats are
        // ignored.
        QTest::newRow("en on a British system") << "en" << "en_GB" << QStringLiteral("7 Dec 2026 15:05");
    }
    void chartTime() {
        QFETCH(QString, language);
        QFETCH(QString, system);
        QFETCH(QString, shown);
        setInterfaceLocale(localeForLanguage(language, QLocale(system)));
        // Without a time zone argument this is local time, so 15:05 is shown as 15:05 wherever the
        // test runs.
        const QDateTime t(QDate(2026, 12, 7), QTime(15, 5));  // local time
        QCOMPARE(chartTimeText(t), shown);
        QCOMPARE(chartPointText({t, 1'500'000'000, 1}), shown + QStringLiteral(" · 1.50 GB"));
        setInterfaceLocale(QLocale::system());
    }

    // The interface language's locale: the system's when it speaks that language, in the
    // script or region the language's code names.
    void interfaceLocaleOfLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German on an Austrian system") << "de" << "de_AT" << "de_AT";
        QTest::newRow("German on a French system") << "de" << "fr_FR" << "de_DE";
        // The language matches but the region does not. Because the code names Portugal, the
        // Brazilian system locale is not taken; plain "de" names no region and accepts Austria's.
        QTest::newRow("Portugal's on a Brazilian system") << "pt-PT" << "pt_BR" << "pt_PT";
        QTest::newRow("Brazil's on a Brazilian system") << "pt-BR" << "pt_BR" << "pt_BR";
        // Here the script decides: the system's zh_CN is written in Simplified characters, so the
        // Traditional interface gets zh_TW instead.
        QTest::newRow("Traditional on a mainland system") << "zh-Hant" << "zh_CN" << "zh_TW";
        QTest::newRow("Simplified on a mainland system") << "zh-Hans" << "zh_CN" << "zh_CN";
    }
    void interfaceLocaleOfLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, system);
        QFETCH(QString, locale);
        QCOMPARE(localeForLanguage(language, QLocale(system)).name(), locale);
    }

    // Places in a 600 × 180 area. Three samples over 10, 12 and 11 GB: the band is 1 GB
    // (15 % of 2 GB is less), so the scale runs from 9 to 13 GB.
    void chart_data() {
        QTest::addColumn<Points>("points");
        QTest::addColumn<QList<QList<QPointF>>>("stretches");
        // Across, 4 hours fill 600 units, so the sample one hour after the first lies at 150.
        // Down, 10 GB on the scale from 9 to 13 GB gives (13 - 10) / 4 × 180 = 135. The last
        // sample follows three hours later, more than the two hours that are still joined, and
        // starts a stretch of its own.
        QTest::newRow("three samples, a gap before the last")
            << Points{at(-14'400, 10'000'000'000), at(-10'800, 12'000'000'000), at(0, 11'000'000'000)}
            << QList<QList<QPointF>>{{{0, 135}, {150, 45}}, {{600, 90}}};
        // All values are equal, so only the 1 GB band opens the scale, from 9 to 11 GB, and 10 GB
        // lies in the middle at 90. Without a minimum band the height would be divided by zero.
        QTest::newRow("steps of exactly two hours are joined")
            << Points{at(-14'400, 10'000'000'000), at(-7'200, 10'000'000'000), at(0, 10'000'000'000)}
            << QList<QList<QPointF>>{{{0, 90}, {300, 90}, {600, 90}}};
        QTest::newRow("one second more is a gap") << Points{at(-7'201, 10'000'000'000), at(0, 10'000'000'000)}
                                                  << QList<QList<QPointF>>{{{0, 90}}, {{600, 90}}};
        QTest::newRow("one sample: left edge, half-way down")
            << Points{at(0, 10'000'000'000)} << QList<QList<QPointF>>{{{0, 90}}};
        // The time span is 0 and cannot be divided by, so both samples go to x = 0. Their heights
        // are still scaled as usual: 135 and 45.
        QTest::newRow("all at one moment: on the left edge")
            << Points{at(0, 10'000'000'000), at(0, 12'000'000'000)} << QList<QList<QPointF>>{{{0, 135}, {0, 45}}};
        // 10 GB of range: a band of 1.5 GB on each side, so the scale spans 13 GB.
        QTest::newRow("wide range") << Points{at(-3'600, 0), at(0, 10'000'000'000)}
                                    << QList<QList<QPointF>>{{{0, 180.0 * 11.5 / 13}, {600, 180.0 * 1.5 / 13}}};
        QTest::newRow("no samples") << Points{} << QList<QList<QPointF>>{};
    }
    void chart() {
        QFETCH(Points, points);
        QFETCH(QList<QList<QPointF>>, stretches);
        const QList<QList<QPointF>> got = chartStretches(points, QSizeF(600, 180));
        // The sizes are compared before the loops, here and for each stretch, so that indexing the
        // expected lists stays in range.
        QCOMPARE(got.size(), stretches.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].size(), stretches[i].size());
            for (qsizetype j = 0; j < got[i].size(); ++j) {
                // Places such as 180 × 11.5 / 13 have no exact binary value, so a small difference
                // is allowed.
                QVERIFY2(qAbs(got[i][j].x() - stretches[i][j].x()) < 1e-6 &&
                             qAbs(got[i][j].y() - stretches[i][j].y()) < 1e-6,
                         qPrintable(QStringLiteral("%1,%2").arg(got[i][j].x()).arg(got[i][j].y())));
            }
        }
        // Each place is the one chartPosition gives.
        qsizetype k = 0;
        // The counter runs on across stretches, which works because the stretches together hold
        // the samples in their original order. It also shows that a place depends on all samples,
        // not just on those of its own stretch.
        for (const auto& stretch : got)
            for (const QPointF& p : stretch) QCOMPARE(chartPosition(points, points[k++], QSizeF(600, 180)), p);
    }

    void extremes() {
        // The smallest value stands in the middle and the largest at the end, so taking the first
        // or last sample would not pass for both.
        const Points p{at(-60, 7), at(0, 3), at(60, 9)};
        QCOMPARE(chartHi(p), 9.0);
        QCOMPARE(chartLo(p), 3.0);
        QCOMPARE(chartHi({}), 0.0);
        QCOMPARE(chartLo({}), 0.0);
    }

    // The dot under the pointer: its 16 × 16 square, the nearest when squares overlap.
    void dot_data() {
        QTest::addColumn<Places>("places");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<int>("index");  // -1: none
        const Places row{{0, 50}, {100, 50}, {106, 60}, {300, 20}};
        QTest::newRow("on a dot") << row << QPointF(300, 20) << 3;
        // The square reaches 8 units to each side of its dot, and its edge belongs to it: (8, 58)
        // is exactly 8 away from (0, 50) in both directions.
        QTest::newRow("square's corner") << row << QPointF(8, 58) << 0;
        QTest::newRow("just outside") << row << QPointF(8.5, 50) << -1;
        // The pointer is inside both squares. The squared distance to (100, 50) is 25 + 49 = 74,
        // to (106, 60) it is 1 + 9 = 10, so the later dot wins. The next row is the mirror case.
        QTest::newRow("overlap, nearer the later dot") << row << QPointF(105, 57) << 2;
        QTest::newRow("overlap, nearer the earlier dot") << row << QPointF(101, 53) << 1;
        QTest::newRow("between dots") << row << QPointF(200, 50) << -1;
        QTest::newRow("no dots") << Places{} << QPointF(0, 0) << -1;
        Places many;
        // Dots a quarter apart put 64 squares under the pointer at once. Dot 2000 lies at x =
        // 500.0, 0.1 away, and dot 2001 at 500.25, 0.15 away, so the first match would be wrong
        // and the nearest is needed.
        for (int i = 0; i < 4321; ++i) many << QPointF(i * 0.25, 90);
        QTest::newRow("4,321 dots a quarter apart") << many << QPointF(500.1, 95) << 2000;
    }
    void dot() {
        QFETCH(Places, places);
        QFETCH(QPointF, pointer);
        QFETCH(int, index);
        const std::optional<qsizetype> got = dotAt(places, pointer);
        QCOMPARE(got ? int(*got) : -1, index);
    }

    void tiles_data() {
        QTest::addColumn<Points>("points");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("tone");
        // The value's tone; -1: none, the text's own colour.
        const int secondary = int(Tone::secondary), primary = -1, warning = int(Tone::yellow);
        QTest::newRow("no samples") << Points{} << 1 << QStringLiteral("24 giờ") << QStringLiteral("Chưa đủ dữ liệu")
                                    << secondary;
        QTest::newRow("one sample") << Points{at(-60, 5)} << 7 << QStringLiteral("7 ngày")
                                    << QStringLiteral("Chưa đủ dữ liệu") << secondary;
        QTest::newRow("drop of 6 GB in a day")
            << Points{at(-86'400, 66'000'000'000), at(-60, 60'000'000'000)} << 1 << QStringLiteral("24 giờ")
            << QStringLiteral("\u22126.00 GB") << warning;
        // The warning tone needs a drop of more than 5 GB. Exactly 5 GB keeps the text's own
        // colour, while the 6 GB in the row above turns yellow.
        QTest::newRow("drop of exactly 5 GB") << Points{at(-86'400, 65'000'000'000), at(-60, 60'000'000'000)} << 1
                                              << QStringLiteral("24 giờ") << QStringLiteral("\u22125.00 GB") << primary;
        QTest::newRow("no change over 30 days")
            << Points{at(-30 * 86'400, 60'000'000'000), at(-60, 60'000'000'000)} << 30 << QStringLiteral("30 ngày")
            << QStringLiteral("+0 KB") << primary;
        // The older sample lies an hour before the 7-day window and still serves as the starting
        // value: 3.5 - 1.0 = 2.5 GB.
        QTest::newRow("gain") << Points{at(-7 * 86'400 - 3'600, 1'000'000'000), at(0, 3'500'000'000)} << 7
                              << QStringLiteral("7 ngày") << QStringLiteral("+2.50 GB") << primary;
        // The newest sample is one second older than two hours. It no longer stands for the
        // present, so the tile shows that data is missing, even though there are two samples.
        QTest::newRow("newest sample too old")
            << Points{at(-86'400 - 60, 6), at(-7'201, 5)} << 1 << QStringLiteral("24 giờ")
            << QStringLiteral("Chưa đủ dữ liệu") << secondary;
    }
    void tiles() {
        QFETCH(Points, points);
        QFETCH(int, days);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(int, tone);
        const ChangeTile t = changeTile(points, days);
        QCOMPARE(t.label, label);
        QCOMPARE(t.value, value);
        QCOMPARE(t.tone ? int(*t.tone) : -1, tone);
    }

    void window() {
        // The second sample is one second older than 7 days and the third exactly 7 days old. The
        // window includes its own start, so two samples remain and the first has the value 3.
        const Points p{at(-30 * 86'400, 1), at(-7 * 86'400 - 1, 2), at(-7 * 86'400, 3), at(0, 4)};
        QCOMPARE(shownPoints(p, 7).size(), 2);
        QCOMPARE(shownPoints(p, 7).first().free, qint64(3));
        QCOMPARE(shownPoints(p, 30).size(), 4);
        QCOMPARE(pointCountText(2), QStringLiteral("2 điểm trong khoảng đã chọn"));
        QCOMPARE(historyWindowTitles(),
                 (QStringList{QStringLiteral("7 ngày"), QStringLiteral("30 ngày"), QStringLiteral("180 ngày")}));
    }

    // The growth rows from two snapshots a day apart: growths largest first (six at
    // most), then the largest shrinkages, largest first (three at most).
    void growth_data() {
        QTest::addColumn<QList<qint64>>("diffsKB");  // area i changes by diffsKB[i]
        QTest::addColumn<QStringList>("rows");
        // Differences are in units of 1,024 bytes, texts in decimal units: 9,433,594 × 1,024 bytes
        // is 9.66 GB. The last two areas change by 49,999,872 bytes, just under 50 MB, and get no
        // row.
        QTest::newRow("both ways") << QList<qint64>{9'433'594, 58'594, -2'099'610, -68'360, 48'828, -48'828}
                                   << QStringList{QStringLiteral("~/a0 +9.66 GB"), QStringLiteral("~/a1 +60 MB"),
                                                  QStringLiteral("~/a2 \u22122.15 GB"),
                                                  QStringLiteral("~/a3 \u221270 MB")};
        // 48,829 × 1,024 is 50,000,896 bytes, one unit more than in the row above and just past 50
        // MB in either direction.
        QTest::newRow("just over the threshold")
            << QList<qint64>{48'829, -48'829}
            << QStringList{QStringLiteral("~/a0 +50 MB"), QStringLiteral("~/a1 \u221250 MB")};
        QList<qint64> many;
        for (int i = 1; i <= 10; ++i) many << i * 100'000;
        // These follow the ten growths, so they become areas a10 to a14. The largest loss is a14,
        // and a10 and a11 fall outside the limit of three.
        for (int i = 1; i <= 5; ++i) many << -i * 100'000;
        QTest::newRow("ten growths, five shrinkages")
            << many << QStringList{QStringLiteral("~/a9 +1.02 GB"),      QStringLiteral("~/a8 +922 MB"),
                                   QStringLiteral("~/a7 +819 MB"),       QStringLiteral("~/a6 +717 MB"),
                                   QStringLiteral("~/a5 +614 MB"),       QStringLiteral("~/a4 +512 MB"),
                                   QStringLiteral("~/a14 \u2212512 MB"), QStringLiteral("~/a13 \u2212410 MB"),
                                   QStringLiteral("~/a12 \u2212307 MB")};
        QTest::newRow("only shrinking") << QList<qint64>{-100'000} << QStringList{QStringLiteral("~/a0 \u2212102 MB")};
        QTest::newRow("nothing over 50 MB") << QList<qint64>{1, -1} << QStringList{};
    }
    void growth() {
        QFETCH(QList<qint64>, diffsKB);
        QFETCH(QStringList, rows);
        ScanSnapshot before{now.addDays(-1), {}}, after{now.addSecs(-60), {}};
        for (qsizetype i = 0; i < diffsKB.size(); ++i) {
            const QString path = home() + QStringLiteral("/a%1").arg(i);
            // The starting size exceeds the largest loss in the table, so no area ends up with a
            // negative size.
            before.kb.insert(path, 5'000'000);
            after.kb.insert(path, 5'000'000 + diffsKB[i]);
        }
        const auto g = ScanHistory::growth({before, after}, 7);
        QVERIFY(g.has_value());
        QStringList got;
        for (const GrowthLine& l : growthLines(*g)) {
            got << l.display + QLatin1Char(' ') + l.change;
            QCOMPARE(l.grew, l.change.startsWith(QLatin1Char('+')));
            // Cutting the ~ from the displayed text and putting the home folder in front must give
            // the full path again, so the shortened text still names the right area.
            QCOMPARE(l.path, home() + l.display.mid(1));
        }
        QCOMPARE(got, rows);
    }

    void growthPaths() {
        // Only paths below the home folder are shortened with ~. An area elsewhere, and the home
        // folder itself, are shown in full.
        const ScanHistory::Growth g{now, {{QStringLiteral("/srv/area"), 60'000'000}, {home(), 60'000'000}}};
        const QList<GrowthLine> lines = growthLines(g);
        QCOMPARE(lines[0].display, QStringLiteral("/srv/area"));
        QCOMPARE(lines[1].display, home());
        QCOMPARE(growthSinceText(now.addSecs(-10)), QStringLiteral("So với lần quét vừa xong"));
    }

    void signs_data() {
        QTest::addColumn<qint64>("delta");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("+0 KB");
        QTest::newRow("gain") << qint64(2'500'000'000) << QStringLiteral("+2.50 GB");
        QTest::newRow("loss") << qint64(-300'000'000) << QStringLiteral("\u2212300 MB");
        // The magnitude of the smallest qint64 does not fit in a qint64, so simply negating the
        // value would overflow. The row expects the full 9,223,372.04 TB with a minus sign.
        QTest::newRow("smallest 64-bit") << std::numeric_limits<qint64>::min() << QStringLiteral("\u22129223372.04 TB");
    }
    void signs() {
        QFETCH(qint64, delta);
        QFETCH(QString, text);
        QCOMPARE(signedBytes(delta), text);
    }
};

QTEST_MAIN(HistoryTextsTest)
#include "tst_historytexts.moc"
