#include "apps/AppCatalog.h"
#include "apps/AppsVM.h"
#include "apps/LeftoverSearch.h"
#include "apps/RelatedFiles.h"
#include "apps/ui/AppListPane.h"
#include "apps/ui/LeftoversTab.h"
#include "kit/TextLabel.h"
#include "fixtures/AppsFixture.h"
#include "fixtures/LauncherEntries.h"
#include "fixtures/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vantrel;

namespace appowners {

// PATH as a test sets it, put back when it ends.
struct PathScope {
    explicit PathScope(const QString& path) : old(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(path)); }
    ~PathScope() { qputenv("PATH", old); }
    QByteArray old;
};

// What a Debian package puts on the machine, as the package installs it, with its folders
// below the fixture's system root ("@ROOT@" in an entry stands for it).
struct DebianApp {
    QString id;  // the desktop-file ID the application is selected by
    QString package;
    QList<QPair<QString, QString>> entries;   // file name ("=package" when not `package`'s), lines
    QList<QPair<QString, QString>> metainfo;  // file name, document
    QStringList programs;       // root-relative; "a->b": a is a link to b
    QStringList systemFolders;  // root-relative folder "=" the packages dpkg names as its owners
    QStringList folders;        // home-relative: where the application keeps its data
};

QString metainfo(const QString& id, const QString& launchable, const QString& developer) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<component type=\"desktop-application\">\n"
                          "  <id>%1</id>\n  <launchable type=\"desktop-id\">%2</launchable>\n"
                          "  <name>N</name>\n  <developer_name>%3</developer_name>\n</component>\n")
        .arg(id, launchable, developer);
}

