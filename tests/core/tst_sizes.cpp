/*
 * Checks the two rules for sizes held as signed 64-bit numbers: addSizes stops at the largest or
 * smallest value instead of wrapping round, and jsonSize yields a size or nothing. Both tests are
 * tables, with most of the rows at the edges of the range.
 */
#include "core/Sizes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <limits>

using namespace vantrel;

class SizesTest : public QObject {
    Q_OBJECT
    static constexpr qint64 most = std::numeric_limits<qint64>::max();
    static constexpr qint64 least = std::numeric_limits<qint64>::min();

private Q_SLOTS:
    void addSizes_data() {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("sum");
        QTest::newRow("small") << qint64(2) << qint64(3) << qint64(5);
        QTest::newRow("up to the largest") << most - 1 << qint64(1) << most;
        // The sum is 2^63, one more than the largest value, so it stops at 2^63 - 1.
        QTest::newRow("two 2^62") << (qint64{1} << 62) << (qint64{1} << 62) << most;
        QTest::newRow("largest and one") << most << qint64(1) << most;
        QTest::newRow("largest twice") << most << most << most;
        QTest::newRow("a negative part") << qint64(5) << qint64(-7) << qint64(-2);
        QTest::newRow("below the smallest") << least << qint64(-1) << least;
        // Opposite signs cannot overflow: 2^63 - 1 - 2^63 is exactly -1, and neither limit
        // applies.
        QTest::newRow("largest and smallest") << most << least << qint64(-1);
    }
    void addSizes() {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, sum);
        QCOMPARE(vantrel::addSizes(a, b), sum);
        // Both orders, so that a limit checked on one argument only would show.
        QCOMPARE(vantrel::addSizes(b, a), sum);
    }

    // A stored size is a whole number from 0 to the largest 64-bit integer.
    void jsonSize_data() {
        QTest::addColumn<QByteArray>("json");  // the value of "v"
        QTest::addColumn<qint64>("size");      // -1: refused
        QTest::newRow("zero") << QByteArray("0") << qint64(0);
        QTest::newRow("whole") << QByteArray("48828") << qint64(48828);
        QTest::newRow("2^62") << QByteArray("4611686018427387904") << (qint64{1} << 62);
        // A double cannot hold this number and would round it to 2^63, so it passes only if the
        // integer is read exactly.
        QTest::newRow("largest") << QByteArray("9223372036854775807") << most;
        // This is 2^63, which is also what the largest value becomes as a double, so a range check
        // made in doubles could let it through.
        QTest::newRow("just beyond 64 bits") << QByteArray("9223372036854775808") << qint64(-1);
        QTest::newRow("far beyond") << QByteArray("1e30") << qint64(-1);
        QTest::newRow("negative") << QByteArray("-1") << qint64(-1);
        QTest::newRow("fraction") << QByteArray("1.5") << qint64(-1);
        QTest::newRow("text") << QByteArray("\"1\"") << qint64(-1);
        QTest::newRow("null") << QByteArray("null") << qint64(-1);
    }
    void jsonSize() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, size);
        // The value goes through the JSON parser, which decides whether it arrives as an integer,
        // a double or another type.
        const QJsonObject o = QJsonDocument::fromJson("{\"v\":" + json + "}").object();
        const auto got = vantrel::jsonSize(o.value(QLatin1String("v")));
        QCOMPARE(got.has_value(), size >= 0);
        if (got) QCOMPARE(*got, size);
    }
};

QTEST_GUILESS_MAIN(SizesTest)
#include "tst_sizes.moc"
