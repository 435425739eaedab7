#include "apps/AppImageName.h"
#include "apps/LeftoverSearch.h"
#include "apps/RelatedFiles.h"
#include "apps/Uninstall.h"
#include "core/Home.h"
#include "storage/BasketItem.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/LauncherEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

namespace {

AppInfo app(const QString& id, const QString& program, AppKind kind = AppKind::appImage, const QString& package = {}) {
    AppInfo a;
    a.bundleID = id;
    a.name = id;
    a.executable = program;
    a.kind = kind;
    a.package = package;
    return a;
}

platform::ApplicationEntry entry(const QString& id, const QString& program = {}, const QString& name = {}) {
    platform::ApplicationEntry e;
    e.id = id;
    e.name = name.isEmpty() ? QStringLiteral("Name of ") + id : name;
    e.executable = program;
    return e;
}

QStringList relPaths(const QList<Leftover>& list, const QString& home) {
    QStringList out;
    for (const Leftover& l : list) out << l.path.mid(home.size() + 1);
    return out;
}

}  // namespace

// The related files of an application and the leftovers of gone ones, in a fixture home.
class RelatedFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The cases for one identifier: which names of each kind belong to it.
    void matchesTheLibraryKinds() {
        EnvScope env;
        const QStringList present{
            QStringLiteral("Library/Application Support/com.example.app"),
            QStringLiteral("Library/Caches/com.example.app"),
            QStringLiteral("Library/Logs/com.example.app"),
            QStringLiteral("Library/Preferences/ByHost/COM.EXAMPLE.APP.1234.plist"),
            QStringLiteral("Library/Preferences/ByHost/com.example.apphelper.plist"),  // no dot: not by-host
            QStringLiteral("Library/Containers/com.example.app"),
            QStringLiteral("Library/Group Containers/TEAMID.com.example.app"),
            QStringLiteral("Library/Group Containers/com.example.app"),
            QStringLiteral("Library/Group Containers/com.example.app.shared"),
            QStringLiteral("Library/Saved Application State/com.example.app.savedState"),
            QStringLiteral("Library/LaunchAgents/com.example.apphelper.plist"),  // no dot needed here
            QStringLiteral("Library/HTTPStorages/com.example.app"),
            QStringLiteral("Library/WebKit/com.example.app"),
        };
        for (const QString& p : present) env.mkdir(p);
        env.write(QStringLiteral("Library/Preferences/com.example.app.plist"), 10);
        env.write(QStringLiteral("Library/Cookies/com.example.app.binarycookies"), 10);
        // A dangling link at a candidate's place is not listed.
        QVERIFY(QDir().mkpath(env.home() + QStringLiteral("/Library/Caches")));
        QVERIFY(QFile::link(env.home() + QStringLiteral("/nowhere"),
                            env.home() + QStringLiteral("/Library/Caches/ExampleApp")));

        const QList<Leftover> found =
            relatedFiles(app(QStringLiteral("com.example.app"), QStringLiteral("/opt/x/ExampleApp")), {});
        QStringList got = relPaths(found, env.home());
        got.sort();
        QStringList want{
            QStringLiteral("Library/Application Support/com.example.app"),
            QStringLiteral("Library/Caches/com.example.app"),
            QStringLiteral("Library/Containers/com.example.app"),
            QStringLiteral("Library/Cookies/com.example.app.binarycookies"),
            QStringLiteral("Library/Group Containers/TEAMID.com.example.app"),
            QStringLiteral("Library/Group Containers/com.example.app"),
            QStringLiteral("Library/HTTPStorages/com.example.app"),
            QStringLiteral("Library/LaunchAgents/com.example.apphelper.plist"),
            QStringLiteral("Library/Logs/com.example.app"),
            QStringLiteral("Library/Preferences/ByHost/COM.EXAMPLE.APP.1234.plist"),
            QStringLiteral("Library/Preferences/com.example.app.plist"),
            QStringLiteral("Library/Saved Application State/com.example.app.savedState"),
            QStringLiteral("Library/WebKit/com.example.app"),
        };
        // Library/Preferences is never cleaned as a whole, but the application's own files
        // inside it are its settings.
        want.sort();
        QCOMPARE(got, want);
        for (const Leftover& l : found) QVERIFY(!l.selected);
    }

    void refusesNamesThatAreNoPath_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("slash") << QStringLiteral("a/b");
    }
    void refusesNamesThatAreNoPath() {
        QFETCH(QString, id);
        EnvScope env;
        env.mkdir(QStringLiteral(".cache/tool"));
        env.mkdir(QStringLiteral(".local/share/tool"));
        QVERIFY(relatedFiles(app(id, QStringLiteral("/usr/bin/tool")), {}).isEmpty());
    }

    // The Linux places, measured and sorted largest first, the application's own entry in
    // ~/.config included (so its settings can go with it); the rules' own paths and what
    // another application claims are left out.
    void findsTheLinuxPlaces() {
        EnvScope env;
        FakeDu du;
        const auto put = [&](const QString& rel, qint64 kb) { du.set(env.mkdir(rel), kb); };
        put(QStringLiteral(".cache/org.example.Editor"), 500);
        put(QStringLiteral(".local/share/editor"), 900);
        put(QStringLiteral(".local/state/org.example.Editor"), 20);
        put(QStringLiteral(".var/app/org.example.Editor"), 700);
        put(QStringLiteral(".config/editor"), 100);               // its settings
        put(QStringLiteral(".config/autostart"), 1);
        env.write(QStringLiteral(".config/autostart/org.example.Editor.desktop"), 10);
        put(QStringLiteral(".cache/shared-tool"), 50);            // another application has this key
        put(QStringLiteral(".cache/godot"), 60);                  // a rule's own path
        const AppInfo editor = app(QStringLiteral("org.example.Editor"), QStringLiteral("/opt/Editor/editor"));
        const QList<QStringList> others{{QStringLiteral("com.other.Thing"), QStringLiteral("Shared-Tool")}};
        QList<Leftover> found = relatedFiles(editor, others);
        QCOMPARE(relPaths(found, env.home()),
                 (QStringList{QStringLiteral(".local/share/editor"), QStringLiteral(".var/app/org.example.Editor"),
                              QStringLiteral(".cache/org.example.Editor"), QStringLiteral(".config/editor"),
                              QStringLiteral(".local/state/org.example.Editor"),
                              QStringLiteral(".config/autostart/org.example.Editor.desktop")}));
        QCOMPARE(found[0].kb, qint64(900));
        QVERIFY(found[0].measured);
        QCOMPARE(found[1].why,
                 QStringLiteral("Dữ liệu sandbox của app — có thể chứa tài liệu tạo trong app, hãy kiểm tra."));

        const AppInfo shared = app(QStringLiteral("org.example.Shared"), QStringLiteral("/opt/S/shared-tool"));
        QVERIFY(relatedFiles(shared, {}).size() == 1);
        QVERIFY(relatedFiles(shared, others).isEmpty());
        const AppInfo godot = app(QStringLiteral("org.godot.Godot"), QStringLiteral("/opt/G/godot"));
        QVERIFY(relatedFiles(godot, {}).isEmpty());

        // A snap's own folder goes by its name.
        put(QStringLiteral("snap/vlc"), 30);
        QCOMPARE(relPaths(relatedFiles(app(QStringLiteral("vlc_vlc"), QStringLiteral("/snap/bin/vlc"), AppKind::snap,
                                           QStringLiteral("vlc")),
                                       {}),
                          env.home()),
                 QStringList{QStringLiteral("snap/vlc")});
    }

    // An AppImage's own name is read from its file's name without the version and the
    // build's words; names that are too short or not plain give nothing.
    void appImageNames_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("version and processor") << "krita-5.2.1-x86_64.AppImage" << "krita";
        QTest::newRow("version only") << "Obsidian-1.4.16.AppImage" << "Obsidian";
        QTest::newRow("lower-case suffix") << "nvim.appimage" << "nvim";
        QTest::newRow("two words") << "MuseScore-Studio-4.4.3.AppImage" << "MuseScore-Studio";
        QTest::newRow("v before the version") << "Joplin_v2.13.AppImage" << "Joplin";
        QTest::newRow("platform word") << "Heroic-linux-x64.AppImage" << "Heroic";
        QTest::newRow("no AppImage") << "krita-5.2.tar.gz" << "";
        QTest::newRow("too short") << "qt-6.AppImage" << "";
        QTest::newRow("version first") << "2024-tool.AppImage" << "";
        QTest::newRow("not a plain name") << "..-x.AppImage" << "";
        QTest::newRow("suffix alone") << ".AppImage" << "";
    }
    void appImageNames() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QCOMPARE(appImageName(file), name);
    }

    // An AppImage whose entry's identifier is made up still finds its settings, data and
    // cache under its own name; another application with that name keeps them.
    void appImageFindsItsFoldersByItsName() {
        EnvScope env;
        FakeDu du;
        const auto put = [&](const QString& rel, qint64 kb) { du.set(env.mkdir(rel), kb); };
        put(QStringLiteral(".config/krita"), 100);
        put(QStringLiteral(".local/share/krita"), 200);
        put(QStringLiteral(".cache/krita"), 300);
        put(QStringLiteral(".config/kritadisplayrc-not-a-folder-of-ours"), 1);
        AppInfo krita = app(QStringLiteral("appimagekit_0123abcd-krita"),
                            env.home() + QStringLiteral("/Applications/krita-5.2.1-x86_64.AppImage"));
        krita.path = krita.executable;
        QStringList found = relPaths(relatedFiles(krita, {}), env.home());
        found.sort();
        QCOMPARE(found, (QStringList{QStringLiteral(".cache/krita"), QStringLiteral(".config/krita"),
                                     QStringLiteral(".local/share/krita")}));
        QVERIFY(relatedFiles(krita, {{QStringLiteral("org.kde.krita"), QStringLiteral("krita")}}).isEmpty());
    }

    // The desktop's shared folders are nobody's related files: neither under a launcher's
    // or an interpreter's name nor under an identifier that happens to name one.
    void sharedFoldersAreNoOnesFiles_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("shared");
        QTest::addColumn<QString>("own");  // the application's own folder, still found
        QTest::newRow("flatpak run launcher")
            << "org.gimp.GIMP" << "/usr/bin/flatpak" << ".local/share/flatpak" << ".cache/org.gimp.GIMP";
        QTest::newRow("python script")
            << "org.example.Script" << "/usr/bin/python3" << ".cache/python3" << ".cache/org.example.Script";
        QTest::newRow("program named gtk-3.0")
            << "org.example.Gtk" << "/opt/G/gtk-3.0" << ".local/share/gtk-3.0" << ".cache/org.example.Gtk";
        QTest::newRow("id keyrings") << "keyrings" << "/opt/K/k" << ".local/share/keyrings" << ".cache/k";
        QTest::newRow("id thumbnails") << "thumbnails" << "/opt/T/t" << ".cache/thumbnails" << ".cache/t";
    }
    void sharedFoldersAreNoOnesFiles() {
        QFETCH(QString, id);
        QFETCH(QString, program);
        QFETCH(QString, shared);
        QFETCH(QString, own);
        EnvScope env;
        FakeDu du;
        du.set(env.mkdir(shared), 1000);
        du.set(env.mkdir(own), 10);
        QCOMPARE(relPaths(relatedFiles(app(id, program, AppKind::package), {}), env.home()), QStringList{own});
    }

    // The leftover search: what no installed application owns any more.
    void findsLeftovers() {
        EnvScope env;
        const QStringList shouldFind{
            QStringLiteral("Library/Caches/com.example.gone"),
            QStringLiteral("Library/Caches/org.gone.Thing"),
            QStringLiteral("Library/Containers/org.gone.Thing"),
            QStringLiteral("Library/Application Support/OrphanData"),
            QStringLiteral(".cache/org.gone.Thing"),
            QStringLiteral(".local/share/org.gone.Thing"),
            QStringLiteral(".config/org.gone.Thing"),                      // a settings folder's entry
            QStringLiteral(".config/gonetool"),                            // plain names count here
            QStringLiteral(".cache/gonetool"),
            QStringLiteral(".local/share/GoneTool"),
            QStringLiteral("Library/Preferences/org.gone.Thing.plist"),
            QStringLiteral(".var/app/org.gone.Thing"),
            QStringLiteral("snap/gonesnap"),
        };
        const QStringList shouldNot{
            QStringLiteral("Library/Caches/com.example.tool"),             // an installed ID begins with it and a dot
            QStringLiteral("Library/Caches/com.example.tool.agent.data"),  // an installed ID and a dot begin it
            QStringLiteral("Library/Caches/org.owned.app"),                // the start of an installed ID
            QStringLiteral("Library/Caches/com.apple.Safari"),
            QStringLiteral("Library/Caches/APPLE.thing.x"),
            QStringLiteral("Library/Caches/two.parts"),
            QStringLiteral("Library/Caches/Google"),                       // skipAppSupport, one part anyway
            QStringLiteral("Library/Application Support/Google"),          // skipAppSupport
            QStringLiteral("Library/Application Support/.hidden"),
            QStringLiteral("Library/Application Support/Editor-Data"),     // matches an installed name
            QStringLiteral(".config/editor"),                              // an installed program's key
            QStringLiteral(".config/git"),                                 // an installed package
            QStringLiteral(".cache/fontconfig"),                           // shared by the desktop
            QStringLiteral(".local/share/gtk-4.0"),
            QStringLiteral(".config/user-dirs.dirs"),
            QStringLiteral(".local/share/Trash"),
            QStringLiteral(".cache/godot"),                                // a rule's own path
            QStringLiteral(".var/app/org.owned.app.Viewer"),               // installed Flatpak
            QStringLiteral("snap/vlc"),                                    // installed snap
        };
        for (const QString& p : shouldFind + shouldNot) env.mkdir(p);
        env.write(QStringLiteral("Library/Preferences/com.example.tool.plist"), 10);  // owned

        platform::ApplicationEntry viewer = entry(QStringLiteral("org.owned.app.Viewer"));
        viewer.flatpakId = viewer.id;
        viewer.kind = platform::InstallKind::flatpak;
        platform::ApplicationEntry vlc = entry(QStringLiteral("vlc_vlc"), QStringLiteral("/snap/bin/vlc"));
        vlc.kind = platform::InstallKind::snap;
        vlc.snapName = QStringLiteral("vlc");
        viewer.name = QStringLiteral("Viewer");
        vlc.name = QStringLiteral("VLC");
        InstalledSet installed =
            InstalledSet::of({entry(QStringLiteral("com.example.tool.agent"), {}, QStringLiteral("Agent")),
                              entry(QStringLiteral("editor"), QStringLiteral("/opt/e/editor"), QStringLiteral("Editor")),
                              viewer, vlc});
        installed.programs = {QStringLiteral("git")};
        const QList<Leftover> found = findLeftovers(installed);
        QStringList got = relPaths(found, env.home());
        got.sort();
        QStringList want = shouldFind;
        want.sort();
        QCOMPARE(got, want);
        for (const Leftover& l : found) QVERIFY(!l.selected);
    }

    // What counts as installed on Linux, read now: launcher entries, the distribution's
    // packages, snaps and the commands on PATH each keep their plain-named settings, while
    // those of a removed application are offered.
    void leftoversOfAnOrdinaryHome() {
        EnvScope env;
        FakePackages pm;
        pm.packages.insert(QStringLiteral("libreoffice-core"), {});
        pm.packages.insert(QStringLiteral("gitk:amd64"), {});
        env.runner(pm.runner());
        QTemporaryDir bin;
        QVERIFY(!writeProgram(bin.filePath(QStringLiteral("mytool"))).isEmpty());
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ":relative");
        QVERIFY(QDir().mkpath(env.system() + QStringLiteral("/snap/spotifyx/current")));
        writeEntry(env.dataHome() + QStringLiteral("/applications"), QStringLiteral("org.keep.Writer.desktop"),
                   QStringLiteral("Name=Writer\nExec=/opt/writer/writerapp %F"));
        const QStringList kept{".config/libreoffice-core", ".config/gitk", ".config/mytool", ".cache/spotifyx",
                               ".config/writerapp", ".local/share/org.keep.Writer"};
        const QStringList offered{".config/discord", ".local/share/discord", ".cache/discord"};
        for (const QString& p : kept + offered) env.mkdir(p);
        const QList<Leftover> found = findLeftovers();
        qputenv("PATH", oldPath);
        QStringList got = relPaths(found, env.home());
        got.sort();
        QStringList want = offered;
        want.sort();
        QCOMPARE(got, want);
        QVERIFY(pm.calls().contains(QStringLiteral("dpkg-query -W -f=${Package}\n")));
    }

    // An installed Flatpak keeps its data whether `flatpak list` names it or only its
    // installation's folder holds it, and whether or not it exports a launcher entry; the
    // data of a Flatpak that is gone is offered.
    void installedFlatpaksKeepTheirData() {
        EnvScope env;
        FakePackages pm;
        pm.flatpaks.insert(QStringLiteral("com.discordapp.Discord"), QStringLiteral("0.0.1"));
        env.runner(pm.runner());
        QVERIFY(QDir().mkpath(env.dataHome() + QStringLiteral("/flatpak/app/org.folder.Only/current")));
        QVERIFY(QDir().mkpath(env.system() + QStringLiteral("/var/lib/flatpak/app/org.system.Wide/current")));
        const QStringList kept{".var/app/com.discordapp.Discord", ".config/com.discordapp.Discord",
                               ".var/app/org.folder.Only",        ".cache/org.folder.Only",
                               ".var/app/org.system.Wide",        ".local/share/org.system.Wide.Data"};
        const QStringList offered{".var/app/org.gone.Tool", ".config/org.gone.Tool"};
        for (const QString& p : kept + offered) env.mkdir(p);
        QStringList got = relPaths(findLeftovers(), env.home());
        got.sort();
        QStringList want = offered;
        want.sort();
        QCOMPARE(got, want);
        QVERIFY(pm.calls().contains(QStringLiteral("flatpak list --app --columns=application,version")));
    }

    // Ownership through identifiers, as a table.
    void ownership_data() {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("owned");
        QTest::newRow("id begins with name.") << "com.example.tool.agent" << "com.example.tool" << true;
        QTest::newRow("name begins with id.") << "com.example.tool" << "com.example.tool.data" << true;
        QTest::newRow("equal, any case") << "com.example.tool" << "COM.Example.Tool" << true;
        QTest::newRow("shorter id only") << "com.example" << "com.zzzz.qqqq" << false;
        QTest::newRow("no dot boundary") << "com.example.tool" << "com.example.toolbox" << false;
    }
    void ownership() {
        QFETCH(QString, installed);
        QFETCH(QString, name);
        QFETCH(bool, owned);
        QCOMPARE(InstalledSet::of({entry(installed, {}, QStringLiteral("Unrelated"))}).owns(name), owned);
    }

    // Which related files and leftovers may move to the Trash. Each refused row is refused
    // for one reason only: outside the home folder (a link leading out, a sibling folder
    // that only starts with the home folder's name), a never-level place on the way to the
    // item (a link kept in one), or a never-level place it leads to (a link into one). The
    // refused item stays where it is, and so does what a link leads to.
    void relatedMoveRefusals_data() {
        QTest::addColumn<QString>("item");  // home-relative; "@x" is <home>x
        QTest::addColumn<bool>("moves");
        QTest::newRow("plain cache folder") << ".cache/org.example.Tool" << true;
        QTest::newRow("link leading out of the home") << ".cache/org.example.Out" << false;
        QTest::newRow("sibling of the home") << "@x/org.example.Tool" << false;
        QTest::newRow("link kept in a never place") << "Documents/org.example.Kept" << false;
        QTest::newRow("link into a never place") << ".cache/org.example.Docs" << false;
    }
    void relatedMoveRefusals() {
        QFETCH(QString, item);
        QFETCH(bool, moves);
        EnvScope env;
        QTemporaryDir outside;
        const QString h = home();
        QVERIFY(QDir().mkpath(h + QStringLiteral("/.cache/org.example.Tool")));
        QVERIFY(QDir().mkpath(h + QStringLiteral("x/org.example.Tool")));
        QVERIFY(QDir().mkpath(h + QStringLiteral("/.cache/org.example.Target")));
        QVERIFY(QDir().mkpath(h + QStringLiteral("/Documents")));
        QVERIFY(QFile::link(outside.path(), h + QStringLiteral("/.cache/org.example.Out")));
        QVERIFY(QFile::link(h + QStringLiteral("/.cache/org.example.Target"), h + QStringLiteral("/Documents/org.example.Kept")));
        QVERIFY(QFile::link(h + QStringLiteral("/Documents"), h + QStringLiteral("/.cache/org.example.Docs")));
        const QString path = item.startsWith(QLatin1Char('@')) ? h + item.mid(1) : h + QLatin1Char('/') + item;
        QCOMPARE(relatedMayMove(path), moves);
        const TrashItemsOutcome out = processTrashItems({BasketItem{path, 4}}, relatedMayMove, {});
        QCOMPARE(out.moved.contains(path), moves);
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !moves);
        QVERIFY(QFileInfo::exists(outside.path()));
        QVERIFY(QFileInfo::exists(h + QStringLiteral("/.cache/org.example.Target")));
    }
};

QTEST_GUILESS_MAIN(RelatedFilesTest)
#include "tst_relatedfiles.moc"
