/*
 * Checks the conversion of a file name's raw bytes to text. Each data row gives the bytes and
 * whether they survive, and both functions under test must agree with it. Where a text comes back,
 * it is encoded again and must give the same bytes.
 */
#include "platform/files/NativeName.h"

#include <QFile>
#include <QtTest>

using namespace vantrel;

class NativeNameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Names that are text exactly keep their text; any byte sequence that UTF-8 does not
    // allow has a text form that names something else, and has no exact text.
    void roundTrip_data() {
        QTest::addColumn<QByteArray>("native");
        QTest::addColumn<bool>("exact");
        QTest::newRow("ASCII path") << QByteArray("/home/u/a b.txt") << true;
        QTest::newRow("Vietnamese") << QByteArray("T\xc3\xa0i li\xe1\xbb\x87u") << true;
        // U+FFFD is also what decoders put in place of bad bytes, so finding it in the text does
        // not prove a loss.
        QTest::newRow("U+FFFD itself, a valid name") << QByteArray("x\xef\xbf\xbd.bin") << true;
        QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x93\x81") << true;
        QTest::newRow("line feed") << QByteArray("a\nb") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("byte 0xFF") << QByteArray("x\xff.bin") << false;
        QTest::newRow("Latin-1 e acute") << QByteArray("caf\xe9") << false;
        QTest::newRow("sequence cut short") << QByteArray("a\xc3") << false;
        // C0 AF would spell 0x2F, the slash, in two bytes where one is enough.
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        // These bytes would give 0x110000, one past the last code point.
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("in a folder of the path") << QByteArray("/home/u/\xfe/ok.txt") << false;
    }
    void roundTrip() {
        QFETCH(QByteArray, native);
        QFETCH(bool, exact);
        QCOMPARE(platform::roundTrips(native), exact);
        const auto text = platform::exactText(native);
        QCOMPARE(text.has_value(), exact);
        if (text) QCOMPARE(QFile::encodeName(*text), native);
    }
};

QTEST_GUILESS_MAIN(NativeNameTest)
#include "tst_nativename.moc"
