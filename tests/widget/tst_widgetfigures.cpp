/*
 * Checks the widget's size texts, bar colours, captions and family names against tables of cases.
 * Each test is a pair of slots: the one ending in _data fills a table, and Qt Test then runs its
 * partner once per row, which fetches the columns by name. Rows about a disk pass their byte
 * counts through entry() into the function under test, so the figures come from the table rather
 * than from a real volume. A column's name and type must match in both slots of a pair, since they
 * are matched only at run time.
 */
#include "BarPalette.h"
#include "DiskFigures.h"
#include "WidgetFamily.h"
#include "fixtures/Appearance.h"
#include "kit/Theme.h"

#include <QtTest>

using namespace vantrel;
using namespace vantrel::widget;

// Table columns store their values through Qt's meta-type system. The macro specialises a Qt
// template, so it stands at global scope and spells out the full type names.
Q_DECLARE_METATYPE(vantrel::widget::BarColour)
Q_DECLARE_METATYPE(vantrel::widget::Family)

namespace {
// Free comes before total here, while platform::Capacity takes total first. Both are qint64, so
// swapped arguments would still compile. The date and volume name are fillers that no case in
// these tables compares.
DiskEntry entry(qint64 free, qint64 total, qint64 purgeable = 0) {
    return DiskEntry{QDateTime::currentDateTime(), free, total, purgeable, QStringLiteral("Data")};
}
}  // namespace

