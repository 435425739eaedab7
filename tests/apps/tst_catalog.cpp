/*
 * Builds a temporary launcher from desktop entries, programs, AppStream files and faked package
 * managers, then checks what loadCatalog() makes of it. In each test an EnvScope comes first and
 * takes the runner of a FakePackages; the fake's tables can be filled later, because they only
 * have to be complete when the catalog is read. Programs, links, access times and the mount table
 * must also be on disk before loadCatalog() runs. Sizes read from disk are compared with
 * measureDiskByDu() on the same path, so no expectation depends on the block size of the machine.
 */
#include "apps/AppCatalog.h"
#include "apps/AppFactsTexts.h"
#include "apps/AppsVM.h"
#include "apps/VendorSections.h"
#include "storage/MeasureDisk.h"
#include "engine/ScanProbes.h"
#include "fixtures/EnvScope.h"
#include "fixtures/LauncherEntries.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace vantrel;

// The catalog of a fixture launcher with entries of each kind, the package managers
// answered by fakes.
class CatalogTest : public QObject {
    Q_OBJECT

    // A fixture mount table with one mount, "/", of the file system that holds `path`.
    static bool mountRootOf(const EnvScope& env, const QString& path, const QByteArray& options) {
        struct stat st {};
        // The program must already exist: its real device number goes into the table. If stat
        // fails, the false result stops the calling test at its QVERIFY instead of leaving a table
        // that matches nothing.
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
        QDir().mkpath(env.system() + QStringLiteral("/proc/self"));
        QFile f(env.system() + QStringLiteral("/proc/self/mountinfo"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        // The line follows the mountinfo format, where the device number ties a file to its mount.
        // For a file on device 8:1 and the options "rw,noatime" it reads "1 0 8:1 / / rw,noatime
        // shared:1 - ext4 /dev/fixture1 rw".
        f.write(QStringLiteral("1 0 %1:%2 / / ").arg(major(st.st_dev)).arg(minor(st.st_dev)).toUtf8() + options +
                " shared:1 - ext4 /dev/fixture1 rw\n");
        // The file is closed and flushed as f goes out of scope here, so the table is complete
        // before the caller loads the catalog.
        return true;
    }

    // The result points into the list, so it is valid only while that list lives unchanged. Null
    // means that no record has the identifier, which is how the test shows that a second entry was
    // dropped.
    static const AppInfo* byId(const QList<AppInfo>& list, const QString& id) {
        for (const AppInfo& a : list)
            if (a.bundleID == id) return &a;
        return nullptr;
    }

private Q_SLOTS:
    // Nine entries go in and seven records come out: zoom-again shares its folder with an earlier
    // entry, and hidden is marked NoDisplay.
    void readsEveryKind() {
        EnvScope env;
        FakePackages pm;
        env.runner(pm.runner());
        const QString user = env.dataHome() + QStringLiteral("/applications");
        const QString sys = env.dataDirs() + QStringLiteral("/applications");
        const QString h = env.home();

        const QString image = writeProgram(h + QStringLiteral("/Apps/Zotero.AppImage"), 200 * 1024);
        writeEntry(user, QStringLiteral("zotero.desktop"),
                   QStringLiteral("Name=Zotero\nExec=%1\nX-AppImage-Version=7.0").arg(image));
        // The program really lives under Elsewhere, and Applications/Zoom is only a link to its
        // folder. The entry starts it through the link, so the record has to keep both places
        // apart: the link as its path, the real folder as its target and the source of its size.
        writeProgram(h + QStringLiteral("/Elsewhere/Zoom-5/zoom"), 100 * 1024);
        QVERIFY(QDir().mkpath(h + QStringLiteral("/Applications")));
        QVERIFY(QFile::link(h + QStringLiteral("/Elsewhere/Zoom-5"), h + QStringLiteral("/Applications/Zoom")));
        writeEntry(user, QStringLiteral("us.zoom.Zoom.desktop"),
                   QStringLiteral("Name=zoom.us\nExec=%1/Applications/Zoom/zoom").arg(h));
        // A second entry of the same bundle adds no second record.
        writeEntry(user, QStringLiteral("zoom-again.desktop"),
                   QStringLiteral("Name=Zoom again\nExec=%1/Applications/Zoom/zoom --x").arg(h));
        // Both the deployed files and the exported entry lie in the installation inside the home
        // folder, which is why flatpakSystem must be false further down.
        const QString deployed = h + QStringLiteral("/.local/share/flatpak/app/org.example.Flat");
        writeProgram(deployed + QStringLiteral("/current/active/files/bin/flat"), 50 * 1024);
        writeEntry(h + QStringLiteral("/.local/share/flatpak/exports/share/applications"),
                   QStringLiteral("org.example.Flat.desktop"),
                   QStringLiteral("Name=Flat\nExec=/usr/bin/flatpak run org.example.Flat\nX-Flatpak=org.example.Flat"));
        // Exported entries are found only if their share folder is in XDG_DATA_DIRS. The fixture's
        // own data folders are kept after it, or the system entries written below would not be
        // found.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(h + QStringLiteral("/.local/share/flatpak/exports/share:") +
                                                   env.dataDirs()));
        pm.flatpaks.insert(QStringLiteral("org.example.Flat"), QStringLiteral("3.1"));
        // The three packaged entries all start /bin/true and still give three records, so a common
        // program alone does not merge them.
        const QString gimp = writeEntry(sys, QStringLiteral("gimp.desktop"), QStringLiteral("Name=GIMP\nExec=/bin/true"));
        const QString files =
            writeEntry(sys, QStringLiteral("files.desktop"), QStringLiteral("Name=Files\nExec=/bin/true\nCategories=GTK;FileManager;"));
        const QString core = writeEntry(sys, QStringLiteral("xterm.desktop"), QStringLiteral("Name=XTerm\nExec=/bin/true"));
        // No package owns this entry, so it must end up as AppKind::other.
        writeEntry(sys, QStringLiteral("loose.desktop"), QStringLiteral("Name=Loose\nExec=/bin/sh"));
        writeEntry(sys, QStringLiteral("hidden.desktop"), QStringLiteral("Name=Hidden\nExec=/bin/true\nNoDisplay=true"));
        // dpkg names a Multi-Arch package with its architecture: the package is gimp.
        pm.owners = {{gimp, QStringLiteral("gimp:amd64")}, {files, QStringLiteral("nautilus")}, {core, QStringLiteral("xterm")}};
        // The values are version, size in KB and priority. The keys have no architecture, so the
        // owner "gimp:amd64" must be cut to "gimp" before its facts can be found.
        pm.packages = {{QStringLiteral("gimp"), {QStringLiteral("2.10"), 21000, QStringLiteral("optional")}},
                       {QStringLiteral("nautilus"), {QStringLiteral("43"), 9000, QStringLiteral("optional")}},
                       {QStringLiteral("xterm"), {QStringLiteral("379"), 1500, QStringLiteral("important")}}};

        // This has to come after writeProgram, since the device number is taken from the image.
        QVERIFY(mountRootOf(env, image, "rw,relatime"));
        const QList<AppInfo> apps = loadCatalog();
        QStringList names;
        for (const AppInfo& a : apps) names << a.name;
        // Case-insensitive order: zoom.us before Zotero.
        QCOMPARE(names, (QStringList{QStringLiteral("Files"), QStringLiteral("Flat"), QStringLiteral("GIMP"),
                                     QStringLiteral("Loose"), QStringLiteral("XTerm"), QStringLiteral("zoom.us"),
                                     QStringLiteral("Zotero")}));

        const AppInfo* zotero = byId(apps, QStringLiteral("zotero"));
        QCOMPARE(zotero->kind, AppKind::appImage);
        QCOMPARE(zotero->path, image);
        QCOMPARE(zotero->version, QStringLiteral("7.0"));
        // The space a file takes depends on the file system, so the expected size is measured
        // rather than written as 200.
        QCOMPARE(zotero->kb, measureDiskByDu(image).kb);
        QVERIFY(zotero->measured);
        QVERIFY(!zotero->external);

        const AppInfo* zoom = byId(apps, QStringLiteral("us.zoom.Zoom"));
        QCOMPARE(zoom->kind, AppKind::folder);
        QCOMPARE(zoom->path, h + QStringLiteral("/Applications/Zoom"));
        QVERIFY(zoom->viaLink);
        QCOMPARE(zoom->linkTarget, h + QStringLiteral("/Elsewhere/Zoom-5"));
        QCOMPARE(zoom->kb, measureDiskByDu(h + QStringLiteral("/Elsewhere/Zoom-5")).kb);  // where the link leads
        QVERIFY(!byId(apps, QStringLiteral("zoom-again")));

        const AppInfo* flat = byId(apps, QStringLiteral("org.example.Flat"));
        QCOMPARE(flat->kind, AppKind::flatpak);
        // The path is the application's whole folder, not the active deployment inside it, and the
        // size below covers that same folder.
        QCOMPARE(flat->path, deployed);
        QVERIFY(!flat->flatpakSystem);
        QCOMPARE(flat->version, QStringLiteral("3.1"));
        QCOMPARE(flat->package, QStringLiteral("org.example.Flat"));
        QCOMPARE(flat->kb, measureDiskByDu(deployed).kb);

        const AppInfo* g = byId(apps, QStringLiteral("gimp"));
        QCOMPARE(g->kind, AppKind::package);
        QCOMPARE(g->package, QStringLiteral("gimp"));
        // A packaged application is represented by its desktop entry, while its size and version
        // come from the package's facts.
        QCOMPARE(g->path, gimp);
        QCOMPARE(g->kb, qint64(21000));
        QCOMPARE(g->version, QStringLiteral("2.10"));
        // The "--" ends apt's options, so whatever follows is read as a package name.
        QCOMPARE(AppsVM::removalCommand(*g), QStringLiteral("sudo apt remove -- gimp"));
        QVERIFY(!g->system);
        // nautilus has the priority "optional", just like gimp, so only the FileManager category
        // can make this one a system application. For xterm on the next line it is the reverse: no
        // category, only the priority.
        QVERIFY(byId(apps, QStringLiteral("files"))->system);  // the desktop's file manager
        QVERIFY(byId(apps, QStringLiteral("xterm"))->system);  // an important package
        QCOMPARE(byId(apps, QStringLiteral("loose"))->kind, AppKind::other);

        // The package manager is asked once for all entries, once for their packages, and
        // once for every installed package (the owners of names, read with the list).
        int owners = 0, facts = 0, installed = 0;
        // Calls are told apart by their text: -S with a .desktop path asks who owns entries, -W
        // with " -- " asks about named packages, and -W without it lists everything installed. The
        // count is taken before installedApps() is called below, so no query of that call can be
        // included.
        for (const QString& c : pm.calls()) {
            owners += c.startsWith(QLatin1String("dpkg-query -S")) && c.contains(QLatin1String(".desktop")) ? 1 : 0;
            facts += c.startsWith(QLatin1String("dpkg-query -W")) && c.contains(QLatin1String(" -- ")) ? 1 : 0;
            installed += c.startsWith(QLatin1String("dpkg-query -W")) && !c.contains(QLatin1String(" -- ")) ? 1 : 0;
        }
        QCOMPARE(owners, 1);
        QCOMPARE(facts, 1);
        QCOMPARE(installed, 1);

        // The scan's installed names come from the same launcher: the orphan test knows them.
        const QStringList launcher = installedApps();
        QVERIFY(launcher.contains(QStringLiteral("zotero")));
        QVERIFY(launcher.contains(QStringLiteral("zoom.us")));
        QVERIFY(matchesInstalled(QStringLiteral("Zotero"), launcher));
        // A folder name with a version still matches: "gimp-2.10" belongs to the installed GIMP.
        // OrphanData below is the counterexample, without which a test that accepts every name
        // would pass.
        QVERIFY(matchesInstalled(QStringLiteral("gimp-2.10"), launcher));
        QVERIFY(!matchesInstalled(QStringLiteral("OrphanData"), launcher));
    }