// The entries, metadata, programs and folders Debian 12's packages install (their
// entries' main groups, the keys that matter), and the folders each keeps in the home.
DebianApp debianApp(const QString& name) {
    if (name == QLatin1String("Firefox ESR"))
        // firefox-esr ships no AppStream metadata; it installs /usr/lib/mozilla.
        return {"firefox-esr",
                "firefox-esr",
                {{"firefox-esr.desktop",
                  "Name=Firefox ESR\nExec=@ROOT@/usr/lib/firefox-esr/firefox-esr %u\nIcon=firefox-esr\n"
                  "Categories=Network;WebBrowser;\nStartupWMClass=firefox-esr\nStartupNotify=true"}},
                {},
                {"usr/bin/firefox-esr->usr/lib/firefox-esr/firefox-esr"},
                {"usr/lib/firefox-esr=firefox-esr", "usr/lib/mozilla=firefox-esr"},
                {".mozilla", ".cache/mozilla"}};
    if (name == QLatin1String("Thunderbird"))
        return {"thunderbird",
                "thunderbird",
                {{"thunderbird.desktop",
                  "Name=Thunderbird\nExec=@ROOT@/usr/bin/thunderbird %u\nIcon=thunderbird\n"
                  "Categories=Network;Email;News;GTK;\nStartupWMClass=thunderbird-default"}},
                {{"net.thunderbird.Thunderbird.appdata.xml",
                  metainfo("net.thunderbird.Thunderbird", "thunderbird.desktop", "Thunderbird Project")}},
                {"usr/bin/thunderbird"},
                {"usr/lib/thunderbird=thunderbird"},
                {".thunderbird", ".cache/thunderbird"}};
    if (name == QLatin1String("LibreOffice"))
        // Each part of the suite has its entry, all starting the one libreoffice program.
        return {"libreoffice-writer",
                "libreoffice-writer",
                {{"libreoffice-startcenter.desktop=libreoffice-common",
                  "Name=LibreOffice\nExec=libreoffice %U\nIcon=libreoffice-startcenter\nCategories=Office;\n"
                  "StartupWMClass=libreoffice-startcenter"},
                 {"libreoffice-writer.desktop",
                  "Name=LibreOffice Writer\nExec=libreoffice --writer %U\nIcon=libreoffice-writer\n"
                  "Categories=Office;WordProcessor;\nStartupWMClass=libreoffice-writer"},
                 {"libreoffice-calc.desktop=libreoffice-calc",
                  "Name=LibreOffice Calc\nExec=libreoffice --calc %U\nIcon=libreoffice-calc\n"
                  "Categories=Office;Spreadsheet;\nStartupWMClass=libreoffice-calc"}},
                {{"libreoffice-writer.appdata.xml",
                  metainfo("libreoffice-writer.desktop", "libreoffice-writer.desktop", "The Document Foundation")},
                 {"libreoffice-calc.appdata.xml",
                  metainfo("libreoffice-calc.desktop", "libreoffice-calc.desktop", "The Document Foundation")}},
                {"usr/bin/libreoffice->usr/lib/libreoffice/program/soffice"},
                {"usr/lib/libreoffice=libreoffice-common, libreoffice-core, libreoffice-writer, libreoffice-calc"},
                {".config/libreoffice"}};
    if (name == QLatin1String("GIMP"))
        return {"gimp",
                "gimp",
                {{"gimp.desktop",
                  "Name=GNU Image Manipulation Program\nExec=gimp-2.10 %U\nTryExec=gimp-2.10\nIcon=gimp\n"
                  "Categories=Graphics;2DGraphics;RasterGraphics;GTK;\nStartupNotify=true"}},
                {{"org.gimp.GIMP.appdata.xml", metainfo("org.gimp.GIMP", "gimp.desktop", "The GIMP team")}},
                {"usr/bin/gimp-2.10", "usr/bin/gimp->usr/bin/gimp-2.10"},
                {"usr/lib/gimp=gimp", "usr/share/gimp=gimp-data"},
                {".config/GIMP", ".cache/gimp"}};
    if (name == QLatin1String("Chromium"))
        return {"chromium",
                "chromium",
                {{"chromium.desktop",
                  "Name=Chromium Web Browser\nExec=@ROOT@/usr/bin/chromium %U\nIcon=chromium\n"
                  "Categories=Network;WebBrowser;\nStartupWMClass=chromium"}},
                {},
                {"usr/bin/chromium"},
                {"usr/lib/chromium=chromium"},
                {".config/chromium", ".cache/chromium"}};
    // VLC: the entry is the vlc package's, the program vlc-bin's.
    return {"vlc",
            "vlc",
            {{"vlc.desktop",
              "Name=VLC media player\nExec=@ROOT@/usr/bin/vlc --started-from-file %U\nTryExec=@ROOT@/usr/bin/vlc\n"
              "Icon=vlc\nCategories=AudioVideo;Player;Recorder;"},
             {"vlc-opendvd.desktop",
              "Name=VLC media player (DVD)\nNoDisplay=true\nExec=@ROOT@/usr/bin/vlc --started-from-file dvd://%f\nIcon=vlc"}},
            {{"org.videolan.vlc.appdata.xml", metainfo("org.videolan.vlc", "vlc.desktop", "VideoLAN et al.")}},
            {"usr/bin/vlc"},
            {"usr/share/vlc=vlc-data", "usr/lib/x86_64-linux-gnu/vlc=vlc-plugin-base"},
            {".config/vlc", ".local/share/vlc", ".cache/vlc"}};
}

const QStringList debianApps{"Firefox ESR", "Thunderbird", "LibreOffice", "GIMP", "Chromium", "VLC"};

