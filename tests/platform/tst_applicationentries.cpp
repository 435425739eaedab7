/*
 * Checks how launcher entries become a list of applications, each with its kind, its program and
 * the file or folder that makes up its bundle. Tests of the whole scan write entries, programs and
 * links into a TestEnv, then call applicationEntries() and look results up by ID. The others hand
 * a parsed entry to classifyEntry() or a split command line to entryExecutable(). The environment
 * and the files must be complete before the scan, which takes its folders from them.
 */
#include "fixtures/LauncherEntries.h"
#include "fixtures/TestEnv.h"
#include "platform/desktop/ApplicationEntries.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

using namespace vantrel;
using platform::InstallKind;

// The launcher's applications in fixture XDG data folders, one of each kind.
class ApplicationEntriesTest : public QObject {
    Q_OBJECT

    static const platform::ApplicationEntry* byId(const QList<platform::ApplicationEntry>& list, const QString& id) {
        // The result points into the caller's list, so that list must stay alive and unchanged
        // while the pointer is used.
        for (const auto& e : list)
            if (e.id == id) return &e;
        return nullptr;
    }

private Q_SLOTS:
    void classifiesEachKind() {
        TestEnv env;
        const QString userApps = env.dataHome() + QStringLiteral("/applications");
        const QString sysApps = env.dataDirs() + QStringLiteral("/applications");
        const QString flatpakShare = env.system() + QStringLiteral("/var/lib/flatpak/exports/share");
        qputenv("XDG_DATA_DIRS", QFile::encodeName(env.dataDirs() + QLatin1Char(':') + flatpakShare));
        const QString h = env.home();

        const QString appImage = writeProgram(h + QStringLiteral("/Apps/Foo-1.0-x86_64.AppImage"));
        // The quotes and the %U belong to the Exec syntax: the bundle expected below is the bare
        // path.
        writeEntry(userApps, QStringLiteral("foo.desktop"),
                   QStringLiteral("Name=Foo\nName[vi]=Foo Việt\nExec=\"%1\" %U\nX-AppImage-Version=1.0\nIcon=foo")
                       .arg(appImage));
        // A folder application reached through a link in ~/Applications.
        writeProgram(h + QStringLiteral("/Elsewhere/Linked-2.0/bin/linked"));
        QVERIFY(QDir().mkpath(h + QStringLiteral("/Applications")));
        QVERIFY(QFile::link(h + QStringLiteral("/Elsewhere/Linked-2.0"), h + QStringLiteral("/Applications/Linked")));
        writeEntry(userApps, QStringLiteral("linked.desktop"),
                   QStringLiteral("Name=Linked\nExec=%1/Applications/Linked/bin/linked").arg(h));
        // A folder application started through a link in ~/.local/bin.
        writeProgram(h + QStringLiteral("/.local/opt/Tool/tool"));
        QVERIFY(QDir().mkpath(h + QStringLiteral("/.local/bin")));
        QVERIFY(QFile::link(h + QStringLiteral("/.local/opt/Tool/tool"), h + QStringLiteral("/.local/bin/tool")));
        writeEntry(userApps, QStringLiteral("tool.desktop"), QStringLiteral("Name=Tool\nExec=%1/.local/bin/tool --x").arg(h));
        // Hidden in the user's folder: the system's file of that ID is hidden with it.
        writeEntry(userApps, QStringLiteral("gone.desktop"), QStringLiteral("Name=Gone\nHidden=true"));
        writeEntry(sysApps, QStringLiteral("gone.desktop"), QStringLiteral("Name=Gone system\nExec=/bin/true"));
        writeEntry(userApps, QStringLiteral("quiet.desktop"), QStringLiteral("Name=Quiet\nNoDisplay=true\nExec=/bin/true"));
        {
            // The inner scope closes the file, so its bytes are on disk before the scan reads it.
            // A Type=Link entry has a URL and no program, and is expected to be left out.
            QFile link(userApps + QStringLiteral("/weblink.desktop"));
            QVERIFY(link.open(QIODevice::WriteOnly));
            link.write("[Desktop Entry]\nType=Link\nName=Web\nURL=https://example.org\n");
        }
        writeEntry(userApps, QStringLiteral("missing.desktop"),
                   QStringLiteral("Name=Missing\nTryExec=/no/such/program\nExec=/no/such/program"));
        // Two entries with one ID: the user's wins.
        writeEntry(userApps, QStringLiteral("twice.desktop"), QStringLiteral("Name=Twice user\nExec=/bin/true"));
        writeEntry(sysApps, QStringLiteral("twice.desktop"), QStringLiteral("Name=Twice system\nExec=/bin/true"));
        // A packaged entry (the package manager decides later) and a Flatpak export.
        writeEntry(sysApps, QStringLiteral("packaged.desktop"), QStringLiteral("Name=Packaged\nExec=/bin/true %f"));
        writeEntry(flatpakShare + QStringLiteral("/applications"), QStringLiteral("org.example.Flat.desktop"),
                   QStringLiteral("Name=Flat\nExec=/usr/bin/flatpak run --branch=stable org.example.Flat\n"
                                  "X-Flatpak=org.example.Flat"));
        // This folder, not the export that holds the entry, is the bundle expected for the
        // Flatpak.
        QVERIFY(QDir().mkpath(env.system() + QStringLiteral("/var/lib/flatpak/app/org.example.Flat")));
        writeEntry(platform::snapEntriesDir(), QStringLiteral("vlc_vlc.desktop"), QStringLiteral("Name=VLC\nExec=/snap/bin/vlc"));
        // Replaces the value set above, so the earlier folders are named again. The order matters:
        // the IDs compared below follow it, after those from the user's own folder.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(env.dataDirs() + QLatin1Char(':') + flatpakShare + QLatin1Char(':') +
                                                   env.system() + QStringLiteral("/var/lib/snapd/desktop")));

        const QList<platform::ApplicationEntry> all = platform::applicationEntries();
        QStringList ids;
        for (const auto& e : all) ids << e.id;
        // Eleven different IDs were written and seven remain: gone, quiet, weblink and missing are
        // dropped, and twice is listed once. A mismatch ends the test here, which is why the
        // lookups below use their pointers without a null check.
        QCOMPARE(ids, (QStringList{QStringLiteral("foo"), QStringLiteral("linked"), QStringLiteral("tool"),
                                   QStringLiteral("twice"), QStringLiteral("packaged"),
                                   QStringLiteral("org.example.Flat"), QStringLiteral("vlc_vlc")}));

        const auto* foo = byId(all, QStringLiteral("foo"));
        QCOMPARE(foo->kind, InstallKind::appImage);
        // An AppImage is its own bundle: the file, not the Apps folder around it.
        QCOMPARE(foo->bundle, appImage);
        QVERIFY(!foo->bundleIsLink);
        QCOMPARE(foo->entryVersion, QStringLiteral("1.0"));
        QCOMPARE(foo->iconName, QStringLiteral("foo"));

        const auto* linked = byId(all, QStringLiteral("linked"));
        QCOMPARE(linked->kind, InstallKind::folder);
        // The bundle keeps the path of the link in ~/Applications and bundleIsLink marks it; the
        // target under ~/Elsewhere is not reported in its place.
        QCOMPARE(linked->bundle, h + QStringLiteral("/Applications/Linked"));
        QVERIFY(linked->bundleIsLink);

        const auto* tool = byId(all, QStringLiteral("tool"));
        QCOMPARE(tool->kind, InstallKind::folder);
        // Here the link is to the program, not to its folder, so the bundle is found where the
        // link leads, while executable keeps the path written in Exec.
        QCOMPARE(tool->bundle, h + QStringLiteral("/.local/opt/Tool"));
        QCOMPARE(tool->executable, h + QStringLiteral("/.local/bin/tool"));

        QCOMPARE(byId(all, QStringLiteral("twice"))->name, QStringLiteral("Twice user"));
        const auto* packaged = byId(all, QStringLiteral("packaged"));
        QCOMPARE(packaged->kind, InstallKind::other);
        QCOMPARE(packaged->executable, QStringLiteral("/bin/true"));

        const auto* flat = byId(all, QStringLiteral("org.example.Flat"));
        QCOMPARE(flat->kind, InstallKind::flatpak);
        QCOMPARE(flat->flatpakId, QStringLiteral("org.example.Flat"));
        QVERIFY(flat->flatpakSystem);
        QCOMPARE(flat->bundle, env.system() + QStringLiteral("/var/lib/flatpak/app/org.example.Flat"));

        const auto* vlc = byId(all, QStringLiteral("vlc_vlc"));
        QCOMPARE(vlc->kind, InstallKind::snap);
        QCOMPARE(vlc->snapName, QStringLiteral("vlc"));
    }

    // A folder in /opt that another user owns is no self-contained application of this
    // user's: it is left to the package manager.
    void folderOfAnotherUserIsNoBundle() {
        TestEnv env;
        const QString program = writeProgram(env.system() + QStringLiteral("/opt/vendor/app/run"));
        const QString top = env.system() + QStringLiteral("/opt/vendor");
        const auto entry = platform::DesktopEntry::parse(QStringLiteral("[Desktop Entry]\nExec=%1\n").arg(program).toUtf8());
        QVERIFY(entry);
        const platform::DesktopEntryFile file{QStringLiteral("v.desktop"), QStringLiteral("/x/v.desktop")};
        // The same file and entry are classified before and after the change of owner, so the
        // owner alone accounts for the different result.
        QCOMPARE(platform::classifyEntry(file, *entry).kind, InstallKind::folder);
        // The bundle is the folder directly below /opt, not the nearer "app" folder that holds the
        // program.
        QCOMPARE(platform::classifyEntry(file, *entry).bundle, top);
        // Changing a folder's owner needs the privilege to do so; without it chown returns -1 and
        // the test fails here. Only the top folder changes hands, not "app" or the program in it.
        QCOMPARE(::chown(QFile::encodeName(top).constData(), 65534, 65534), 0);
        QCOMPARE(platform::classifyEntry(file, *entry).kind, InstallKind::other);
    }

    // The program's path is read as the system reaches it, so ".", ".." and "//" never make
    // a wider folder, or another application's, the bundle; nor is any folder a bundle
    // that is the home, holds an application folder or holds another entry's bundle.
    void bundlesAreOneApplicationsOwn_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("bundle");  // home-relative; "" for no bundle
        // Leads to ~/Documents/prog. Read as plain text, the path would seem to lie inside
        // Innocent.
        QTest::newRow("dot-dot out of another app") << "~/Applications/Innocent/../../Documents/prog" << "";
        // This row and the next lead to ~/Applications/prog, which lies in no application's own
        // folder. No program is written there, yet the entry must still be listed.
        QTest::newRow("double slash") << "~/Applications//prog" << "";
        QTest::newRow("dot") << "~/Applications/./prog" << "";
        // Leads to ~/prog, whose folder is the home itself.
        QTest::newRow("dot-dot to the home") << "~/Applications/../prog" << "";
        QTest::newRow("dot-dot inside the app") << "~/Applications/Innocent/./bin/../prog" << "Applications/Innocent";
        // A ".." after a link goes up from where the link leads, not from the link's name.
        QTest::newRow("link out of the app, then dot-dot") << "~/Applications/Innocent/docs/../prog" << "";
        // "into" leads to Innocent/bin, so ".." gives Innocent. In the row above, "docs" leads to
        // ~/Documents/sub, so ".." gives ~/Documents.
        QTest::newRow("link into the app, then dot-dot") << "~/Documents/into/../prog" << "Applications/Innocent";
        QTest::newRow("link to the home") << "~/Applications/Home/prog" << "";
        // Suite also holds Inner.AppImage, the bundle of inner.desktop, so taking Suite for this
        // entry would take in the other application too.
        QTest::newRow("holds another bundle") << "~/Applications/Suite/prog" << "";
        QTest::newRow("plain") << "~/Applications/Innocent/prog" << "Applications/Innocent";
    }
    // Each row gets the same tree of programs and links; only the Exec line of t.desktop differs.
    void bundlesAreOneApplicationsOwn() {
        QFETCH(QString, exec);
        QFETCH(QString, bundle);
        TestEnv env;
        const QString h = env.home();
        const QString userApps = env.dataHome() + QStringLiteral("/applications");
        writeProgram(h + QStringLiteral("/Applications/Innocent/prog"));
        writeProgram(h + QStringLiteral("/Applications/Innocent/bin/x"));
        writeProgram(h + QStringLiteral("/Documents/prog"));
        writeProgram(h + QStringLiteral("/prog"));
        writeProgram(h + QStringLiteral("/Applications/Suite/prog"));
        const QString inner = writeProgram(h + QStringLiteral("/Applications/Suite/Inner.AppImage"));
        // Without this entry nothing would claim Inner.AppImage as a bundle, and the Suite row
        // would lose its point.
        writeEntry(userApps, QStringLiteral("inner.desktop"), QStringLiteral("Name=Inner\nExec=%1").arg(inner));
        QVERIFY(QFile::link(h, h + QStringLiteral("/Applications/Home")));
        QVERIFY(QDir().mkpath(h + QStringLiteral("/Documents/sub")));
        QVERIFY(QFile::link(h + QStringLiteral("/Documents/sub"), h + QStringLiteral("/Applications/Innocent/docs")));
        QVERIFY(QFile::link(h + QStringLiteral("/Applications/Innocent/bin"), h + QStringLiteral("/Documents/into")));
        // replace() changes the string it is called on, so it works on a copy of exec.
        writeEntry(userApps, QStringLiteral("t.desktop"), QStringLiteral("Name=T\nExec=%1").arg(QString(exec).replace(QStringLiteral("~"), h)));
        const QList<platform::ApplicationEntry> all = platform::applicationEntries();
        const auto* t = byId(all, QStringLiteral("t"));
        QVERIFY(t);
        // An entry without a bundle is still an application: its kind is other and its bundle path
        // is empty.
        QCOMPARE(t->kind, bundle.isEmpty() ? InstallKind::other : InstallKind::folder);
        QCOMPARE(t->bundle, bundle.isEmpty() ? QString() : h + QLatin1Char('/') + bundle);
        // "/." also matches "/..". It would match a hidden folder too, so the fixture's home path
        // must not contain one.
        QVERIFY(!t->executable.contains(QStringLiteral("/.")) && !t->executable.contains(QStringLiteral("//")));
    }

    void findsTheProgram_data() {
        QTest::addColumn<QStringList>("exec");
        QTest::addColumn<QString>("program");
        QTest::newRow("absolute") << QStringList{QStringLiteral("/opt/x/run"), QStringLiteral("-a")} << "/opt/x/run";
        // The program is the first argument after env and its assignments: A=1 and B=2 are passed
        // over.
        QTest::newRow("env") << QStringList{QStringLiteral("env"), QStringLiteral("A=1"), QStringLiteral("B=2"),
                                            QStringLiteral("/opt/x/run")}
                             << "/opt/x/run";
        // The expected path is looked up at run time, as the place of sh differs between systems.
        QTest::newRow("on PATH") << QStringList{QStringLiteral("sh"), QStringLiteral("-c")}
                                 << QStandardPaths::findExecutable(QStringLiteral("sh"));
        // A relative path that contains a slash gives no program, unlike the bare name in the row
        // above.
        QTest::newRow("relative") << QStringList{QStringLiteral("bin/run")} << "";
        // "//" and "/./" collapse and "y/.." cancels out, which leaves /opt/x/run.
        QTest::newRow("dots") << QStringList{QStringLiteral("/opt//x/./y/../run")} << "/opt/x/run";
        // An empty command line must give an empty string, so the first argument can't be taken
        // for granted.
        QTest::newRow("empty") << QStringList{} << "";
    }
    void findsTheProgram() {
        QFETCH(QStringList, exec);
        QFETCH(QString, program);
        QCOMPARE(platform::entryExecutable(exec), program);
    }
};

QTEST_GUILESS_MAIN(ApplicationEntriesTest)
#include "tst_applicationentries.moc"