    // Last use is the program's access time; none where the file system keeps none.
    // Publishers come from the AppStream metadata of the system, the user and a Flatpak
    // installation, by desktop-file ID (a Flatpak's also by its application ID); an
    // application none names has none, so the vendor tab puts it under "Khác".
    void publishersFromAppStream() {
        EnvScope env;
        FakePackages pm;
        env.runner(pm.runner());
        const QString h = env.home();
        const QString user = env.dataHome() + QStringLiteral("/applications");
        const QString sys = env.dataDirs() + QStringLiteral("/applications");
        // Wraps a fragment into a complete AppStream component and creates the missing folders. It
        // returns false if the file cannot be opened or nothing is written, and the file is closed
        // on return, before the catalog reads it.
        const auto meta = [](const QString& path, const QString& xml) {
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            return f.open(QIODevice::WriteOnly) &&
                   f.write("<?xml version=\"1.0\"?>\n<component type=\"desktop-application\">" + xml.toUtf8() +
                           "</component>\n") > 0;
        };
        const QString gimp = writeEntry(sys, QStringLiteral("gimp.desktop"), QStringLiteral("Name=GIMP\nExec=/bin/true"));
        pm.owners = {{gimp, QStringLiteral("gimp")}};
        pm.packages = {{QStringLiteral("gimp"), {QStringLiteral("2.10"), 21000, QStringLiteral("optional")}}};
        // The component's identifier differs from the entry's file name, so only the launchable
        // element connects this metadata to gimp.desktop.
        QVERIFY(meta(env.dataDirs() + QStringLiteral("/metainfo/org.gimp.GIMP.metainfo.xml"),
                     QStringLiteral("<id>org.gimp.GIMP</id><launchable type=\"desktop-id\">gimp.desktop</launchable>"
                                    "<developer_name>The GIMP Team</developer_name>")));
        const QString image = writeProgram(h + QStringLiteral("/Applications/krita.AppImage"));
        // No metadata names this entry, so its publisher stays empty.
        writeEntry(user, QStringLiteral("appimagekit-krita.desktop"), QStringLiteral("Name=Krita\nExec=%1").arg(image));
        const QString deployed = h + QStringLiteral("/.local/share/flatpak/app/org.example.Flat");
        writeProgram(deployed + QStringLiteral("/current/active/files/bin/flat"));
        // The entry is called flat.desktop and its metadata has no launchable, so the publisher
        // can be found only through the application ID in X-Flatpak. That metadata also uses the
        // nested developer element, where GIMP's uses developer_name.
        writeEntry(h + QStringLiteral("/.local/share/flatpak/exports/share/applications"), QStringLiteral("flat.desktop"),
                   QStringLiteral("Name=Flat\nExec=/usr/bin/flatpak run org.example.Flat\nX-Flatpak=org.example.Flat"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(h + QStringLiteral("/.local/share/flatpak/exports/share:") +
                                                   env.dataDirs()));
        QVERIFY(meta(h + QStringLiteral("/.local/share/flatpak/exports/share/metainfo/org.example.Flat.metainfo.xml"),
                     QStringLiteral("<id>org.example.Flat</id><developer><name>Flat Makers</name></developer>")));
        const QList<AppInfo> apps = loadCatalog();
        QStringList got;
        // Each row is name, publisher and vendor key. An empty publisher leaves two colons
        // together, as in "Krita::Khác", which shows that the fallback is in the key and not in
        // the record.
        for (const AppInfo& a : apps) got << a.name + QLatin1Char(':') + a.publisher + QLatin1Char(':') + vendorKey(a);
        QCOMPARE(got, (QStringList{"Flat:Flat Makers:Flat Makers", "GIMP:The GIMP Team:The GIMP Team", "Krita::Khác"}));
    }

    // An entry that starts a shared launcher or interpreter (a web application through
    // xdg-open, a script through python3) has neither the program's size nor its access
    // time: they tell of every application the program starts. A package that starts one
    // keeps its package's size; an entry whose program is its own keeps both.
    void sharedProgramHasNoFiguresOfItsOwn_data() {
        QTest::addColumn<QString>("program");  // written under the fixture's bin folder
        // The arguments start with a space because they are appended directly to the program's
        // path in Exec.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("packaged");
        QTest::addColumn<bool>("sized");
        QTest::addColumn<bool>("lastUseKnown");
        QTest::newRow("web app through xdg-open") << "xdg-open" << " https://example.com/app" << false << false << false;
        QTest::newRow("script through python3") << "python3.11" << " /opt/tool/main.py" << false << false << false;
        // The one row where size and last use differ: the package still gives a size, but the
        // access time of sh says nothing about this application.
        QTest::newRow("package through sh") << "sh" << " -c tool" << true << true << false;
        QTest::newRow("its own program") << "editor" << " %F" << false << true << true;
    }
    void sharedProgramHasNoFiguresOfItsOwn() {
        QFETCH(QString, program);
        QFETCH(QString, arguments);
        QFETCH(bool, packaged);
        QFETCH(bool, sized);
        QFETCH(bool, lastUseKnown);
        EnvScope env;
        FakePackages pm;
        env.runner(pm.runner());
        const QString path = writeProgram(env.system() + QStringLiteral("/usr/bin/") + program, 200 * 1024);
        // A fixed time far in the past cannot be confused with the moment the fixture was written.
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1'600'000'000);
        {
            // setFileTime needs an open file, and the block closes it before the catalog is
            // loaded. Nothing may read the program after this: on a relatime file system a read
            // would replace an access time that is older than the last write.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(when, QFileDevice::FileAccessTime));
        }
        const QString entry = writeEntry(env.dataHome() + QStringLiteral("/applications"), QStringLiteral("a.desktop"),
                                         QStringLiteral("Name=A\nExec=%1%2").arg(path, arguments));
        if (packaged) {
            pm.owners = {{entry, QStringLiteral("a-tool")}};
            pm.packages = {{QStringLiteral("a-tool"), {QStringLiteral("1.0"), 3000, QStringLiteral("optional")}}};
        }
        // The table allows access times in every row, so a missing last use can only be due to the
        // program.
        QVERIFY(mountRootOf(env, path, "rw,relatime"));
        const QList<AppInfo> apps = loadCatalog();
        QCOMPARE(apps.size(), 1);
        const AppInfo& a = apps[0];
        QCOMPARE(a.kind, packaged ? AppKind::package : AppKind::other);
        QCOMPARE(a.lastUsed, lastUseKnown ? std::optional<QDateTime>(when) : std::nullopt);
        QCOMPARE(lastOpenedText(a).isEmpty(), !lastUseKnown);
        QCOMPARE(appSizeText(a).isEmpty(), !sized);
        QVERIFY(a.measured);  // nothing is left unmeasured: no warning
        // The package's figure comes first, then the program's own size, then zero. The sh row
        // expects 3000 although its program file was written with 200 * 1024, the editor row
        // expects the measured file, and the xdg-open row expects 0.
        const qint64 kb = packaged ? 3000 : sized ? measureDiskByDu(path).kb : 0;
        QCOMPARE(a.kb, kb);
    }

    void lastUseFromAccessTime_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("known");
        QTest::newRow("relatime") << QByteArray("rw,relatime") << true;
        // The file gets the same access time in both rows; only the mount options differ.
        QTest::newRow("noatime") << QByteArray("rw,noatime") << false;
    }
    void lastUseFromAccessTime() {
        QFETCH(QByteArray, options);
        QFETCH(bool, known);
        EnvScope env;
        FakePackages pm;
        env.runner(pm.runner());
        const QString image = writeProgram(env.home() + QStringLiteral("/Apps/A.AppImage"));
        writeEntry(env.dataHome() + QStringLiteral("/applications"), QStringLiteral("a.desktop"),
                   QStringLiteral("Name=A\nExec=%1").arg(image));
        const QDateTime when = QDateTime::fromSecsSinceEpoch(1'600'000'000);
        {
            QFile f(image);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(when, QFileDevice::FileAccessTime));
        }
        // The options come from this table and not from the real mount, so the result does not
        // depend on how the test machine mounts its disks.
        QVERIFY(mountRootOf(env, image, options));
        const QList<AppInfo> apps = loadCatalog();
        QCOMPARE(apps.size(), 1);
        // Under noatime the file still carries the time set above, but it must not be reported as
        // a last use.
        QCOMPARE(apps[0].lastUsed, known ? std::optional<QDateTime>(when) : std::nullopt);
        QCOMPARE(apps[0].volume, QStringLiteral("/"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include that follows
// supplies the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(CatalogTest)
#include "tst_catalog.moc"