void install(AppsFixture& f, const DebianApp& a) {
    const QString root = f.env.system();
    for (const auto& [file, lines] : a.entries) {
        const QString path = writeEntry(root + QStringLiteral("/usr/share/applications"), file.section(QLatin1Char('='), 0, 0),
                                        QString(lines).replace(QStringLiteral("@ROOT@"), root));
        const QString package = file.contains(QLatin1Char('=')) ? file.section(QLatin1Char('='), 1) : a.package;
        f.pm.owners.insert(path, package);
        f.pm.packages.insert(package, {QStringLiteral("1.0"), 1000, QStringLiteral("optional")});
    }
    f.pm.packages.insert(a.package, {QStringLiteral("1.0"), 1000, QStringLiteral("optional")});
    for (const auto& [file, xml] : a.metainfo) {
        QDir().mkpath(root + QStringLiteral("/usr/share/metainfo"));
        QFile out(root + QStringLiteral("/usr/share/metainfo/") + file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(xml.toUtf8());
    }
    for (const QString& p : a.programs) {
        const QStringList link = p.split(QStringLiteral("->"));
        const QString target = root + QLatin1Char('/') + link.last();
        if (!QFileInfo::exists(target)) QVERIFY(!writeProgram(target).isEmpty());
        if (link.size() == 2) {
            const QString at = root + QLatin1Char('/') + link.first();
            QVERIFY(QDir().mkpath(QFileInfo(at).path()));
            QVERIFY(QFile::link(target, at));
        }
    }
    for (const QString& s : a.systemFolders) {
        const QString path = root + QLatin1Char('/') + s.section(QLatin1Char('='), 0, 0);
        QVERIFY(QDir().mkpath(path));
        f.pm.owners.insert(path, s.section(QLatin1Char('='), 1));
    }
}

QStringList homeRelative(const QList<Leftover>& list, const QString& home) {
    QStringList out;
    for (const Leftover& l : list) out << l.path.mid(home.size() + 1);
    return out;
}

bool searchLeftovers(AppsFixture& f) {
    f.vm.loadLeftovers();
    return QTest::qWaitFor([&f] { return !f.vm.leftLoading(); }, 60000);
}

bool selectApp(AppsFixture& f, const QString& id) {
    f.vm.load();
    if (!QTest::qWaitFor([&f] { return !f.vm.loading(); }, 60000)) return false;
    for (const AppInfo& a : f.vm.apps())
        if (a.bundleID == id) {
            f.vm.select(a);
            return QTest::qWaitFor([&f] { return !f.vm.relatedLoading(); }, 60000);
        }
    return false;
}

QStringList names(const QList<AppInfo>& apps) {
    QStringList out;
    for (const AppInfo& a : apps) out << a.name;
    return out;
}

// Whether a folder lies where the leftover search looks (the home folder's own dot
// folders are an application's related files only).
bool searchedPlace(const QString& rel) {
    return rel.startsWith(QLatin1String(".config/")) || rel.startsWith(QLatin1String(".cache/")) ||
           rel.startsWith(QLatin1String(".local/share/"));
}

}  // namespace appowners

using namespace appowners;

