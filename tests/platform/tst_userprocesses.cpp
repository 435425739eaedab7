#include "platform/processes/UserProcesses.h"

#include <QProcess>
#include <QtTest>

using namespace vantrel;

class UserProcessesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void flatpakIdFromCgroup_data() {
        QTest::addColumn<QByteArray>("cgroup");
        QTest::addColumn<QString>("id");
        QTest::newRow("flatpak") << QByteArray("0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                               "app-flatpak-org.gnome.Calculator-12345.scope\n")
                                 << "org.gnome.Calculator";
        QTest::newRow("dashes in id") << QByteArray("0::/app.slice/app-flatpak-io.git-hub.My_App-77.scope\n")
                                      << "io.git-hub.My_App";
        QTest::newRow("plain app") << QByteArray("0::/user.slice/app-gnome-firefox-1234.scope\n") << "";
        QTest::newRow("no scope") << QByteArray("0::/app-flatpak-org.x.Y\n") << "";
    }
    void flatpakIdFromCgroup() {
        QFETCH(QByteArray, cgroup);
        QFETCH(QString, id);
        QCOMPARE(platform::flatpakIdInCgroup(cgroup), id);
    }

    void environmentEntries() {
        const QByteArray env("PATH=/bin\0APPIMAGE_X=/no\0APPIMAGE=/h/A b.AppImage\0APPIMAGE=/second\0", 67);
        QCOMPARE(platform::environmentEntry(env, "APPIMAGE"), QStringLiteral("/h/A b.AppImage"));
        QCOMPARE(platform::environmentEntry(env, "HOME"), QString());
    }

    void findsAChildWithItsProgram() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("APPIMAGE"), QStringLiteral("/home/u/Tool.AppImage"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        const int pid = int(child.processId());
        bool found = false;
        for (const platform::UserProcess& p : platform::userProcesses()) {
            QVERIFY(p.identity.pid != platform::ownPid());
            if (p.identity.pid != pid) continue;
            found = true;
            QCOMPARE(p.executable, QFileInfo(QStringLiteral("/bin/sleep")).canonicalFilePath());
            QCOMPARE(p.identity, *platform::processIdentity(pid));
            QCOMPARE(p.appImage, QStringLiteral("/home/u/Tool.AppImage"));
        }
        QVERIFY(found);
        child.kill();
        QVERIFY(child.waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(UserProcessesTest)
#include "tst_userprocesses.moc"
