/*
 * Checks the order and content of the list that applicationsDirs() returns: the system folder,
 * then the home's, then one path for each entry of the volumes folder. Each test sets up its own
 * EnvScope before it asks for a path, as the expected values are built from env.system() and
 * env.home().
 */
#include "fixtures/EnvScope.h"
#include "platform/desktop/ApplicationDirs.h"
#include "platform/system/SystemPaths.h"

#include <QDir>
#include <QtTest>

using namespace vantrel;

class AppDirsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedFoldersFirstThenEveryVolumeEntry() {
        EnvScope env;
        QVERIFY(env.isValid());
        const QString volumes = platform::volumesRoot();
        QVERIFY(volumes.startsWith(env.system()));
        for (const char* name : {"Backup", ".hidden", "USB Stick"}) QVERIFY(QDir().mkpath(volumes + '/' + name));
        QVERIFY(writeFile(volumes + QStringLiteral("/stray-file"), 1));
        QVERIFY(QFile::link(QStringLiteral("/nowhere"), volumes + QStringLiteral("/dangling")));

        const QStringList dirs = platform::applicationsDirs();
        QCOMPARE(dirs.mid(0, 2), (QStringList{platform::systemApplicationsDir(), env.home() + "/Applications"}));
        QCOMPARE(platform::systemApplicationsDir(), env.system() + "/Applications");
        // Every entry, unfiltered and untested, in the order the listing gives.
        QStringList expected;
        // Hidden lets ".hidden" through and System the dangling link, both of which QDir otherwise
        // leaves out.
        for (const QString& n : QDir(volumes).entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort))
            expected << volumes + '/' + n + "/Applications";
        // Three folders, the stray file and the dangling link make five.
        QCOMPARE(expected.size(), 5);
        QCOMPARE(dirs.mid(2), expected);
    }

    void volumesFolderMissing() {
        EnvScope env;
        QVERIFY(!QFileInfo::exists(platform::volumesRoot()));
        QCOMPARE(platform::applicationsDirs(),
                 (QStringList{env.system() + "/Applications", env.home() + "/Applications"}));
    }
};

QTEST_GUILESS_MAIN(AppDirsTest)
#include "tst_appdirs.moc"