// Which folders belong to which installed software: the applications' own, as their
// related files and never as leftovers; other software's, never one application's.
class AppOwnersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With the desktop's usual applications installed as Debian installs them, none of
    // their folders is a leftover and each application's related files hold its own;
    // once one is removed, its folders are leftovers.
    void debianApplicationsKeepTheirFolders_data() {
        QTest::addColumn<QString>("name");
        for (const QString& n : debianApps) QTest::newRow(qPrintable(n)) << n;
    }
    void debianApplicationsKeepTheirFolders() {
        QFETCH(QString, name);
        const DebianApp app = debianApp(name);
        QStringList all;
        for (const QString& n : debianApps) all << debianApp(n).folders;
        {
            AppsFixture f;
            const PathScope path(f.env.system() + QStringLiteral("/usr/bin"));
            for (const QString& n : debianApps) install(f, debianApp(n));
            for (const QString& rel : all) f.env.write(rel + QStringLiteral("/data"), 4096);

            QVERIFY(searchLeftovers(f));
            QVERIFY(!f.vm.packagesUnknown());
            const QStringList offered = homeRelative(f.vm.leftovers(), f.env.home());
            for (const QString& rel : all) QVERIFY2(!offered.contains(rel), qPrintable(rel + " offered as a leftover"));

            QVERIFY(selectApp(f, app.id));
            const QStringList related = homeRelative(f.vm.related(), f.env.home());
            for (const QString& rel : app.folders)
                QVERIFY2(related.contains(rel), qPrintable(rel + " not among " + related.join(QLatin1Char(','))));
            // Nor does it take another application's folders.
            for (const QString& rel : all)
                if (!app.folders.contains(rel)) QVERIFY2(!related.contains(rel), qPrintable(rel));
        }
        {
            // The same home after the application was removed (the others stay).
            AppsFixture f;
            const PathScope path(f.env.system() + QStringLiteral("/usr/bin"));
            for (const QString& n : debianApps)
                if (n != name) install(f, debianApp(n));
            for (const QString& rel : all) f.env.write(rel + QStringLiteral("/data"), 4096);
            QVERIFY(searchLeftovers(f));
            const QStringList offered = homeRelative(f.vm.leftovers(), f.env.home());
            for (const QString& rel : app.folders)
                if (searchedPlace(rel)) QVERIFY2(offered.contains(rel), qPrintable(rel + " not offered once removed"));
        }
    }

    // Data under a name that an installed package's name or a software folder's begins
    // with is that software's, never a leftover: evolution-data-server keeps the mail and
    // calendars in ~/.local/share/evolution although nothing is named just evolution.
    void namesOtherSoftwareBeginsWithAreNoLeftovers_data() {
        QTest::addColumn<QString>("owner");  // "package:…", "system:…" or "" for none
        QTest::newRow("a package") << "package:evolution-data-server";
        QTest::newRow("a software folder") << "system:usr/share/evolution-data-server";
        QTest::newRow("none") << "";
    }
    void namesOtherSoftwareBeginsWithAreNoLeftovers() {
        QFETCH(QString, owner);
        AppsFixture f;
        const QString kind = owner.section(QLatin1Char(':'), 0, 0), name = owner.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("package")) f.pm.packages.insert(name, {});
        if (kind == QLatin1String("system")) QVERIFY(QDir().mkpath(f.env.system() + QLatin1Char('/') + name));
        f.env.write(QStringLiteral(".local/share/evolution/mail/inbox"), 4096);
        f.env.write(QStringLiteral(".config/evolution/sources/x"), 4096);
        QVERIFY(searchLeftovers(f));
        QStringList offered = homeRelative(f.vm.leftovers(), f.env.home());
        offered.sort();
        QCOMPARE(offered, owner.isEmpty() ? (QStringList{".config/evolution", ".local/share/evolution"}) : QStringList{});
    }

    // A developer named in one word names the folders its applications keep (Mozilla's
    // ~/.mozilla); one of several words names none, and a developer that two installed
    // applications share names no folder of one of them.
    void developerNamesItsFolders() {
        QCOMPARE(developerKey(QStringLiteral("Mozilla")), QStringLiteral("mozilla"));
        QCOMPARE(developerKey(QStringLiteral("The GIMP team")), QString());
        QCOMPARE(developerKey(QStringLiteral("VideoLAN et al.")), QString());
        QCOMPARE(developerKey(QStringLiteral("KD")), QString());

        EnvScope env;
        env.write(QStringLiteral(".mozilla/firefox/profiles.ini"), 100);
        env.write(QStringLiteral(".cache/mozilla/firefox/x"), 100);
        AppInfo firefox;
        firefox.bundleID = QStringLiteral("org.mozilla.firefox");
        firefox.name = QStringLiteral("Firefox");
        firefox.kind = AppKind::other;
        firefox.executable = QStringLiteral("/opt/firefox/firefox");
        QVERIFY(relatedFiles(firefox, {}).isEmpty());
        firefox.publisher = QStringLiteral("Mozilla");
        QStringList found = homeRelative(relatedFiles(firefox, {}), env.home());
        found.sort();
        QCOMPARE(found, (QStringList{".cache/mozilla", ".mozilla"}));
        AppInfo other = firefox;
        other.bundleID = QStringLiteral("org.mozilla.Thunderbird");
        other.executable = QStringLiteral("/opt/thunderbird/thunderbird");
        QVERIFY(relatedFiles(firefox, {relatedKeys(other)}).isEmpty());

        // The leftover search counts the developer of an installed entry's metadata.
        platform::ApplicationEntry e;
        e.id = QStringLiteral("org.mozilla.firefox");
        e.name = QStringLiteral("Firefox");
        QVERIFY(!InstalledSet::of({e}).owns(QStringLiteral("mozilla")));
        QVERIFY(InstalledSet::of({e}, {{e.id, QStringLiteral("Mozilla")}}).owns(QStringLiteral("mozilla")));
    }

    // In the home folder itself only an application's folder is its own (~/.thunderbird):
    // the dot files there are the shell's and the desktop's, whatever an application is
    // called.
    void homeDotFilesAreNoOnesFiles() {
        EnvScope env;
        env.write(QStringLiteral(".profile"), 100);
        env.write(QStringLiteral(".Bashrc"), 100);
        env.write(QStringLiteral(".cache/profile/x"), 100);
        AppInfo app;
        app.kind = AppKind::appImage;
        app.path = app.executable = env.home() + QStringLiteral("/Applications/Profile-1.0-x86_64.AppImage");
        app.bundleID = QStringLiteral("bashrc");
        QCOMPARE(homeRelative(relatedFiles(app, {}), env.home()), QStringList{".cache/profile"});
    }

    // An AppImage named after other software is offered none of that software's folders:
    // a command on PATH, an installed package, a folder of installed software, a Flatpak
    // or this program owns them. Without that owner, the folder is the AppImage's.
    void otherSoftwaresFoldersAreNoAppImagesFiles_data() {
        QTest::addColumn<QString>("file");    // the AppImage's file name
        QTest::addColumn<QString>("id");      // its entry's desktop-file ID
        QTest::addColumn<QString>("folder");  // home-relative
        QTest::addColumn<QString>("owner");   // "command:", "package:", "system:", "flatpak:", "" (this program)
        QTest::newRow("git") << "git-2.45.2-x86_64.AppImage" << "appimagekit_1f2e-git" << ".config/git"
                             << "command:git";
        QTest::newRow("containers") << "containers-1.0-x86_64.AppImage" << "appimagekit_2a3b-containers"
                                    << ".local/share/containers" << "system:usr/share/containers";
        QTest::newRow("libvirt") << "libvirt-9.0.AppImage" << "appimagekit_3c4d-libvirt" << ".local/share/libvirt"
                                 << "system:usr/lib/x86_64-linux-gnu/libvirt";
        QTest::newRow("evolution") << "Evolution-3.46-x86_64.AppImage" << "appimagekit_4e5f-evolution"
                                   << ".local/share/evolution" << "package:evolution";
        // No package, command or folder is named just evolution on a GNOME desktop: its
        // data server's name and folders begin with it.
        QTest::newRow("evolution-data-server") << "evolution-3.46.AppImage" << "appimagekit_4e5f-evolution"
                                               << ".local/share/evolution" << "package:evolution-data-server";
        QTest::newRow("evolution-data-server folder")
            << "evolution-3.46.AppImage" << "appimagekit_4e5f-evolution" << ".local/share/evolution"
            << "system:usr/libexec/evolution-data-server";
        QTest::newRow("pipewire") << "pipewire-1.0.AppImage" << "appimagekit_5a6b-pipewire" << ".config/pipewire"
                                  << "command:pipewire";
        QTest::newRow("wireplumber") << "wireplumber-0.4.AppImage" << "appimagekit_6c7d-wireplumber"
                                     << ".local/state/wireplumber" << "package:wireplumber";
        QTest::newRow("flatpak id") << "GIMP-2.10.38-x86_64.AppImage" << "org.gimp.GIMP" << ".var/app/org.gimp.GIMP"
                                    << "flatpak:org.gimp.GIMP";
        QTest::newRow("this program") << "Vantrel-1.0-x86_64.AppImage" << "appimagekit_7e8f-vantrel"
                                      << ".local/share/Vantrel" << "";
    }
    void otherSoftwaresFoldersAreNoAppImagesFiles() {
        QFETCH(QString, file);
        QFETCH(QString, id);
        QFETCH(QString, folder);
        QFETCH(QString, owner);
        for (const bool ownerPresent : {true, false}) {
            if (!ownerPresent && owner.isEmpty()) continue;  // this program is always there
            AppsFixture f;
            const PathScope path(f.env.system() + QStringLiteral("/usr/bin"));
            QVERIFY(QDir().mkpath(f.env.system() + QStringLiteral("/usr/bin")));
            const QString kind = owner.section(QLatin1Char(':'), 0, 0), name = owner.section(QLatin1Char(':'), 1);
            if (ownerPresent && kind == QLatin1String("command"))
                QVERIFY(!writeProgram(f.env.system() + QStringLiteral("/usr/bin/") + name).isEmpty());
            if (ownerPresent && kind == QLatin1String("package")) f.pm.packages.insert(name, {});
            if (ownerPresent && kind == QLatin1String("system"))
                QVERIFY(QDir().mkpath(f.env.system() + QLatin1Char('/') + name));
            if (ownerPresent && kind == QLatin1String("flatpak")) f.pm.flatpaks.insert(name, QStringLiteral("2.10"));
            const QString image = writeProgram(f.env.home() + QStringLiteral("/Applications/") + file);
            writeEntry(f.apps, id + QStringLiteral(".desktop"), QStringLiteral("Name=Tool\nExec=") + image);
            f.env.write(folder + QStringLiteral("/data"), 4096);

            QVERIFY(selectApp(f, id));
            const bool offered = homeRelative(f.vm.related(), f.env.home()).contains(folder);
            QVERIFY2(offered != ownerPresent, qPrintable(QStringLiteral("%1 offered: %2, its owner there: %3")
                                                             .arg(folder)
                                                             .arg(offered)
                                                             .arg(ownerPresent)));
        }
    }

    // A packaged application's other keys (its one-word developer, its icon, its window
    // class) pass the same owners as an AppImage's name: a folder of installed software that
    // another package ships names that software's data. A folder its own package alone
    // ships names its own.
    void otherSoftwaresFoldersAreNoPackagedApplicationsFiles_data() {
        QTest::addColumn<QString>("key");     // "developer=…", "icon=…" or "class=…"
        QTest::addColumn<QString>("folder");  // home-relative
        QTest::addColumn<QString>("owner");   // root-relative software folder "=" the package that ships it
        QTest::newRow("developer Mozilla") << "developer=Mozilla" << ".mozilla" << "usr/lib/mozilla=firefox-esr";
        QTest::newRow("icon libvirt") << "icon=libvirt" << ".config/libvirt"
                                      << "usr/lib/x86_64-linux-gnu/libvirt=libvirt0";
        QTest::newRow("window class containers") << "class=containers" << ".local/share/containers"
                                                 << "usr/share/containers=containers-common";
        QTest::newRow("a folder of its own package") << "class=webtoolkit" << ".config/webtoolkit"
                                                     << "usr/share/webtoolkit=webtool";
    }
    void otherSoftwaresFoldersAreNoPackagedApplicationsFiles() {
        QFETCH(QString, key);
        QFETCH(QString, folder);
        QFETCH(QString, owner);
        const QString kind = key.section(QLatin1Char('='), 0, 0), value = key.section(QLatin1Char('='), 1);
        const QString ownerPackage = owner.section(QLatin1Char('='), 1);
        for (const bool ownerPresent : {true, false}) {
            AppsFixture f;
            const PathScope path(f.env.system() + QStringLiteral("/usr/bin"));
            DebianApp app{"webtool", "webtool",
                          {{"webtool.desktop", QStringLiteral("Name=Web Tool\nExec=@ROOT@/usr/bin/webtool %u\nIcon=%1\n"
                                                              "StartupWMClass=%2")
                                                   .arg(kind == QLatin1String("icon") ? value : QStringLiteral("webtool"),
                                                        kind == QLatin1String("class") ? value : QStringLiteral("webtool"))}},
                          {{"org.example.WebTool.metainfo.xml",
                            metainfo("org.example.WebTool", "webtool.desktop",
                                     kind == QLatin1String("developer") ? value : QStringLiteral("Web Tool Makers"))}},
                          {"usr/bin/webtool"},
                          {},
                          {folder}};
            if (ownerPresent || ownerPackage == app.package) {
                app.systemFolders << owner;
                f.pm.packages.insert(ownerPackage, {});
            }
            install(f, app);
            f.env.write(folder + QStringLiteral("/data"), 4096);

            QVERIFY(selectApp(f, app.id));
            const bool offered = homeRelative(f.vm.related(), f.env.home()).contains(folder);
            const bool own = ownerPackage == app.package || !ownerPresent;
            QVERIFY2(offered == own, qPrintable(QStringLiteral("%1 offered: %2, another package ships it: %3")
                                                    .arg(folder)
                                                    .arg(offered)
                                                    .arg(!own)));
        }
    }

    // The home folder's shared dot folders and the folders every desktop shares belong to
    // nobody: an AppImage named after one is never offered it (nor, ticked, all it holds).
    void sharedFoldersAreNobodysFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");  // home-relative
        QTest::newRow("~/.local") << "local-1.0-x86_64.AppImage" << ".local";
        QTest::newRow("~/.config") << "Config-2.1.AppImage" << ".config";
        QTest::newRow("~/.cache") << "cache.AppImage" << ".cache";
        QTest::newRow("~/.java") << "Java-17.AppImage" << ".java";
        QTest::newRow("~/.config/autostart") << "autostart-1.0.AppImage" << ".config/autostart";
        QTest::newRow("~/.local/share/applications") << "applications.AppImage" << ".local/share/applications";
    }
    void sharedFoldersAreNobodysFiles() {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        AppsFixture f;
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Applications/") + file);
        writeEntry(f.apps, QStringLiteral("appimagekit_9a9b-tool.desktop"), QStringLiteral("Name=Tool\nExec=") + image);
        f.env.write(folder + QStringLiteral("/data"), 4096);
        QVERIFY(selectApp(f, QStringLiteral("appimagekit_9a9b-tool")));
        const QStringList offered = homeRelative(f.vm.related(), f.env.home());
        QVERIFY2(!offered.contains(folder), qPrintable(offered.join(u' ')));
    }

    // A package manager that hangs holds neither the list nor an application's related
    // files: each question of the load has its bound, the tab says what went unanswered,
    // and the owners of names are read with the list, never again on a selection.
    void hangingToolsHoldNothing_data() {
        QTest::addColumn<QString>("tool");  // "" for none
        QTest::addColumn<QString>("said");  // what the tab says went unanswered
        QTest::addColumn<bool>("offered");  // the application's own folder is among its files
        QTest::newRow("none") << "" << "" << true;
        QTest::newRow("flatpak") << "flatpak" << "Flatpak" << true;
        // Without the installed packages no name is sure to be the application's.
        QTest::newRow("dpkg-query") << "dpkg-query" << "gói" << false;
    }
    void hangingToolsHoldNothing() {
        QFETCH(QString, tool);
        QFETCH(QString, said);
        QFETCH(bool, offered);
        AppsFixture f;
        f.vm.setToolLimit(std::chrono::milliseconds(100));
        if (!tool.isEmpty()) f.pm.hang(tool);
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Drawbox-1.2-x86_64.AppImage"));
        writeEntry(f.apps, QStringLiteral("appimagekit_1a2b-drawbox.desktop"), QStringLiteral("Name=Drawbox\nExec=") + image);
        const QString gimp =
            writeEntry(f.env.dataDirs() + QStringLiteral("/applications"), QStringLiteral("gimp.desktop"),
                       QStringLiteral("Name=GIMP\nExec=/bin/true"));
        f.pm.owners.insert(gimp, QStringLiteral("gimp"));
        f.pm.packages.insert(QStringLiteral("gimp"), {QStringLiteral("2.10"), 21000, QStringLiteral("optional")});
        f.env.write(QStringLiteral(".config/drawbox/settings"), 4096);
        AppListPane pane(f.vm);

        QVERIFY(selectApp(f, QStringLiteral("appimagekit_1a2b-drawbox")));
        QCOMPARE(names(f.vm.apps()), (QStringList{QStringLiteral("Drawbox"), QStringLiteral("GIMP")}));
        QCOMPARE(f.vm.unreadNote().isEmpty(), said.isEmpty());
        QVERIFY2(f.vm.unreadNote().contains(said), qPrintable(f.vm.unreadNote()));
        pane.refresh();
        QCOMPARE(pane.unreadNote()->isVisibleTo(&pane), !said.isEmpty());
        QCOMPARE(pane.unreadNote()->text(), f.vm.unreadNote());

        const QString folder = f.env.home() + QStringLiteral("/.config/drawbox");
        const auto relatedPaths = [&f] {
            QStringList out;
            for (const Leftover& l : f.vm.related()) out << l.path;
            return out;
        };
        QCOMPARE(relatedPaths().contains(folder), offered);
        // Selecting again, and another application, asks no package manager.
        const QStringList asked = f.pm.calls();
        for (const QString& id : {QStringLiteral("gimp"), QStringLiteral("appimagekit_1a2b-drawbox")})
            for (const AppInfo& a : f.vm.apps())
                if (a.bundleID == id) {
                    f.vm.select(a);
                    QTRY_VERIFY(!f.vm.relatedLoading());
                }
        QCOMPARE(f.pm.calls(), asked);
        QCOMPARE(relatedPaths().contains(folder), offered);
    }

    // When the installed packages cannot be read (dpkg-query fails, runs out of time,
    // writes more than its bound, is missing or answers no list), no folder that a package
    // may own is a leftover and the tab says why; Flatpak data that is gone still is.
    void unknownPackagesLeaveNothingToGuess_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("how");  // 0 answered, 1 timed out, 2 too long, 3 missing, 4 garbage, 5 nothing, 6 blank lines
        QTest::addColumn<bool>("known");
        QTest::newRow("answers") << 0 << 0 << true;
        QTest::newRow("fails") << 2 << 0 << false;
        QTest::newRow("hangs") << -1 << 1 << false;
        QTest::newRow("floods") << -1 << 2 << false;
        QTest::newRow("missing") << -1 << 3 << false;
        QTest::newRow("not a list") << 0 << 4 << false;
        // A Debian system always has packages: an empty list is no answer.
        QTest::newRow("prints nothing") << 0 << 5 << false;
        QTest::newRow("prints blank lines") << 0 << 6 << false;
    }
    void unknownPackagesLeaveNothingToGuess() {
        QFETCH(int, status);
        QFETCH(int, how);
        QFETCH(bool, known);
        AppsFixture f;
        platform::RawProcessResult answer;
        answer.status = status;
        answer.output = "dpkg\nlibc6:amd64\n";
        answer.timedOut = how == 1;
        answer.tooLong = how == 2;
        answer.missing = how == 3;
        if (how == 4) answer.output = "dpkg-query: error: unknown option\n";
        if (how == 5) answer.output.clear();
        if (how == 6) answer.output = "\n  \n\n";
        f.pm.packageList = answer;
        f.env.mkdir(QStringLiteral(".config/gonetool/x"));
        f.env.mkdir(QStringLiteral(".cache/gonetool/x"));
        f.env.mkdir(QStringLiteral(".var/app/org.gone.Tool/x"));
        LeftoversTab tab(f.vm);
        QVERIFY(searchLeftovers(f));
        QStringList offered = homeRelative(f.vm.leftovers(), f.env.home());
        offered.sort();
        QCOMPARE(offered, known ? (QStringList{".cache/gonetool", ".config/gonetool", ".var/app/org.gone.Tool"})
                                : QStringList{".var/app/org.gone.Tool"});
        QCOMPARE(f.vm.packagesUnknown(), !known);
        tab.refresh();
        QCOMPARE(tab.packagesNote()->isVisibleTo(&tab), !known);

        // Nor is such a folder one application's related files: an AppImage named after
        // software whose package cannot be seen is not offered that software's data.
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Applications/containers-1.0.AppImage"));
        writeEntry(f.apps, QStringLiteral("appimagekit_2a3b-containers.desktop"), QStringLiteral("Name=Tool\nExec=") + image);
        f.env.write(QStringLiteral(".local/share/containers/storage"), 4096);
        QVERIFY(selectApp(f, QStringLiteral("appimagekit_2a3b-containers")));
        QCOMPARE(homeRelative(f.vm.related(), f.env.home()).contains(QStringLiteral(".local/share/containers")), known);
    }
};

QTEST_MAIN(AppOwnersTest)
#include "tst_appowners.moc"