// The figures and colours the widget shows for an entry, as tables of cases.
class WidgetFiguresTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizes_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << "0 MB";
        // The unit is picked from the byte count before rounding: 999.999999 MB stays in megabytes
        // and rounds up to 1000, not to 1.00 GB. The row just under a terabyte does the same one
        // unit higher.
        QTest::newRow("just under a gigabyte") << qint64(999'999'999) << "1000 MB";
        QTest::newRow("a gigabyte") << qint64(1'000'000'000) << "1.00 GB";
        QTest::newRow("rounded to two places") << qint64(120'456'000'000) << "120.46 GB";
        QTest::newRow("just under a terabyte") << qint64(999'999'999'999) << "1000.00 GB";
        QTest::newRow("a terabyte") << qint64(1'000'000'000'000) << "1.00 TB";
        // Megabytes are the smallest unit, so 1,500 bytes is 0.0015 MB and shows as 0.
        QTest::newRow("no kilobyte step") << qint64(1'500) << "0 MB";
    }
    // Decimal units with a point whatever the locale's separator.
    void sizes() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        // A default-constructed QLocale takes the current default, so it has to be made before
        // setDefault changes it. German writes a decimal comma, so a text formatted by the default
        // locale would fail the comparison.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(sizeText(bytes), text);
        QLocale::setDefault(before);
    }

    void colours_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<BarColour>("colour");
        // The total is judged before the free space: 50 GB free would otherwise clear the 10 GB
        // limit, and a share of a zero total has no meaning.
        QTest::newRow("unreadable, whatever is free") << qint64(50'000'000'000) << qint64(0) << BarColour::blue;
        QTest::newRow("negative total is unreadable") << qint64(0) << qint64(-1) << BarColour::blue;
        QTest::newRow("10 GB free of 40 GB") << qint64(10'000'000'000) << qint64(40'000'000'000) << BarColour::green;
        // This is still about 25 % free, which the share alone would make green; the fixed 10 GB
        // limit turns it red.
        QTest::newRow("one byte under 10 GB") << qint64(9'999'999'999) << qint64(40'000'000'000) << BarColour::red;
        // 10 of 200 GB sits on both red limits at once. Neither includes its boundary, so the
        // result is orange.
        QTest::newRow("exactly 5 %") << qint64(10'000'000'000) << qint64(200'000'000'000) << BarColour::orange;
        // 4.9 % free is red although 49 GB is far above the fixed limit: either limit is enough.
        QTest::newRow("under 5 % above 10 GB") << qint64(49'000'000'000) << qint64(1'000'000'000'000) << BarColour::red;
        QTest::newRow("exactly 15 %") << qint64(30'000'000'000) << qint64(200'000'000'000) << BarColour::green;
        QTest::newRow("under 15 %") << qint64(29'999'999'999) << qint64(200'000'000'000) << BarColour::orange;
        QTest::newRow("the sample") << qint64(120'000'000'000) << qint64(500'000'000'000) << BarColour::green;
        QTest::newRow("nothing free") << qint64(0) << qint64(500'000'000'000) << BarColour::red;
    }
    void colours() {
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(BarColour, colour);
        QCOMPARE(barColour(entry(free, total)), colour);
    }

    void themeColours_data() {
        QTest::addColumn<BarColour>("colour");
        QTest::addColumn<Theme::Color>("theme");
        QTest::newRow("blue") << BarColour::blue << Theme::blue;
        QTest::newRow("red") << BarColour::red << Theme::red;
        QTest::newRow("orange") << BarColour::orange << Theme::orange;
        QTest::newRow("green") << BarColour::green << Theme::green;
    }
    // Each bar colour draws as the system's colour of that name, in both appearances.
    void themeColours() {
        QFETCH(BarColour, colour);
        QFETCH(Theme::Color, theme);
        // A theme colour becomes a concrete one only against a palette, so both sides are resolved
        // with the same palette before they are compared.
        for (const bool dark : {false, true})
            QCOMPARE(barThemeColour(colour).resolve(appearancePalette(dark)), theme.resolve(appearancePalette(dark)));
    }

    void texts_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("used");
        // With no total, the 7 GB free is ignored and the used share is 0, so the bar stays empty
        // instead of looking full.
        QTest::newRow("unreadable") << qint64(7'000'000'000) << qint64(0) << "—"
                                    << "Không đọc được dung lượng" << 0.0;
        // Used share: (500 - 120) / 500 = 0.76.
        QTest::newRow("the sample") << qint64(120'000'000'000) << qint64(500'000'000'000) << "120.00 GB"
                                    << "trống / 500.00 GB" << 0.76;
        QTest::newRow("full") << qint64(0) << qint64(2'000'000'000'000) << "0 MB"
                              << "trống / 2.00 TB" << 1.0;
        QTest::newRow("empty") << qint64(64'000'000'000) << qint64(64'000'000'000) << "64.00 GB"
                               << "trống / 64.00 GB" << 0.0;
    }
    // The large figure, the line under it and the bar's filled share.
    void texts() {
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(double, used);
        const DiskEntry e = entry(free, total);
        QCOMPARE(valueText(e), value);
        QCOMPARE(captionText(e), caption);
        // The tolerance is absolute because QCOMPARE's fuzzy test for doubles is relative, which
        // does not suit an expected value of 0.0. The message prints the share actually computed.
        QVERIFY2(qAbs(usedFraction(e) - used) < 1e-9, qPrintable(QString::number(usedFraction(e))));
    }

    void reclaim_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("purgeable");
        QTest::addColumn<QString>("line");  // empty: no line
        // One byte short of the limit gives no line, even though the amount would round to 100 MB
        // as text: the limit applies to bytes, not to the rounded figure.
        QTest::newRow("medium, under 100 MB")
            << Family::medium << qint64(500'000'000'000) << qint64(99'999'999) << QString();
        QTest::newRow("medium, 100 MB") << Family::medium << qint64(500'000'000'000) << qint64(100'000'000)
                                        << "+100 MB macOS có thể giải phóng";
        QTest::newRow("medium, the sample")
            << Family::medium << qint64(500'000'000'000) << qint64(4'000'000'000) << "+4.00 GB macOS có thể giải phóng";
        // The family decides before the amount does: even 400 GB gives no line in the small size.
        QTest::newRow("small, a large amount")
            << Family::small << qint64(500'000'000'000) << qint64(400'000'000'000) << QString();
        QTest::newRow("medium, unreadable volume") << Family::medium << qint64(0) << qint64(0) << QString();
    }
    // The line of space the system could free: medium size only, from 100 MB.
    void reclaim() {
        QFETCH(Family, family);
        QFETCH(qint64, total);
        QFETCH(qint64, purgeable);
        QFETCH(QString, line);
        const auto text = reclaimText(entry(1'000'000'000, total, purgeable), family);
        // Presence is compared first, so a missing line fails here instead of slipping past the
        // check below, which runs only when there is a text.
        QCOMPARE(text.has_value(), !line.isEmpty());
        if (text) QCOMPARE(*text, line);
    }

    void families_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("points");
        QTest::newRow("small") << "small" << true << Family::small << 26;
        QTest::newRow("medium") << "medium" << true << Family::medium << 30;
        // In the rows for unknown names, the family and points are placeholders that are never
        // compared.
        QTest::newRow("large is not offered") << "large" << false << Family::small << 0;
        QTest::newRow("names are exact") << "Small" << false << Family::small << 0;
        QTest::newRow("empty") << "" << false << Family::small << 0;
    }
    // The --family names, and the size of the large figure in each.
    void families() {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(Family, family);
        QFETCH(int, points);
        const auto named = familyNamed(name);
        QCOMPARE(named.has_value(), known);
        // An unknown name is complete at this point; going on would dereference an empty optional.
        if (!named) return;
        QCOMPARE(*named, family);
        QCOMPARE(valuePointSize(*named), points);
    }
};

// Supplies main() for this test program. The .moc include has to follow the class because a
// Q_OBJECT class defined in a .cpp file needs its generated code compiled in the same file.
QTEST_MAIN(WidgetFiguresTest)
#include "tst_widgetfigures.moc"
