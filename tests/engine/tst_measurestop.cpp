/*
 * Measures a temporary folder holding one 64 KiB file through measureDisk, once for each pairing
 * of real or fake du with a stop requested beforehand or not.
 */
#include "storage/MeasureDisk.h"
#include "fixtures/FakeDu.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

// measureDisk with a stop token: a stopped measurement is incomplete and has no size,
// with the real du and with a fake one.
class MeasureStopTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stopReachesTheRunner_data() {
        QTest::addColumn<bool>("fake");
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("real du") << false << false;
        QTest::newRow("real du, stopped") << false << true;
        QTest::newRow("fake du") << true << false;
        QTest::newRow("fake du, stopped") << true << true;
    }
    void stopReachesTheRunner() {
        QFETCH(bool, fake);
        QFETCH(bool, stopFirst);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath("a.bin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray(64 * 1024, 'x')) == 64 * 1024);
        file.close();

        // The optional stays empty in the real du rows; in the others it keeps the fake in scope
        // until its calls are counted.
        std::optional<FakeDu> du;
        if (fake) du.emplace().set(dir.path(), 1234);
        std::stop_source stop;
        if (stopFirst) stop.request_stop();

        const DiskMeasurement m = measureDisk(dir.path(), stop.get_token());
        if (stopFirst) {
            QCOMPARE(m.kb, qint64(0));
            QVERIFY(!m.complete);
        } else {
            QVERIFY(m.complete);
            // The fake's 1234 differs from the file's 64 KB, so a match shows whose answer was
            // used. Real du may count the folder's blocks too, hence only a lower bound.
            if (fake)
                QCOMPARE(m.kb, qint64(1234));
            else
                QVERIFY2(m.kb >= 64, qPrintable(QString::number(m.kb)));
        }
        if (du) QCOMPARE(du->calls(dir.path()), stopFirst ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(MeasureStopTest)
#include "tst_measurestop.moc"
