#include "fixtures/ThreadMounts.h"
#include "platform/files/FolderReader.h"
#include "platform/files/MountBoundary.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <optional>

using namespace vantrel;
using platform::MountPlace;

Q_DECLARE_METATYPE(platform::MountPlace)

// Whether a walk takes a folder for another mount, from what the kernel tells of it and of
// the folder it was reached from, and on real folders where a bind mount can be made.
class MountBoundaryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every way the kernel can tell it, and the fallback where it tells neither.
    void decision_data() {
        QTest::addColumn<MountPlace>("parent");
        QTest::addColumn<MountPlace>("child");
        QTest::addColumn<bool>("other");
        const MountPlace here{7, false, 40};
        QTest::newRow("a folder of the same mount") << here << MountPlace{7, false, 40} << false;
        QTest::newRow("a bind mount of the same file system") << here << MountPlace{7, true, 41} << true;
        QTest::newRow("a mount's root, its mount unknown") << here << MountPlace{7, true, std::nullopt} << true;
        QTest::newRow("another mount, the root mark unknown") << here << MountPlace{7, std::nullopt, 41} << true;
        QTest::newRow("another device, nothing else known")
            << MountPlace{7, std::nullopt, std::nullopt} << MountPlace{8, std::nullopt, std::nullopt} << true;
        QTest::newRow("another device, told as no mount root") << here << MountPlace{8, false, 40} << true;
        QTest::newRow("an old kernel, the same device")
            << MountPlace{7, std::nullopt, std::nullopt} << MountPlace{7, std::nullopt, std::nullopt} << false;
        QTest::newRow("the parent's mount unknown") << MountPlace{7, false, std::nullopt} << MountPlace{7, false, 41}
                                                    << false;
        // The parent itself a mount's root (a walk that starts at a mount point): its
        // folders are on its mount.
        QTest::newRow("below a walk's root that is a mount point") << MountPlace{7, true, 41} << MountPlace{7, false, 41}
                                                                   << false;
    }
    void decision() {
        QFETCH(MountPlace, parent);
        QFETCH(MountPlace, child);
        QFETCH(bool, other);
        QCOMPARE(platform::entersOtherMount(parent, child), other);
    }

    // On real folders: a bind mount of a folder of the same file system is another mount,
    // both opened and by its name; a plain folder beside it is not. A walk's open refuses
    // the mount point (EXDEV) unless it crosses mounts on purpose.
    void bindMountOnDisk() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source"));
        const QString plain = dir.filePath(QStringLiteral("plain"));
        const QString target = dir.filePath(QStringLiteral("mounted"));
        QVERIFY(QDir().mkpath(source) && QDir().mkpath(plain));
        const ThreadBindMount mount(source, target);
        if (!mount.isValid()) QSKIP(qPrintable(QStringLiteral("no bind mount here: ") + mount.error()));

        const int parent = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(parent >= 0);
        const auto closeParent = qScopeGuard([parent] { ::close(parent); });
        const auto parentFacts = platform::mountPlaceOf(parent);
        QVERIFY(parentFacts);
        for (const char* name : {"mounted", "plain"}) {
            const bool mounted = qstrcmp(name, "mounted") == 0;
            const auto facts = platform::mountPlaceAt(parent, name);
            QVERIFY(facts);
            QCOMPARE(platform::entersOtherMount(*parentFacts, *facts), mounted);

            const platform::FolderHandle opened = platform::openChildFolder(parent, name);
            QCOMPARE(opened.isOpen(), !mounted);
            if (mounted) QCOMPARE(errno, EXDEV);
            const platform::FolderHandle crossed =
                platform::openChildFolder(parent, name, platform::FolderUse::list, platform::Mounts::cross);
            QVERIFY(crossed.isOpen());
            QCOMPARE(platform::isOtherMount(parent, crossed.fd()), mounted);
            QCOMPARE(platform::isMountRoot(crossed.fd()), mounted);
        }
    }
};

QTEST_GUILESS_MAIN(MountBoundaryTest)
#include "tst_mountboundary.moc"
