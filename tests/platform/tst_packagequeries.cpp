/*
 * Feeds prepared tool output and made-up folder trees to the package queries and checks what they
 * make of them. The dpkg and Flatpak tests install a runner through Hooks, which answers in place
 * of the real tools and in some tests also records or counts the calls. The folder and snap tests
 * build files below TestEnv's system root instead. In each test the runner or the tree has to be
 * in place before the first query.
 */
#include "fixtures/Hooks.h"
#include "fixtures/TestEnv.h"
#include "platform/desktop/PackageQueries.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vantrel;

// The package managers' answers as the real tools print them, through the runner.
class PackageQueriesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The runner gives the same answer to every call, so the recorded calls, not the answer, show
    // that four files cost one query.
    void ownersFromOneQuery() {
        Hooks hooks;
        QList<QStringList> calls;
        hooks.runner([&calls](const QString& tool, const QStringList& args, bool) {
            // Only the tool's file name is kept, so the comparison does not depend on the folder
            // the tool is in.
            calls << (QStringList{QFileInfo(tool).fileName()} + args);
            platform::RawProcessResult r;
            // Status 1 must not discard the output: the lines for the files that were found still
            // count, unlike after a timeout.
            r.status = 1;  // some were not found
            // Two of these lines must yield no owner: the diversion line names no package that
            // ships the file, and the vim line is about a path nobody asked for.
            r.output = "gimp: /usr/share/applications/gimp.desktop\n"
                       "libreoffice-calc:amd64, libreoffice-core: /usr/share/applications/calc.desktop\n"
                       "diversion by x from: /usr/share/applications/other.desktop\n"
                       "vim: /usr/share/applications/not-asked.desktop\n";
            return r;
        });
        const QStringList files{QStringLiteral("/usr/share/applications/gimp.desktop"),
                                QStringLiteral("/usr/share/applications/calc.desktop"),
                                QStringLiteral("/usr/share/applications/other.desktop"),
                                QStringLiteral("/usr/share/applications/none.desktop")};
        const auto owners = platform::packageOwners(files);
        QCOMPARE(calls.size(), 1);
        // The "--" ends the options, so a path that starts with a dash is still taken as a path.
        QCOMPARE(calls[0].mid(0, 3), (QStringList{QStringLiteral("dpkg-query"), QStringLiteral("-S"), QStringLiteral("--")}));
        QCOMPARE(calls[0].mid(3), files);
        // Four files were asked about and two have owners: other.desktop has only the diversion
        // line, and none.desktop has no line at all.
        QCOMPARE(owners.size(), 2);
        QCOMPARE(owners.value(files[0]), QStringLiteral("gimp"));
        // A Multi-Arch package is named without its architecture.
        QCOMPARE(owners.value(files[1]), QStringLiteral("libreoffice-calc"));
        QVERIFY(platform::packageOwners({}).isEmpty());
        QCOMPARE(calls.size(), 1);  // nothing asked: no query
        // Every package that ships a path, not only the first.
        const auto all = platform::packagesOwning(files).value_or(QHash<QString, QStringList>());
        QCOMPARE(all.value(files[1]), (QStringList{QStringLiteral("libreoffice-calc"), QStringLiteral("libreoffice-core")}));
        QCOMPARE(all.value(files[0]), QStringList{QStringLiteral("gimp")});
        QVERIFY(!all.contains(files[2]));
    }

    // The folders of installed software by lower-cased name: the sub-folders of the
    // software places and of /usr/lib's multiarch folders; files there name nothing.
    void softwareFoldersByName() {
        TestEnv env;
        const QString root = env.system();
        for (const char* f : {"/usr/share/Containers", "/usr/lib/x86_64-linux-gnu/libvirt", "/usr/lib/mozilla", "/opt/zoom",
                              "/usr/libexec/evolution", "/usr/local/share/tool"})
            QVERIFY(QDir().mkpath(root + QLatin1String(f)));
        QVERIFY(writeFile(root + QStringLiteral("/usr/lib/libfoo.so"), 10));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/usr/lib/mozilla/deeper")));
        const auto folders = platform::softwareFolders();
        for (const char* n : {"containers", "libvirt", "mozilla", "zoom", "evolution", "tool"})
            QVERIFY2(folders.contains(QLatin1String(n)), n);
        // Only the key is lower-cased; the path keeps the spelling on disk, which a case-sensitive
        // file system needs.
        QCOMPARE(folders.value(QStringLiteral("containers")), QStringList{root + QStringLiteral("/usr/share/Containers")});
        QVERIFY(!folders.contains(QStringLiteral("libfoo.so")));
        // This folder is as deep as libvirt above, but its parent mozilla is not a multiarch
        // folder, so the search does not go into it.
        QVERIFY(!folders.contains(QStringLiteral("deeper")));
    }

    // One query serves three packages. Its answer has tab-separated fields: name, version,
    // installed size in kB and priority. The line without tabs must not spoil the others.
    void factsFromOneQuery() {
        Hooks hooks;
        int runs = 0;
        hooks.runner([&runs](const QString&, const QStringList& args, bool) {
            ++runs;
            platform::RawProcessResult r;
            r.status = 0;
            // Only a call that starts with -W gets the list; a query in another form would see
            // empty output and find no facts.
            if (args.value(0) == QLatin1String("-W"))
                r.output = "gimp\t2.10.34-1\t21000\toptional\n"
                           "libreoffice-calc:amd64\t4:7.4\t35000\toptional\n"
                           "coreutils\t9.1-1\t18062\trequired\n"
                           "broken line\n";
            return r;
        });
        const auto facts = platform::packageFacts(
            {QStringLiteral("gimp"), QStringLiteral("libreoffice-calc"), QStringLiteral("coreutils")});
        QCOMPARE(runs, 1);
        QVERIFY(facts);
        QCOMPARE(facts->value(QStringLiteral("gimp")).version, QStringLiteral("2.10.34-1"));
        QCOMPARE(facts->value(QStringLiteral("gimp")).installedKB, qint64(21000));
        // Found under the plain name that was asked for, although the tool's line says
        // libreoffice-calc:amd64.
        QCOMPARE(facts->value(QStringLiteral("libreoffice-calc")).installedKB, qint64(35000));
        QCOMPARE(facts->value(QStringLiteral("coreutils")).priority, QStringLiteral("required"));
    }

    // The installed packages by name: a package listed with its architecture (installed for
    // two of them) is the one package.
    void installedNamesWithoutArchitecture() {
        Hooks hooks;
        hooks.runner([](const QString&, const QStringList&, bool) {
            platform::RawProcessResult r;
            r.status = 0;
            r.output = "dpkg\nlibc6:amd64\nlibc6:i386\nzlib1g\n";
            return r;
        });
        const auto names = platform::installedPackageNames();
        QVERIFY(names);
        // Four lines give three names, as libc6:amd64 and libc6:i386 both become libc6.
        QCOMPARE(*names, (QSet<QString>{QStringLiteral("dpkg"), QStringLiteral("libc6"), QStringLiteral("zlib1g")}));
    }

    // A query that runs out of time or cannot start answers nothing.
    void failedQueryAnswersNothing() {
        Hooks hooks;
        hooks.runner([](const QString&, const QStringList&, bool) {
            platform::RawProcessResult r;
            r.timedOut = true;
            // This line would be a valid owner answer for /a.desktop, so the empty result below
            // comes from the timeout and not from a lack of text.
            r.output = "gimp: /a.desktop\n";
            return r;
        });
        QVERIFY(platform::packageOwners({QStringLiteral("/a.desktop")}).isEmpty());
        QVERIFY(platform::flatpakVersions().isEmpty());
        // Not knowing is not "gone": an uninstall is never reported done on a failed check.
        QVERIFY(platform::flatpakInstalled(QStringLiteral("org.x.Y"), false));
    }

    // The checks on calls go by position: 0 is the list, 1 the uninstall and 2 the info query.
    // Another query added in between shifts them.
    void flatpakCommands() {
        Hooks hooks;
        QList<QStringList> calls;
        hooks.runner([&calls](const QString& tool, const QStringList& args, bool) {
            calls << (QStringList{QFileInfo(tool).fileName()} + args);
            platform::RawProcessResult r;
            // Only info fails. It ran to its end with status 1, which counts as "not installed",
            // while the timeout in the test above leaves the app counted as installed.
            r.status = args.value(0) == QLatin1String("info") ? 1 : 0;
            if (args.value(0) == QLatin1String("list")) r.output = "org.a.A\t1.2\norg.b.B\t\n";
            return r;
        });
        const auto versions = platform::flatpakVersions();
        QCOMPARE(versions.value(QStringLiteral("org.a.A")), QStringLiteral("1.2"));
        // The line for org.b.B has an empty version field; the app must still be listed.
        QVERIFY(versions.contains(QStringLiteral("org.b.B")));
        // The uninstall exits with 0 here and the result tests false, so it must not be read as
        // "succeeded".
        QVERIFY(!platform::flatpakUninstall(QStringLiteral("org.a.A"), true));
        QVERIFY(!platform::flatpakInstalled(QStringLiteral("org.a.A"), true));
        QCOMPARE(calls[1], (QStringList{QStringLiteral("flatpak"), QStringLiteral("uninstall"),
                                        QStringLiteral("--noninteractive"), QStringLiteral("--system"),
                                        QStringLiteral("--"), QStringLiteral("org.a.A")}));
        QCOMPARE(calls[2], (QStringList{QStringLiteral("flatpak"), QStringLiteral("info"), QStringLiteral("--system"),
                                        QStringLiteral("--"), QStringLiteral("org.a.A")}));
    }

    // No runner is installed: the version comes from snap.yaml and the size from the .snap file.
    // The folder, the link's target and the package file's name all carry revision 3777.
    void snapFromItsFiles() {
        TestEnv env;
        const QString rev = env.system() + QStringLiteral("/snap/vlc/3777");
        QVERIFY(QDir().mkpath(rev + QStringLiteral("/meta")));
        QFile yaml(rev + QStringLiteral("/meta/snap.yaml"));
        QVERIFY(yaml.open(QIODevice::WriteOnly));
        yaml.write("name: vlc\nversion: '3.0.20'\nsummary: x\n");
        // QFile buffers its writes; closing puts the text on disk before snapFacts reads it.
        yaml.close();
        QVERIFY(QFile::link(rev, env.system() + QStringLiteral("/snap/vlc/current")));
        QVERIFY(writeFile(env.system() + QStringLiteral("/var/lib/snapd/snaps/vlc_3777.snap"), 300 * 1024));
        const auto facts = platform::snapFacts(QStringLiteral("vlc"));
        QVERIFY(facts);
        // The quotes around the version in the YAML are not part of the value.
        QCOMPARE(facts->version, QStringLiteral("3.0.20"));
        // The size is in units of 1024 bytes: 300 * 1024 = 307200 bytes give 300.
        QCOMPARE(facts->kb, qint64(300));
        QVERIFY(!platform::snapFacts(QStringLiteral("other")));
        // A name that would lead out of the snap folder gives no facts, just like an unknown one.
        QVERIFY(!platform::snapFacts(QStringLiteral("../vlc")));
        // The removal commands are returned as text, here with sudo in front; "--" again keeps the
        // name from being read as an option.
        QCOMPARE(platform::packageRemovalCommand(QStringLiteral("gimp")), QStringLiteral("sudo apt remove -- gimp"));
        QCOMPARE(platform::snapRemovalCommand(QStringLiteral("vlc")), QStringLiteral("sudo snap remove -- vlc"));
    }
};

// The guiless main creates no GUI application, so the test needs no display. The .moc file is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(PackageQueriesTest)
#include "tst_packagequeries.moc"
