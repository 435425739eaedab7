#include "platform/files/Sha256.h"

#include <QFile>
#include <QtTest>

using namespace vantrel;

namespace {

// Whether a library whose file name starts with `name` is mapped into this process.
bool libraryLoaded(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains('/' + name);
}

// The digest of `text` fed `chunk` bytes at a time, as lowercase hexadecimal.
QByteArray digestInChunks(const QByteArray& text, int chunk) {
    std::optional<platform::Sha256> digest = platform::Sha256::start();
    if (!digest) return "no digest";
    for (qsizetype at = 0; at < text.size(); at += chunk)
        if (!digest->add(text.constData() + at, std::size_t(qMin<qsizetype>(chunk, text.size() - at))))
            return "refused";
    const std::optional<QByteArray> bytes = digest->finish();
    return bytes ? bytes->toHex() : QByteArray("not finished");
}

}  // namespace

class Sha256Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The library is not part of the start: it comes with the first digest.
    void loadedOnFirstDigest() {
        QVERIFY(!libraryLoaded("libcrypto.so"));
        QVERIFY(platform::Sha256::start().has_value());
        QVERIFY(libraryLoaded("libcrypto.so"));
    }

    // The FIPS 180-4 examples, fed whole and in pieces that cross the 64-byte blocks.
    void knownDigests_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray empty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
        const QByteArray abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
        const QByteArray twoBlocks = "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
        const QByteArray million = "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";
        const QByteArray longer = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
        QTest::newRow("empty") << QByteArray() << 1 << empty;
        QTest::newRow("abc whole") << QByteArray("abc") << 3 << abc;
        QTest::newRow("abc byte by byte") << QByteArray("abc") << 1 << abc;
        QTest::newRow("448 bits whole") << longer << 56 << twoBlocks;
        QTest::newRow("448 bits in sevens") << longer << 7 << twoBlocks;
        QTest::newRow("a million a in 63s") << QByteArray(1000000, 'a') << 63 << million;
        QTest::newRow("a million a in 65s") << QByteArray(1000000, 'a') << 65 << million;
        QTest::newRow("a million a whole") << QByteArray(1000000, 'a') << 1000000 << million;
    }
    void knownDigests() {
        QFETCH(QByteArray, text);
        QFETCH(int, chunk);
        QFETCH(QByteArray, expected);
        QCOMPARE(digestInChunks(text, chunk), expected);
    }

    // A finished digest is spent; a moved one carries on where it was.
    void spentAndMoved() {
        std::optional<platform::Sha256> first = platform::Sha256::start();
        QVERIFY(first);
        QVERIFY(first->add("ab", 2));
        platform::Sha256 moved = std::move(*first);
        QVERIFY(!first->add("c", 1));
        QVERIFY(!first->finish());
        QVERIFY(moved.add("c", 1));
        QCOMPARE(moved.finish().value_or(QByteArray()).toHex(),
                 QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        QVERIFY(!moved.add("d", 1));
        QVERIFY(!moved.finish());
    }
};

QTEST_GUILESS_MAIN(Sha256Test)
#include "tst_sha256.moc"
