/*
 * Checks a rename that must not replace anything, by running it on real entries in temporary
 * folders. Each table row names a source, a destination and an expected errno. The test builds
 * both entries, records their facts, renames, then compares the facts again, so a refused rename
 * has to leave both ends as they were.
 */
#include "platform/files/FileFacts.h"
#include "platform/files/Rename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

using namespace vantrel;

namespace {

bool writeText(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// A file that can't be opened reads as empty, so comparisons here expect non-empty text.
QByteArray readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class RenameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Whatever lies at the destination, a dangling link included, stays, and so does the
    // source; a link as the source is moved itself.
    void noReplace_data() {
        QTest::addColumn<QString>("source");       // "file", "folder", "link", "missing"
        QTest::addColumn<QString>("destination");  // "none", "file", "folder", "dangling", "other device"
        QTest::addColumn<int>("code");             // 0: moved
        QTest::newRow("file to a free name") << "file"
                                             << "none" << 0;
        QTest::newRow("folder to a free name") << "folder"
                                               << "none" << 0;
        QTest::newRow("link to a free name") << "link"
                                             << "none" << 0;
        QTest::newRow("file onto a file") << "file"
                                          << "file" << EEXIST;
        // A plain POSIX rename may replace an empty folder with another folder, so this row needs
        // the stricter behaviour.
        QTest::newRow("folder onto an empty folder") << "folder"
                                                     << "folder" << EEXIST;
        // An existence check that follows links would take this name for free.
        QTest::newRow("file onto a dangling link") << "file"
                                                   << "dangling" << EEXIST;
        QTest::newRow("missing source") << "missing"
                                        << "none" << ENOENT;
        QTest::newRow("onto another file system") << "file"
                                                  << "other device" << EXDEV;
    }
    void noReplace() {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        QFETCH(int, code);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.path() + QStringLiteral("/target");
        QVERIFY(writeText(target, "target"));
        QString from = dir.path() + QStringLiteral("/from");
        if (source == QLatin1String("file")) QVERIFY(writeText(from, "from"));
        if (source == QLatin1String("folder")) QVERIFY(QDir().mkpath(from + QStringLiteral("/inner")));
        if (source == QLatin1String("link")) QVERIFY(QFile::link(target, from));

        // Made for every row, but its validity is checked only where it is used, so the other rows
        // don't depend on /dev/shm.
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/vantrel-rename-XXXXXX"));
        QString to = dir.path() + QStringLiteral("/to");
        if (destination == QLatin1String("file")) QVERIFY(writeText(to, "kept"));
        if (destination == QLatin1String("folder")) QVERIFY(QDir().mkdir(to));
        if (destination == QLatin1String("dangling")) QVERIFY(QFile::link(dir.path() + QStringLiteral("/gone"), to));
        if (destination == QLatin1String("other device")) {
            QVERIFY2(elsewhere.isValid(), "no temporary folder in /dev/shm");
            // Without two distinct devices the rename could succeed and EXDEV would never come up.
            QVERIFY2(!platform::sameDevice(elsewhere.path(), dir.path()),
                     "/dev/shm is on the temporary folder's device");
            to = elsewhere.path() + QStringLiteral("/to");
        }
        // Both facts must be taken before the rename; the missing source and the free destination
        // give empty ones.
        const auto before = platform::factsOf(from);
        const auto atDestination = platform::factsOf(to);

        const auto error = platform::renameNoReplace(from, to);
        if (code == 0) {
            QVERIFY2(!error, error ? qPrintable(error->description) : "");
            QVERIFY(!platform::factsOf(from));
            QVERIFY(before);
            // A rename within one file system keeps the inode, while a copy followed by a delete
            // would give a new one.
            QCOMPARE(platform::factsOf(to)->inode, before->inode);  // the entry itself, never its target
            QCOMPARE(readText(target), QByteArray("target"));
            return;
        }
        QVERIFY(error);
        QCOMPARE(error->posixCode, code);
        // The error names the source even when the destination is the obstacle.
        QCOMPARE(error->path, from);
        QCOMPARE(platform::factsOf(from).has_value(), before.has_value());
        QCOMPARE(platform::factsOf(to).has_value(), atDestination.has_value());
        // The same inode rules out a replaced entry; the text check below also catches a file
        // overwritten in place.
        if (atDestination) QCOMPARE(platform::factsOf(to)->inode, atDestination->inode);
        if (destination == QLatin1String("file")) QCOMPARE(readText(to), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(RenameTest)
#include "tst_rename.moc"
