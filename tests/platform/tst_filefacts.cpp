/*
 * Checks what the platform layer reports about single entries: kind, size, owner, times, device,
 * immutable flag and real path. One temporary folder is filled once, before the first test, with a
 * file, a folder, a pipe and links to a file, a folder, nothing and another file system; most
 * tests read from it. Some also change it, setting the file's mode and times or adding entries, so
 * new tests should not count on its first state. The immutable test builds its own folder for each
 * row, because flagged entries must be unlocked before they can be removed.
 */
#include "fixtures/FileFlags.h"
#include "platform/files/FileFacts.h"

#include <sys/stat.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

using platform::FileKind;

namespace {

// Creates or truncates the file and fills it with the given number of bytes. It is flushed and
// closed when f goes out of scope, so the full size is in place once the caller continues.
bool writeBytes(const QString& path, qint64 bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(bytes, 'x')) == bytes;
}

}  // namespace

class FileFactsTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // For names relative to the shared folder; an absolute path would be appended beneath it.
    QString at(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(writeBytes(at(QStringLiteral("file")), 5000));
        QVERIFY(QDir().mkdir(at(QStringLiteral("folder"))));
        // The first argument is the target and the second the new link. Targets are given as
        // absolute paths, and the size check in figures relies on that.
        QVERIFY(QFile::link(at(QStringLiteral("file")), at(QStringLiteral("link-to-file"))));
        QVERIFY(QFile::link(at(QStringLiteral("folder")), at(QStringLiteral("link-to-folder"))));
        // Creating a symbolic link does not check its target, so this succeeds with nothing there.
        QVERIFY(QFile::link(at(QStringLiteral("missing")), at(QStringLiteral("dangling"))));
        // /proc is a file system of its own, which gives the device test a link that crosses over.
        QVERIFY(QFile::link(QStringLiteral("/proc/self"), at(QStringLiteral("link-to-proc"))));
        QCOMPARE(::mkfifo(QFile::encodeName(at(QStringLiteral("fifo"))).constData(), 0600), 0);
    }

    // The entry itself against what it leads to: only the resolved form follows a link.
    void kindWithAndWithoutFollowing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("entryKind");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("resolvedKind");
        // Kinds travel through the table as int, and the checks cast the same way. The local dir
        // hides the temporary folder member inside this function.
        const int dir = int(FileKind::directory), file = int(FileKind::regular), link = int(FileKind::symlink),
                  other = int(FileKind::other);
        QTest::newRow("file") << "file" << true << file << true << file;
        QTest::newRow("folder") << "folder" << true << dir << true << dir;
        QTest::newRow("link to a file") << "link-to-file" << true << link << true << file;
        QTest::newRow("link to a folder") << "link-to-folder" << true << link << true << dir;
        // The 0 is filler: the test compares a kind only when facts were returned, and none are
        // expected here.
        QTest::newRow("dangling link") << "dangling" << true << link << false << 0;
        QTest::newRow("named pipe") << "fifo" << true << other << true << other;
        QTest::newRow("missing") << "missing" << false << 0 << false << 0;
        // The system reports "not a directory" here rather than "no such entry", and both must end
        // as no facts.
        QTest::newRow("below a file") << "file/x" << false << 0 << false << 0;
    }
    void kindWithAndWithoutFollowing() {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(int, entryKind);
        QFETCH(bool, reachable);
        QFETCH(int, resolvedKind);
        const auto entry = platform::factsOf(at(name));
        QCOMPARE(entry.has_value(), exists);
        if (entry) QCOMPARE(int(entry->kind), entryKind);
        const auto resolved = platform::resolvedFactsOf(at(name));
        QCOMPARE(resolved.has_value(), reachable);
        if (resolved) QCOMPARE(int(resolved->kind), resolvedKind);
        // The byte form reaches the same entry.
        QCOMPARE(platform::factsOf(QFile::encodeName(at(name))).has_value(), exists);
        QCOMPARE(platform::resolvedFactsOf(QFile::encodeName(at(name))).has_value(), reachable);
    }

    // Size, owner, permission bits and times come from the entry, with the link's own
    // figures when it is not followed.
    void figures() {
        const QString file = at(QStringLiteral("file"));
        // Owner read 0400, group read 0040 and others' execute 0001 give 0441. Each class has a
        // different bit or position, so swapped classes would show, and the owner's write bit 0200
        // is absent.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ExeOther));
        const QDateTime modified = QDateTime::fromMSecsSinceEpoch(1'600'000'123'456LL, Qt::UTC);
        const QDateTime accessed = QDateTime::fromSecsSinceEpoch(1'500'000'000LL, Qt::UTC);
        {
            // Setting times needs an open file. Read-only suits the mode just set and leaves the
            // content alone, where opening for writing alone would truncate it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
            QVERIFY(f.setFileTime(accessed, QFileDevice::FileAccessTime));
        }
        const auto facts = platform::factsOf(file);
        QVERIFY(facts);
        QCOMPARE(facts->size, qint64(5000));
        QCOMPARE(facts->ownerId, platform::currentUserId());
        QCOMPARE(facts->permissions, 0441u);
        QVERIFY(!facts->ownerMayWrite());
        // Milliseconds times 1'000'000 gives 1'600'000'123'456'000'000 ns, which fits in 64 bits.
        // The odd .123456 part, in thousands of seconds, would be lost if only whole seconds were
        // kept.
        QCOMPARE(facts->modifiedNs, 1'600'000'123'456LL * 1'000'000);
        QCOMPARE(facts->accessedSecs, 1'500'000'000LL);

        const auto link = platform::factsOf(at(QStringLiteral("link-to-file")));
        const auto target = platform::resolvedFactsOf(at(QStringLiteral("link-to-file")));
        QVERIFY(link && target);
        // The length is counted in encoded bytes, not in QString characters, which differ once the
        // path has non-ASCII letters.
        QCOMPARE(link->size, qint64(QFile::encodeName(file).size()));  // a link's size: its target path's length
        // Different inodes show that the link itself was examined; the equal one below shows that
        // it was followed to the file.
        QVERIFY(link->inode != facts->inode);
        QCOMPARE(target->inode, facts->inode);
        QCOMPARE(target->size, qint64(5000));
        // Mode 0600 contains the owner's write bit 0200, so the answer flips.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(platform::factsOf(file)->ownerMayWrite());
    }

    // One device test for every caller; links are followed, and a path that cannot be
    // reached is on no device.
    void sameDevice_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("two entries of one folder") << "file"
                                                   << "folder" << true;
        QTest::newRow("an entry and itself") << "folder"
                                             << "folder" << true;
        QTest::newRow("another file system") << "file"
                                             << "/proc/self" << false;
        // The missing path is tried on either side, so a failure on one argument cannot be masked
        // by the other.
        QTest::newRow("missing first") << "missing"
                                       << "file" << false;
        QTest::newRow("missing second") << "file"
                                        << "missing" << false;
        QTest::newRow("dangling link") << "dangling"
                                       << "file" << false;
        QTest::newRow("link into another file system") << "link-to-proc"
                                                       << "file" << false;
        // /proc/self is itself a link, so both sides are followed to a folder inside /proc.
        QTest::newRow("link from there to here") << "link-to-proc"
                                                 << "/proc/self" << true;
    }
    void sameDevice() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Absolute names from the table pass unchanged; the others are placed in the shared
        // folder.
        const auto full = [&](const QString& p) { return p.startsWith(QLatin1Char('/')) ? p : at(p); };
        QCOMPARE(platform::sameDevice(full(a), full(b)), same);
    }

    void userNames() {
        QCOMPARE(platform::userName(0), QStringLiteral("root"));
        // The id is above the signed 32-bit limit of 2'147'483'647 but fits in an unsigned one, so
        // it must stay unsigned. No account gives an empty name, not the number as text.
        QCOMPARE(platform::userName(3'999'999'999u), QString());  // an id no account uses
    }

    // Only the entry itself is examined: a link to an immutable file is not immutable,
    // and a pipe is never opened.
    void immutable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("locked");
        QTest::newRow("plain file") << "plain" << false;
        QTest::newRow("immutable file") << "locked" << true;
        QTest::newRow("immutable folder") << "locked-folder" << true;
        QTest::newRow("link to an immutable file") << "link-to-locked" << false;
        QTest::newRow("named pipe") << "fifo" << false;
        QTest::newRow("missing") << "missing" << false;
    }
    void immutable() {
        QFETCH(QString, name);
        QFETCH(bool, locked);
        // Declared before the guard, so it is destroyed after it: the flags are cleared first, and
        // only then is the folder removed. Even root cannot delete an immutable file.
        QTemporaryDir flags;
        QVERIFY(flags.isValid());
        const auto in = [&](const QString& n) { return flags.path() + QLatin1Char('/') + n; };
        QVERIFY(writeBytes(in(QStringLiteral("plain")), 1) && writeBytes(in(QStringLiteral("locked")), 1));
        QVERIFY(QDir().mkdir(in(QStringLiteral("locked-folder"))));
        QVERIFY(QFile::link(in(QStringLiteral("locked")), in(QStringLiteral("link-to-locked"))));
        QCOMPARE(::mkfifo(QFile::encodeName(in(QStringLiteral("fifo"))).constData(), 0600), 0);
        const QStringList lockable{in(QStringLiteral("locked")), in(QStringLiteral("locked-folder"))};
        // Set up before the first flag is set, because a failed check returns from the test at
        // once. If the second entry cannot be locked, the first is still unlocked.
        auto unlock = qScopeGuard([&] {
            for (const QString& p : lockable) setImmutable(p, false);
        });
        for (const QString& p : lockable)
            QVERIFY2(setImmutable(p, true), "setting the immutable flag needs root and a file system that keeps it");
        QCOMPARE(platform::isImmutable(in(name)), locked);
    }

    void realPath() {
        // The temporary folder's own path may lead through links, so expected results are built on
        // its resolved form.
        const QString canonical = QFileInfo(dir.path()).canonicalFilePath();
        // An absent result becomes an empty string, so the comparison fails with both values
        // instead of reading an empty optional.
        QCOMPARE(platform::realPath(at(QStringLiteral("link-to-folder"))).value_or(QString()),
                 canonical + QStringLiteral("/folder"));
        // The link is resolved before "..", as the kernel walks the path: its target's parent.
        QVERIFY(QDir().mkpath(at(QStringLiteral("folder/sub"))));
        QVERIFY(QFile::link(at(QStringLiteral("folder/sub")), at(QStringLiteral("link-to-sub"))));
        // link-to-sub leads to folder/sub, whose parent is folder. Tidying the text first would
        // drop "link-to-sub/.." and give the shared folder instead.
        QCOMPARE(platform::realPath(at(QStringLiteral("link-to-sub/.."))).value_or(QString()),
                 canonical + QStringLiteral("/folder"));
        QVERIFY(!platform::realPath(at(QStringLiteral("dangling"))));
        QVERIFY(!platform::realPath(at(QStringLiteral("missing"))));
        const QString loop = at(QStringLiteral("loop"));
        // A link to itself can be created because the target is not checked; resolving it has no
        // end, so the kernel gives up with an error and no path is returned.
        QVERIFY(QFile::link(loop, loop));
        QVERIFY(!platform::realPath(loop));
    }
};

// Runs with a core application only, so no display is needed. The moc include after it supplies
// the code for the Q_OBJECT class defined in this source.
QTEST_GUILESS_MAIN(FileFactsTest)
#include "tst_filefacts.moc"
