/*
 * Checks the theme's colours as data: what each gives under a dark and a light palette, where some
 * stand in the shared palette, and which one a level maps to. The resolve test runs once per table
 * row, while the other two compare unresolved colours, so they hold for either appearance.
 */
#include "fixtures/Appearance.h"
#include "kit/LevelColor.h"
#include "kit/Theme.h"

#include <QtTest>

using namespace vantrel;

// Lets the colour travel in a QVariant, as test table columns do; the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(Theme::Color)

namespace {
QColor rgb(double r, double g, double b, double a = 1) {
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}
}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resolves_data() {
        QTest::addColumn<Theme::Color>("color");
        QTest::addColumn<QColor>("dark");
        QTest::addColumn<QColor>("light");
        QTest::newRow("bg") << Theme::bg << rgb(0.055, 0.075, 0.11) << rgb(0.955, 0.96, 0.97);
        QTest::newRow("card") << Theme::card << rgb(0.09, 0.115, 0.165) << rgb(1, 1, 1);
        // The ink flips from white to black while the alpha stays 0.07. QColor equality compares
        // stored channels exactly, with no tolerance.
        QTest::newRow("line is ink at 7 %") << Theme::line << rgb(1, 1, 1, 0.07) << rgb(0, 0, 0, 0.07);
        QTest::newRow("blue is fixed") << Theme::blue << rgb(0.18, 0.42, 0.88) << rgb(0.18, 0.42, 0.88);
        QTest::newRow("yellow") << Theme::yellow << rgb(0.98, 0.78, 0.25) << rgb(0.6, 0.38, 0);
        QTest::newRow("red") << Theme::red << rgb(0.95, 0.38, 0.38) << rgb(0.85, 0.22, 0.22);
        QTest::newRow("gray") << Theme::gray << rgb(0.65, 0.65, 0.65) << rgb(0.38, 0.38, 0.38);
    }
    // The appearance is read from the palette the colour is drawn with.
    void resolves() {
        QFETCH(Theme::Color, color);
        QFETCH(QColor, dark);
        QFETCH(QColor, light);
        QCOMPARE(color.resolve(appearancePalette(true)), dark);
        QCOMPARE(color.resolve(appearancePalette(false)), light);
    }

    void paletteOfEight() {
        const auto& p = Theme::palette();
        // A failed QCOMPARE returns from the test, so a shorter list never reaches p[7].
        QCOMPARE(p.size(), 8);
        QCOMPARE(p[0], Theme::blue);
        QCOMPARE(p[4], Theme::yellow);
        QCOMPARE(p[5], Theme::orange);
        QCOMPARE(p[6], Theme::teal);
        QCOMPARE(p[7], Theme::red);
    }

    void levelColors() {
        QCOMPARE(levelColor(Level::safe), Theme::green);
        QCOMPARE(levelColor(Level::caution), Theme::yellow);
        QCOMPARE(levelColor(Level::never), Theme::red);
    }
};

QTEST_MAIN(ThemeTest)
#include "tst_theme.moc"
