/*
 * Checks how sizes become text: fmt() takes a count of 1024-byte units, bytes() a plain byte
 * count, and both change unit at powers of 1000. Each test runs once per row of its _data table.
 */
#include "core/Format.h"

#include <QtTest>

using namespace vantrel;

class FormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fmt_data() {
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 KB";
        // 976 × 1024 is 999,424 bytes, under a million, so 999 KB; one more makes 1,000,448 and 1
        // MB.
        QTest::newRow("976 KB still KB") << qint64(976) << "999 KB";
        QTest::newRow("977 KB is 1 MB") << qint64(977) << "1 MB";
        QTest::newRow("just below a GB") << qint64(976562) << "1000 MB";
        QTest::newRow("just a GB") << qint64(976563) << "1.00 GB";
        // The product is 2.048 × 10^12 bytes, yet it stays in GB; bytes() goes on to TB.
        QTest::newRow("no TB step") << qint64(2'000'000'000) << "2048.00 GB";
    }
    void fmt() {
        QFETCH(qint64, kb);
        QFETCH(QString, text);
        QCOMPARE(::fmt(kb), text);
    }

    void bytes_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 KB";
        QTest::newRow("499") << qint64(499) << "0 KB";
        QTest::newRow("999,499") << qint64(999'499) << "999 KB";
        // The unit is chosen before rounding: 999,999 is under a million, so it stays in KB and
        // rounds up to 1000.
        QTest::newRow("999,999") << qint64(999'999) << "1000 KB";
        QTest::newRow("1,000,000") << qint64(1'000'000) << "1 MB";
        QTest::newRow("999,999,999") << qint64(999'999'999) << "1000 MB";
        QTest::newRow("1 GB") << qint64(1'000'000'000) << "1.00 GB";
        QTest::newRow("1.23 GB") << qint64(1'234'567'890) << "1.23 GB";
        QTest::newRow("1000.00 GB") << qint64(999'999'999'999) << "1000.00 GB";
        QTest::newRow("1 TB") << qint64(1'000'000'000'000) << "1.00 TB";
        QTest::newRow("2.5 TB") << qint64(2'500'000'000'000) << "2.50 TB";
        QTest::newRow("negative") << qint64(-5'000) << "-5 KB";
        // Ties go to the even number: 1.5 and 2.5 both give 2.
        QTest::newRow("half to even up") << qint64(1'500) << "2 KB";
        QTest::newRow("half to even down") << qint64(2'500) << "2 KB";
    }
    void bytes() {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QCOMPARE(::bytes(count), text);
    }
};

QTEST_GUILESS_MAIN(FormatTest)
#include "tst_format.moc"
