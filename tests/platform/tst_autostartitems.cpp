/*
 * Fills a user's and a system autostart folder with small desktop files, then checks which of them
 * autostartItems lists and how hideAutostartItem takes one off that list. Each test makes its own
 * EnvScope and points XDG_CONFIG_HOME below its home before calling the platform code. The
 * variable is saved before the test and restored after it, once the EnvScope is gone.
 */
#include "fixtures/EnvScope.h"
#include "platform/desktop/AutostartItems.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vantrel;

class AutostartItemsTest : public QObject {
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& data) {
        // Creates missing parent folders, so a test can name a file in a folder that does not
        // exist yet.
        if (!QDir().mkpath(QFileInfo(path).path())) return false;
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Exec is made from the first three letters of the name: "Same" gives /usr/bin/sam. The extra
    // text comes last and must bring its own line ends; its keys belong to the main group until it
    // opens another.
    static QByteArray entry(const QByteArray& name, const QByteArray& extra = {}) {
        return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/usr/bin/" + name.left(3).toLower() +
               "\n" + extra;
    }

    QByteArray oldConfig_;
    QString user_, system_;

private Q_SLOTS:
    void init() { oldConfig_ = qgetenv("XDG_CONFIG_HOME"); }
    void cleanup() {
        // qgetenv returns a null array for an unset variable and an empty one for a variable set
        // to nothing; each is restored as it was.
        if (oldConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
    }

    // Identified by file: two entries with one display name stay two; the user's copy
    // overrides the system's, hidden or switched off; desktops are respected.
    void listsSessionEntries() {
        EnvScope env;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.home() + "/.config"));
        const QString user = env.home() + "/.config/autostart";
        const QString sys = env.system() + "/etc/xdg/autostart";
        QCOMPARE(platform::userAutostartFolder(), user);
        QCOMPARE(platform::systemAutostartFolder(), sys);
        QVERIFY(write(user + "/same-a.desktop", entry("Same")));
        QVERIFY(write(sys + "/same-b.desktop", entry("Same")));
        QVERIFY(write(sys + "/over.desktop", entry("Overridden")));
        // Same file name as the system's entry above, so this hidden copy takes both off the list.
        QVERIFY(write(user + "/over.desktop", entry("Overridden", "Hidden=true\n")));
        QVERIFY(write(sys + "/off.desktop", entry("Off", "X-GNOME-Autostart-enabled=false\n")));
        QVERIFY(write(sys + "/kde.desktop", entry("KdeOnly", "OnlyShowIn=KDE;\n")));
        QVERIFY(write(sys + "/notgnome.desktop", entry("NotGnome", "NotShowIn=GNOME;\n")));
        // One match in the list is enough: GNOME is among the desktops asked for, though XFCE is
        // not.
        QVERIFY(write(sys + "/gnome.desktop", entry("GnomeOnly", "OnlyShowIn=XFCE;GNOME;\n")));
        // The file holds a backslash and an n; the listed name must hold a real line feed.
        QVERIFY(write(sys + "/lf.desktop", entry("Line\\nFeed")));
        // Without a Name the file's name is shown instead.
        QVERIFY(write(sys + "/noname.desktop", "[Desktop Entry]\nExec=x\n"));
        QVERIFY(write(sys + "/broken.desktop", "no group\n"));

        const auto items = platform::autostartItems({"ubuntu", "GNOME"});
        QStringList files, names;
        for (const auto& i : items) {
            files << i.file;
            names << i.name;
        }
        // The user's entry comes first, then the system's by file name. Of the nine system files,
        // over, off, kde, notgnome and broken drop out, which leaves four.
        QCOMPARE(files, QStringList({"same-a.desktop", "gnome.desktop", "lf.desktop", "noname.desktop",
                                     "same-b.desktop"}));
        QCOMPARE(names, QStringList({"Same", "GnomeOnly", "Line\nFeed", "noname.desktop", "Same"}));
        // The indexes are in range because a list of another length would have ended the test
        // above.
        QCOMPARE(items[0].path, user + "/same-a.desktop");
        QCOMPARE(items[4].path, sys + "/same-b.desktop");

        // For KDE both rules turn round: OnlyShowIn=KDE now matches and NotShowIn=GNOME no longer
        // does.
        const auto kde = platform::autostartItems({"KDE"});
        bool kdeListed = false, notGnomeListed = false;
        for (const auto& i : kde) {
            kdeListed = kdeListed || i.file == "kde.desktop";
            notGnomeListed = notGnomeListed || i.file == "notgnome.desktop";
        }
        QVERIFY(kdeListed);
        QVERIFY(notGnomeListed);
    }

    // Removing writes Hidden=true into the user's copy, made from the system's entry when
    // there is none; the system's file stays as it was. The one chosen by file is hidden,
    // not another of the same name.
    void removalHidesTheUsersCopy() {
        EnvScope env;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.home() + "/.config"));
        const QString user = env.home() + "/.config/autostart";
        const QString sys = env.system() + "/etc/xdg/autostart";
        QVERIFY(write(sys + "/same-b.desktop", entry("Same")));
        QVERIFY(write(sys + "/same-c.desktop", entry("Same")));
        // Hidden stands in two groups here, to show that only the main group's key is changed.
        QVERIFY(write(user + "/mine.desktop", entry("Mine", "Hidden=false\n[Desktop Action x]\nHidden=false\n")));

        auto removal = platform::hideAutostartItem("same-b.desktop");
        QVERIFY2(!removal.error, qPrintable(removal.error.value_or(QString())));
        QCOMPARE(removal.path, user + "/same-b.desktop");
        QCOMPARE(read(sys + "/same-b.desktop"), entry("Same"));
        // The key goes directly under the group's header, with the rest of the copy unchanged.
        QCOMPARE(read(user + "/same-b.desktop"), "[Desktop Entry]\nHidden=true\nType=Application\nName=Same\n"
                                                 "Exec=/usr/bin/sam\n");

        removal = platform::hideAutostartItem("mine.desktop");
        QVERIFY(!removal.error);
        // The old Hidden=false is gone from the main group, so the key is not there twice. Added
        // at the end of the file, Hidden=true would have landed in the action's group and hidden
        // nothing.
        QCOMPARE(read(user + "/mine.desktop"), "[Desktop Entry]\nHidden=true\nType=Application\nName=Mine\n"
                                               "Exec=/usr/bin/min\n[Desktop Action x]\nHidden=false\n");

        QStringList left;
        for (const auto& i : platform::autostartItems({})) left << i.file;
        // same-b is hidden by its new user copy and mine by its own file; same-c stays although it
        // shares the removed entry's name.
        QCOMPARE(left, QStringList({"same-c.desktop"}));

        QVERIFY(platform::hideAutostartItem("missing.desktop").error);
        QVERIFY(platform::hideAutostartItem("../etc.desktop").error);
        // A failed removal must not leave a new file in the user's folder.
        QVERIFY(!QFile::exists(user + "/missing.desktop"));
    }
};

QTEST_GUILESS_MAIN(AutostartItemsTest)
#include "tst_autostartitems.moc"
