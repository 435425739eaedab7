#include "fixtures/Hooks.h"
#include "fixtures/TestEnv.h"
#include "fixtures/WaitingInput.h"
#include "platform/desktop/AppStreamDevelopers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <atomic>
#include <memory>
#include <optional>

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

// A document that declares an entity of `bytes` characters and uses it `uses` times in the
// developer's name.
QByteArray entityDocument(int bytes, int uses) {
    QByteArray refs;
    for (int i = 0; i < uses; ++i) refs += "&e;";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE component [<!ENTITY e \"" + QByteArray(bytes, 'x') +
           "\">]>\n<component><id>org.example.Grow</id><developer_name>" + refs + "</developer_name></component>\n";
}

}  // namespace

// The developers AppStream metadata names, read as hostile input: what is malformed,
// too large or not a file counts for nothing. The read's time bound is tested on a clock
// of the test's own; every other test reads on a clock that stands still, so that a slow
// machine never spends the bound before the files are read.
class AppStreamTest : public QObject {
    Q_OBJECT
    std::optional<Hooks> stillClock_;

private Q_SLOTS:
    void init() { stillClock_.emplace().monotonic([] { return std::chrono::nanoseconds(std::chrono::seconds(1)); }); }
    void cleanup() { stillClock_.reset(); }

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
        // A document type of its own may declare entities: the document is not read at all,
        // whether the entity would grow it (the expansion takes gigabytes) or not.
        QTest::newRow("declares an entity it uses") << entityDocument(1000, 1000) << QStringList{} << "";
        QTest::newRow("a document type without entities")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE component>\n<component><id>org.example.Typed</id>"
                          "<developer_name>Typed</developer_name></component>")
            << QStringList{} << "";
        QTest::newRow("an undeclared entity") << component("<id>a</id><developer_name>&e;</developer_name>")
                                              << QStringList{} << "";
        QTest::newRow("predefined entities and character references")
            << component("<id>org.example.Amp</id><developer_name>A &amp; B &#x43;o</developer_name>")
            << QStringList{"org.example.Amp"} << "A & B Co";
        QTest::newRow("the text of an element inside the name is not part of it")
            << component("<id>org.example.Nested</id><developer_name>Outer<b>Inner</b> Name</developer_name>")
            << QStringList{"org.example.Nested"} << "Outer Name";
        QTest::newRow("an identifier of 300 KB is cut while read")
            << component("<id>" + QByteArray(300 * 1024, 'i') + "</id><developer_name>Long Id</developer_name>")
            << QStringList{QString(4096, QLatin1Char('i'))} << "Long Id";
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

        const QHash<QString, QString> developers = platform::appStreamDevelopers();  // the FIFO not waited on
        const QHash<QString, QString> want{{QStringLiteral("gimp"), QStringLiteral("The GIMP Team")},
                                           {QStringLiteral("vlc"), QStringLiteral("Someone Else")},
                                           {QStringLiteral("org.example.Mine"), QStringLiteral("Me")},
                                           {QStringLiteral("org.kde.krita"), QStringLiteral("KDE")}};
        QCOMPARE(developers, want);
    }

    // Metadata that is no file: a FIFO a writer holds open with a document waiting in it,
    // and a terminal device (a link to a pseudo-terminal with a document in its input).
    // Neither is read: the document stays where it waits, and its developer is not named.
    void passesOverFifoWithWriterAndDevice() {
        TestEnv env;
        const QString folder = env.dataDirs() + QStringLiteral("/metainfo");
        const QByteArray doc = component("<id>org.example.Piped</id><developer_name>Piped</developer_name>");
        QVERIFY(writeText(folder + QStringLiteral("/plain.xml"),
                          component("<id>org.example.Plain</id><developer_name>Plain</developer_name>")));

        FifoWithWriter fifo(folder + QStringLiteral("/piped.xml"), doc);
        QVERIFY(fifo.ok());
        const QByteArray line = component("<id>org.example.Typed</id><developer_name>Typed</developer_name>");
        TerminalWithInput terminal(line);
        QVERIFY(terminal.ok());
        QVERIFY(QFile::link(terminal.device(), folder + QStringLiteral("/terminal.xml")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/zero.xml")));

        const platform::AppStreamReading read = platform::readAppStreamDevelopers();
        QCOMPARE(read.developers, (QHash<QString, QString>{{QStringLiteral("org.example.Plain"), QStringLiteral("Plain")}}));
        QCOMPARE(read.filesLeftOut, 0);
        QCOMPARE(fifo.waiting(), doc);
        QCOMPARE(terminal.waiting(), QByteArray(line).replace('\n', ' ').trimmed());
    }

    // At most 5,000 files of one folder are read (in name order); those past it are left
    // out and counted, and the next folder is read as before.
    void filesPerFolderAreBounded() {
        TestEnv env;
        const QString crowded = env.dataDirs() + QStringLiteral("/metainfo");
        QVERIFY(QDir().mkpath(crowded));
        for (int i = 0; i < 5001; ++i)
            QVERIFY(writeText(crowded + QStringLiteral("/f%1.xml").arg(i, 5, 10, QLatin1Char('0')), "<none/>"));
        // The 5,000th and the 5,001st file in name order.
        QVERIFY(writeText(crowded + QStringLiteral("/f04999.xml"),
                          component("<id>org.example.Last</id><developer_name>Last In</developer_name>")));
        QVERIFY(writeText(crowded + QStringLiteral("/f05000.xml"),
                          component("<id>org.example.Past</id><developer_name>Past</developer_name>")));
        QVERIFY(writeText(env.dataDirs() + QStringLiteral("/appdata/next.xml"),
                          component("<id>org.example.Next</id><developer_name>Next</developer_name>")));
        const platform::AppStreamReading read = platform::readAppStreamDevelopers();
        QCOMPARE(read.developers, (QHash<QString, QString>{{QStringLiteral("org.example.Last"), QStringLiteral("Last In")},
                                                            {QStringLiteral("org.example.Next"), QStringLiteral("Next")}}));
        QCOMPARE(read.filesLeftOut, 1);
    }

    // The whole read has one time bound, not one per file: on a clock that moves a second
    // at every look, it stops after the first files, and what it left out is counted.
    void wholeReadIsBoundedInTime() {
        TestEnv env;
        const int files = 8;
        for (int i = 0; i < files; ++i)
            QVERIFY(writeText(env.dataDirs() + QStringLiteral("/metainfo/m%1.xml").arg(i),
                              component(QStringLiteral("<id>org.example.M%1</id><developer_name>Dev %1</developer_name>")
                                            .arg(i)
                                            .toUtf8())));
        const platform::AppStreamReading all = platform::readAppStreamDevelopers();
        QCOMPARE(all.developers.size(), files);
        QCOMPARE(all.filesLeftOut, 0);

        auto ticks = std::make_shared<std::atomic<long long>>(0);
        std::optional<Hooks> ticking(std::in_place);
        ticking->monotonic([ticks] { return std::chrono::nanoseconds(std::chrono::seconds(++*ticks)); });
        const platform::AppStreamReading bounded = platform::readAppStreamDevelopers();
        ticking.reset();
        QVERIFY(!bounded.developers.isEmpty());
        QVERIFY(bounded.filesLeftOut > 0);
        QCOMPARE(int(bounded.developers.size()) + bounded.filesLeftOut, files);
        for (auto it = bounded.developers.cbegin(); it != bounded.developers.cend(); ++it)
            QCOMPARE(all.developers.value(it.key()), it.value());
    }
};

QTEST_GUILESS_MAIN(AppStreamTest)
#include "tst_appstream.moc"
