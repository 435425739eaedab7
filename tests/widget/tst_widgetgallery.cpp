#include "BarPalette.h"
#include "DiskFigures.h"
#include "DiskWidgetView.h"
#include "core/Tr.h"
#include "fixtures/Appearance.h"
#include "fixtures/Gallery.h"
#include "kit/Theme.h"

#include <QTranslator>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::widget;

Q_DECLARE_METATYPE(vantrel::widget::Family)

namespace {
// The longest run of pixels of one colour on any row: the bar's fill, as drawn.
int longestRun(const QImage& image, const QColor& colour) {
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = near(image.pixelColor(x, y), colour, 6) ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}
}  // namespace

// Draws the widget in both sizes, appearances and languages into PNG files a person can
// look at, and checks what the pictures show of the bar.
class WidgetGalleryTest : public QObject {
    Q_OBJECT
    QTranslator english;

private Q_SLOTS:
    // The widget carries its own compiled copy of the English texts.
    void initTestCase() {
        QVERIFY(english.load(QStringLiteral(":/widget-i18n/vantrel_en.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/widget-i18n/vantrel_vi.qm")));
    }

    void sample_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("inEnglish");
        for (const auto& [family, familyName] :
             {std::pair(Family::small, "small"), std::pair(Family::medium, "medium")})
            for (const bool dark : {false, true})
                for (const bool inEnglish : {false, true})
                    QTest::addRow("%s-%s-%s", familyName, dark ? "dark" : "light", inEnglish ? "en" : "vi")
                        << family << dark << inEnglish;
    }
    // The sample entry: a green bar filled to 76 % of its width, in either size.
    void sample() {
        QFETCH(Family, family);
        QFETCH(bool, dark);
        QFETCH(bool, inEnglish);
        if (inEnglish) QVERIFY(QCoreApplication::installTranslator(&english));
        DiskWidgetView view(family);
        view.resize(familySize(family));
        view.setPalette(appearancePalette(dark));
        view.setEntry(sampleDiskEntry());
        if (inEnglish) {
            QCOMPARE(captionText(view.entry()), QStringLiteral("free / 500.00 GB"));
            QCOMPARE(*reclaimText(view.entry(), Family::medium), QStringLiteral("+4.00 GB the system can free up"));
        }
        QCOMPARE(view.valuePixelSize(), valuePointSize(family));
        const QImage image =
            saveToGallery(&view, QStringLiteral("widget-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
        if (inEnglish) QCoreApplication::removeTranslator(&english);
        QVERIFY(!image.isNull());
        const int barWidth = familySize(family).width() - 32;
        const int fill = longestRun(image, Theme::green.resolve(appearancePalette(dark)));
        QVERIFY2(qAbs(fill - qRound(barWidth * 0.76)) <= 2, qPrintable(QString::number(fill)));
    }

    void states_data() {
        QTest::addColumn<Family>("family");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("purgeable");
        QTest::addColumn<QString>("name");
        QTest::newRow("unreadable") << Family::medium << qint64(0) << qint64(0) << qint64(0) << "unreadable";
        QTest::newRow("critical") << Family::small << qint64(8'000'000'000) << qint64(500'000'000'000) << qint64(0)
                                  << "critical";
        QTest::newRow("caution") << Family::medium << qint64(60'000'000'000) << qint64(500'000'000'000) << qint64(0)
                                 << "caution";
        QTest::newRow("terabytes") << Family::small << qint64(7'654'321'000'000) << qint64(12'000'000'000'000)
                                   << qint64(0) << "terabytes";
    }
    // Each bar colour fills its share and nothing more; an unreadable volume draws no fill.
    void states() {
        QFETCH(Family, family);
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(qint64, purgeable);
        QFETCH(QString, name);
        DiskWidgetView view(family);
        view.resize(familySize(family));
        view.setPalette(appearancePalette(false));
        const DiskEntry e{QDateTime::currentDateTime(), free, total, purgeable, QStringLiteral("Data")};
        view.setEntry(e);
        const QImage image = saveToGallery(&view, QStringLiteral("widget-%1.png").arg(name));
        QVERIFY(!image.isNull());
        const int barWidth = familySize(family).width() - 32;
        const QColor colour = barThemeColour(barColour(e)).resolve(appearancePalette(false));
        const int fill = longestRun(image, colour);
        QVERIFY2(qAbs(fill - qRound(barWidth * usedFraction(e))) <= 2, qPrintable(QString::number(fill)));
        // The large figure fits the width, shrunk when it must be.
        QVERIFY(view.valuePixelSize() <= valuePointSize(family));
        QVERIFY(view.valuePixelSize() >= qFloor(valuePointSize(family) * 0.6));
    }
};

QTEST_MAIN(WidgetGalleryTest)
#include "tst_widgetgallery.moc"
