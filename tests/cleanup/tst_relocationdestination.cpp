/*
 * Checks two plain functions through data tables: one turns a folder's size in KB into the bytes
 * its destination must have free, the other decides by type name whether a file system may receive
 * it.
 */
#include "cleanup/RelocationDestination.h"

#include <QtTest>
#include <limits>

using namespace vantrel;

// The drive that receives a relocated folder: its kind of file system and its room.
class RelocationDestinationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The result is the size in bytes plus a tenth, rounded down: 1 KB is 1024 bytes, and 1126.4
    // becomes 1126. In the last row the bytes alone would fit, but the added tenth would overflow,
    // so the result stops at the largest qint64.
    void roomNeeded_data() {
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("a million KB") << qint64(1'000'000) << qint64(1'126'400'000);
        QTest::newRow("one KB") << qint64(1) << qint64(1126);
        QTest::newRow("nothing") << qint64(0) << qint64(0);
        QTest::newRow("too large to hold")
            << std::numeric_limits<qint64>::max() / 1024 << std::numeric_limits<qint64>::max();
    }
    void roomNeeded() {
        QFETCH(qint64, kb);
        QFETCH(qint64, bytes);
        // Qualified because the slot of the same name hides the function inside this class.
        QCOMPARE(vantrel::roomNeeded(kb), bytes);
    }

    void acceptedFileSystem_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("accepted");
        for (const char* t : {"ext2", "ext3", "ext4", "xfs", "btrfs", "f2fs", "apfs", "hfs"})
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        // Names must match exactly: "EXT4" is refused though "ext4" is accepted, and "hfsplus"
        // though "hfs" is. The empty type is refused too, and its row is tagged "empty" to stay
        // readable.
        for (const char* t : {"vfat", "msdos", "exfat", "ntfs", "ntfs3", "fuseblk", "fuse.sshfs", "nfs", "nfs4", "cifs",
                              "smb3", "tmpfs", "overlay", "squashfs", "iso9660", "hfsplus", "EXT4", ""})
            QTest::newRow(*t ? t : "empty") << QString::fromLatin1(t) << false;
    }
    void acceptedFileSystem() {
        QFETCH(QString, type);
        QFETCH(bool, accepted);
        QCOMPARE(vantrel::acceptedFileSystem(type), accepted);
    }
};

QTEST_GUILESS_MAIN(RelocationDestinationTest)
#include "tst_relocationdestination.moc"
