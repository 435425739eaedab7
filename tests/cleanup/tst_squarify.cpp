/*
 * Checks how squarify divides a rectangle among a list of values, returning one tile per value in
 * the order given. Table rows feed two tests: one compares the tiles with rectangles known in
 * advance, down to zero, infinite and not-a-number input; the other draws random values and checks
 * properties that need no known answer, such as coverage and overlap. The helpers above the test
 * class compare rectangles, measure them and print them for failure messages.
 */
#include "cleanup/Squarify.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace vantrel;

namespace {

using Rects = QList<QRectF>;

bool finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

QString show(const Rects& rects) {
    QStringList parts;
    for (const QRectF& r : rects)
        parts << QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(QStringLiteral(", "));
}

// Compares position and size, not the far edges. The bound is inclusive so that a tolerance of 0
// accepts exact equality, and a NaN in either rectangle fails because comparisons with NaN are
// false.
bool near(const QRectF& a, const QRectF& b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance &&
           std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
}

double area(const QRectF& r) { return r.width() * r.height(); }

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Qt Test runs the private slots; a slot ending in _data fills the table for the slot it is named
// after, which then runs once per row.
class SquarifyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Layouts whose every rectangle is known.
    void layout_data() {
        // QFETCH looks a column up by name and checks its type, so both must match the variables
        // fetched in layout().
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<Rects>("expected");
        QTest::addColumn<double>("tolerance");

        QTest::newRow("nothing") << QList<double>{} << QRectF(0, 0, 6, 4) << Rects{} << 0.0;
        // The values add up to 24, the area of the rectangle, so each value is its tile's area. 6
        // and 6 fill a column 12 / 4 = 3 wide. In the 3 by 4 left over, 4 and 3 form a row 7 / 3 =
        // 2.3333 high, where 4 gets 4 / 2.3333 = 1.7143 of the width. The expected numbers have
        // four decimals, hence the tolerance of 1e-4.
        QTest::newRow("the paper's example") << QList<double>{6, 6, 4, 3, 2, 2, 1} << QRectF(0, 0, 6, 4)
                                             << Rects{{0, 0, 3, 2},
                                                      {0, 2, 3, 2},
                                                      {3, 0, 1.7143, 2.3333},
                                                      {4.7143, 0, 1.2857, 2.3333},
                                                      {3, 2.3333, 1.2, 1.6667},
                                                      {4.2, 2.3333, 1.2, 1.6667},
                                                      {5.4, 2.3333, 0.6, 1.6667}}
                                             << 1e-4;
        // Only the positions shift, by 10 and 20; the sizes stay as above.
        QTest::newRow("the paper's example, moved") << QList<double>{6, 6, 4, 3, 2, 2, 1} << QRectF(10, 20, 6, 4)
                                                    << Rects{{10, 20, 3, 2},
                                                             {10, 22, 3, 2},
                                                             {13, 20, 1.7143, 2.3333},
                                                             {14.7143, 20, 1.2857, 2.3333},
                                                             {13, 22.3333, 1.2, 1.6667},
                                                             {14.2, 22.3333, 1.2, 1.6667},
                                                             {15.4, 22.3333, 0.6, 1.6667}}
                                                    << 1e-4;
        QTest::newRow("one value fills the rectangle")
            << QList<double>{3} << QRectF(10, 20, 30, 40) << Rects{{10, 20, 30, 40}} << 1e-12;
        // Each value is due an area of 10000. Alone, the first is a 100 by 100 square; sharing a
        // column would make both 200 by 50, so the second starts its own.
        QTest::newRow("two equal values, wide")
            << QList<double>{1, 1} << QRectF(0, 0, 200, 100) << Rects{{0, 0, 100, 100}, {100, 0, 100, 100}} << 1e-9;
        QTest::newRow("two equal values, tall")
            << QList<double>{1, 1} << QRectF(0, 0, 100, 200) << Rects{{0, 0, 100, 100}, {0, 100, 100, 100}} << 1e-9;
        // A tie joins the row; a square's row is a column on the left, filled top down.
        QTest::newRow("a square gives a column")
            << QList<double>{1, 1} << QRectF(0, 0, 4, 4) << Rects{{0, 0, 4, 2}, {0, 2, 4, 2}} << 1e-9;
        // The areas due are 10 and 90. The small tile is 1 by 10 alone and 10 by 1 when joined by
        // the other, a ratio of 10 either way, so the tie puts both in one column.
        QTest::newRow("order is kept: the small value first")
            << QList<double>{1, 9} << QRectF(0, 0, 10, 10) << Rects{{0, 0, 10, 1}, {0, 1, 10, 9}} << 1e-9;

        // Values of no weight, or no room.
        QTest::newRow("all zero") << QList<double>{0, 0} << QRectF(5, 5, 10, 10) << Rects{{}, {}} << 0.0;
        // With no room the tiles are null rectangles at 0, 0, not empty ones at the corner 5, 5.
        // There is still one per value, and the tolerance of 0 demands exact zeros.
        QTest::newRow("no width") << QList<double>{1, 2} << QRectF(5, 5, 0, 10) << Rects{{}, {}} << 0.0;
        QTest::newRow("no height") << QList<double>{1} << QRectF(5, 5, 10, 0) << Rects{{}} << 0.0;
        QTest::newRow("negative width") << QList<double>{1} << QRectF(5, 5, -10, 10) << Rects{{}} << 0.0;
        QTest::newRow("width not a number") << QList<double>{1} << QRectF(0, 0, kNaN, 10) << Rects{{}} << 0.0;

        // A zero opening a row takes no room where the remaining area starts; the rows
        // around it are laid out as without it.
        QTest::newRow("a zero among others")
            << QList<double>{3, 0, 1} << QRectF(0, 0, 4, 1) << Rects{{0, 0, 3, 1}, {3, 0, 0, 0}, {3, 0, 1, 1}} << 1e-9;
        QTest::newRow("a zero first") << QList<double>{0, 1, 1} << QRectF(0, 0, 200, 100)
                                      << Rects{{0, 0, 0, 0}, {0, 0, 100, 100}, {100, 0, 100, 100}} << 1e-9;
        // Once the other tiles have used up the area, the zero gets a null rectangle at 0, 0
        // rather than an empty one at the right edge.
        QTest::newRow("a zero last") << QList<double>{1, 1, 0} << QRectF(0, 0, 200, 100)
                                     << Rects{{0, 0, 100, 100}, {100, 0, 100, 100}, {}} << 1e-9;
        // In a tiny rectangle a zero ties with its row and joins it: no length, at its place.
        QTest::newRow("a zero joining a row") << QList<double>{1, 0} << QRectF(0, 0, 1e-5, 1e-5)
                                              << Rects{{0, 0, 1e-5, 1e-5}, {0, 1e-5, 1e-5, 0}} << 1e-12;
        // Against 1e300 a value of 1e-300 has no area in floating point.
        QTest::newRow("1e-300 between two 1e300") << QList<double>{1e300, 1e-300, 1e300} << QRectF(0, 0, 6, 4)
                                                  << Rects{{0, 0, 3, 4}, {3, 0, 0, 0}, {3, 0, 3, 4}} << 1e-9;
        // Squaring 1e-300 underflows to zero, and squaring 1e300 in the next row overflows to
        // infinity, so the shares must not depend on squares of the raw values.
        QTest::newRow("only 1e-300") << QList<double>{1e-300, 1e-300} << QRectF(0, 0, 200, 100)
                                     << Rects{{0, 0, 100, 100}, {100, 0, 100, 100}} << 1e-9;
        QTest::newRow("only 1e300") << QList<double>{1e300, 1e300} << QRectF(0, 0, 200, 100)
                                    << Rects{{0, 0, 100, 100}, {100, 0, 100, 100}} << 1e-9;
        // Sums past the largest double, and the smallest ones there are.
        QTest::newRow("a sum that overflows") << QList<double>{1.7e308, 1.7e308} << QRectF(0, 0, 200, 100)
                                              << Rects{{0, 0, 100, 100}, {100, 0, 100, 100}} << 1e-9;
        // 5e-324 is the smallest positive double; even halving it rounds to zero.
        QTest::newRow("subnormal values") << QList<double>{5e-324, 5e-324} << QRectF(0, 0, 200, 100)
                                          << Rects{{0, 0, 100, 100}, {100, 0, 100, 100}} << 1e-9;
        // Weights that are not sizes: below zero or not a number weigh nothing, infinite
        // ones share the area.
        QTest::newRow("a negative value") << QList<double>{1, -5, 1} << QRectF(0, 0, 200, 100)
                                          << Rects{{0, 0, 100, 100}, {100, 0, 0, 0}, {100, 0, 100, 100}} << 1e-9;
        QTest::newRow("a value that is not a number")
            << QList<double>{kNaN, 1} << QRectF(0, 0, 200, 100) << Rects{{0, 0, 0, 0}, {0, 0, 200, 100}} << 1e-9;
        // Beside an infinite value a finite one has no share, so 5 gets a null rectangle.
        QTest::newRow("an infinite value")
            << QList<double>{kInf, 5} << QRectF(0, 0, 200, 100) << Rects{{0, 0, 200, 100}, {}} << 1e-9;
    }
    void layout() {
        QFETCH(QList<double>, values);
        QFETCH(QRectF, rect);
        QFETCH(Rects, expected);
        QFETCH(double, tolerance);
        const Rects got = squarify(values, rect);
        // Must come before the loop, which indexes expected by the positions in got.
        QVERIFY2(got.size() == expected.size(), qPrintable(show(got)));
        for (qsizetype i = 0; i < got.size(); ++i) {
            QVERIFY2(finite(got[i]), qPrintable(QStringLiteral("%1: %2").arg(i).arg(show(got))));
            QVERIFY2(near(got[i], expected[i], tolerance), qPrintable(QStringLiteral("%1: %2").arg(i).arg(show(got))));
        }
    }

