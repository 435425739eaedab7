#include "fixtures/TestEnv.h"
#include "platform/desktop/AppStreamDevelopers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace vantrel;

namespace {

bool writeText(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

QByteArray component(const QByteArray& inner) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<component type=\"desktop-application\">\n" + inner +
           "\n</component>\n";
}

}  // namespace

// The developers AppStream metadata names, read as hostile input: what is malformed,
// too large or not a file counts for nothing.
class AppStreamTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsing_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("ids");  // empty: nothing read
        QTest::addColumn<QString>("developer");
        QTest::newRow("developer_name, launchable")
            << component("<id>org.gimp.GIMP</id><launchable type=\"desktop-id\">gimp.desktop</launchable>"
                         "<developer_name>The GIMP Team</developer_name>")
            << QStringList{"gimp"} << "The GIMP Team";
        QTest::newRow("developer's name, translations ignored")
            << component("<id>org.kde.krita</id><developer id=\"kde.org\"><name xml:lang=\"de\">KDE-Team</name>"
                         "<name>KDE</name></developer><developer_name>Old Name</developer_name>")
            << QStringList{"org.kde.krita"} << "KDE";
        QTest::newRow("id with .desktop, translated developer_name first")
            << component("<id>inkscape.desktop</id><developer_name xml:lang=\"fr\">Équipe</developer_name>"
                         "<developer_name>Inkscape Project</developer_name>")
            << QStringList{"inkscape"} << "Inkscape Project";
        QTest::newRow("two launchables, spaces and controls cleaned")
            << component("<id>org.example.Suite</id><launchable type=\"desktop-id\">writer.desktop</launchable>"
                         "<launchable type=\"service\">suite.service</launchable>"
                         "<launchable type=\"desktop-id\">sheets.desktop</launchable>"
                         "<developer_name>  Example\n\t Corp&#x9;  </developer_name>")
            << QStringList{"writer", "sheets"} << "Example Corp";
        QTest::newRow("a name deeper down is not the developer's")
            << component("<id>org.example.Deep</id><releases><release><developer_name>Nope</developer_name>"
                         "</release></releases>")
            << QStringList{} << "";
        QTest::newRow("no developer") << component("<id>org.example.Anon</id><name>Anon</name>") << QStringList{} << "";
        QTest::newRow("no id") << component("<developer_name>Someone</developer_name>") << QStringList{} << "";
        QTest::newRow("malformed")
            << QByteArray("<component><id>org.example.Bad</id><developer_name>Bad</developer_name>") << QStringList{}
            << "";
        QTest::newRow("another root") << QByteArray("<components><component><id>a</id><developer_name>X</developer_name>"
                                                    "</component></components>")
                                      << QStringList{} << "";
        QTest::newRow("not XML") << QByteArray("\x89PNG\r\n\x1a\n garbage") << QStringList{} << "";
        QTest::newRow("a very long name is bounded")
            << component("<id>org.example.Long</id><developer_name>" + QByteArray(5000, 'x') + "</developer_name>")
            << QStringList{"org.example.Long"} << QString(120, QLatin1Char('x'));
    }
    void parsing() {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, ids);
        QFETCH(QString, developer);
        const auto facts = platform::parseAppStream(xml);
        QCOMPARE(facts.has_value(), !ids.isEmpty());
        if (!facts) return;
        QCOMPARE(facts->desktopIds, ids);
        QCOMPARE(facts->developer, developer);
    }

    // Fixture metadata in the folders a desktop reads: the system's metainfo and appdata,
    // the user's, and a Flatpak installation's exports; the first folder wins, and a file
    // too large, a folder or a FIFO named like metadata are skipped.
    void developersFromTheFolders() {
        TestEnv env;
        const QString share = env.dataDirs();
        QVERIFY(writeText(share + QStringLiteral("/metainfo/org.gimp.GIMP.metainfo.xml"),
                          component("<id>org.gimp.GIMP</id><launchable type=\"desktop-id\">gimp.desktop</launchable>"
                                    "<developer_name>The GIMP Team</developer_name>")));
        QVERIFY(writeText(share + QStringLiteral("/appdata/vlc.appdata.xml"),
                          component("<id>vlc.desktop</id><developer_name>VideoLAN</developer_name>")));
        QVERIFY(writeText(env.dataHome() + QStringLiteral("/metainfo/mine.metainfo.xml"),
                          component("<id>org.example.Mine</id><developer_name>Me</developer_name>")));
        // The user's folder comes first: its claim on vlc wins.
        QVERIFY(writeText(env.dataHome() + QStringLiteral("/metainfo/vlc-override.xml"),
                          component("<id>vlc</id><developer_name>Someone Else</developer_name>")));
        QVERIFY(writeText(env.dataHome() + QStringLiteral("/flatpak/exports/share/metainfo/org.kde.krita.metainfo.xml"),
                          component("<id>org.kde.krita</id><developer><name>KDE</name></developer>")));
        QVERIFY(writeText(share + QStringLiteral("/metainfo/huge.xml"),
                          component("<id>org.example.Huge</id><developer_name>Huge</developer_name><!--" +
                                    QByteArray(600 * 1024, ' ') + "-->")));
        QVERIFY(writeText(share + QStringLiteral("/metainfo/broken.xml"),
                          "<component><id>org.example.Broken</id><developer_name>Broken</developer_name>"));
        QVERIFY(QDir().mkpath(share + QStringLiteral("/metainfo/folder.xml")));
        QVERIFY(QProcess::execute(QStringLiteral("mkfifo"), {share + QStringLiteral("/metainfo/fifo.xml")}) == 0);
        QVERIFY(writeText(share + QStringLiteral("/metainfo/notes.txt"),
                          component("<id>org.example.Text</id><developer_name>Text</developer_name>")));

        QElapsedTimer t;
        t.start();
        const QHash<QString, QString> developers = platform::appStreamDevelopers();
        QVERIFY(t.elapsed() < 5000);  // the FIFO was not waited on
        const QHash<QString, QString> want{{QStringLiteral("gimp"), QStringLiteral("The GIMP Team")},
                                           {QStringLiteral("vlc"), QStringLiteral("Someone Else")},
                                           {QStringLiteral("org.example.Mine"), QStringLiteral("Me")},
                                           {QStringLiteral("org.kde.krita"), QStringLiteral("KDE")}};
        QCOMPARE(developers, want);
    }
};

QTEST_GUILESS_MAIN(AppStreamTest)
#include "tst_appstream.moc"