    // For any positive values, of sizes near each other or far apart, the tiles cover the
    // rectangle exactly: each inside it, none overlapping another, their areas adding up
    // to its area, each in proportion to its value.
    void coversTheRectangle_data() {
        QTest::addColumn<double>("spread");  // values lie between 1 and 10^spread
        QTest::addColumn<int>("count");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("edge");  // how far a tile may stick out, from rounding
        QTest::newRow("similar values") << 1.0 << 41 << QRectF(0, 0, 800, 420) << 1e-6;
        QTest::newRow("sizes of a home folder") << 7.0 << 41 << QRectF(0, 0, 800, 420) << 1e-6;
        QTest::newRow("tall rectangle") << 4.0 << 12 << QRectF(3, 7, 90, 700) << 1e-6;
        QTest::newRow("two values") << 3.0 << 2 << QRectF(0, 0, 1, 1) << 1e-12;
        // Values many decades apart: what rounding leaves of the remaining area must not
        // push the last tiles past the edge.
        QTest::newRow("far apart") << 40.0 << 41 << QRectF(0, 0, 800, 420) << 1e-6;
    }
    void coversTheRectangle() {
        QFETCH(double, spread);
        QFETCH(int, count);
        QFETCH(QRectF, rect);
        QFETCH(double, edge);
        // A fixed seed gives the same values on every run, so a failing round can be repeated.
        QRandomGenerator random(20261216);
        for (int round = 0; round < 200; ++round) {
            QList<double> values;
            double total = 0;
            for (int i = 0; i < count; ++i) {
                // The exponent is drawn evenly, which spreads the values over the decades instead
                // of crowding them near the top: with a spread of 7, a draw of 0.5 gives 10^3.5,
                // about 3162. No value is below 1, so total is never zero.
                values << std::pow(10.0, random.generateDouble() * spread);
                total += values.last();
            }
            // Odd rounds go largest first, even rounds keep the random order. The sort has to
            // precede squarify, since tiles are matched to values by index below.
            if (round % 2) std::sort(values.begin(), values.end(), std::greater<>());
            const Rects got = squarify(values, rect);
            QCOMPARE(got.size(), values.size());
            // eps is an area while edge is a length: for 800 by 420, eps is 336000 * 1e-9 =
            // 0.000336.
            const double whole = area(rect), eps = 1e-9 * whole;
            double sum = 0;
            for (qsizetype i = 0; i < got.size(); ++i) {
                const QRectF& r = got[i];
                QVERIFY2(finite(r), qPrintable(show(got)));
                QVERIFY(r.width() >= 0 && r.height() >= 0);
                QVERIFY(r.left() >= rect.left() - edge && r.top() >= rect.top() - edge);
                // 17 digits tell any two doubles apart; with the default of 6, an overshoot of
                // 0.000002 past 800 would print as 800.
                QVERIFY2(r.right() <= rect.right() + edge && r.bottom() <= rect.bottom() + edge,
                         qPrintable(QStringLiteral("tile %1 of round %2 ends at %3, %4")
                                        .arg(i)
                                        .arg(round)
                                        .arg(r.right(), 0, 'g', 17)
                                        .arg(r.bottom(), 0, 'g', 17)));
                // The bound is absolute, so when values lie many decades apart the smallest may
                // have tiles of no area at all.
                QVERIFY(std::abs(area(r) - values[i] / total * whole) <= eps);
                // Tiles that only share an edge intersect in an area of zero. Running j below i
                // checks each pair once.
                for (qsizetype j = 0; j < i; ++j) QVERIFY(area(r.intersected(got[j])) <= eps);
                sum += area(r);
            }
            // With the tiles inside the rectangle and not overlapping, a sum equal to the whole
            // leaves no room for a gap.
            QVERIFY2(std::abs(sum - whole) <= eps, qPrintable(QStringLiteral("%1 against %2").arg(sum).arg(whole)));
        }
    }
};

// No application object is created; the tests use only value types and need no event loop or
// window.
QTEST_APPLESS_MAIN(SquarifyTest)
#include "tst_squarify.moc"
