/*
 * Tests how desktop entry files are parsed, read and listed. The first tests work on text alone:
 * the parser, its value and locale lookups, and the splitting of Exec lines. The later ones build
 * files, links, pipes and folder trees below temporary folders and check which of them are read
 * and which IDs the listing gives. The listing test sets the XDG variables that name the data
 * folders, so the set-up saves them and the clean-up puts them back.
 */
#include "platform/desktop/Autostart.h"
#include "platform/desktop/DesktopEntry.h"
#include "fixtures/WaitingInput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace vantrel;
using platform::DesktopEntry;

namespace {

// Creates the missing folders above `path` first, so a test can name a nested file directly. True
// only if the whole text was accepted.
bool put(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Text that does not parse gives an empty entry, so the caller's comparison fails instead of
// dereferencing an empty optional.
DesktopEntry parsed(const QByteArray& text) {
    const auto e = DesktopEntry::parse(text);
    return e ? *e : DesktopEntry();
}

}  // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QByteArray oldDataHome, oldDataDirs, oldHome;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // listsEntriesFirstIdWins points both variables at its own folders; the saved values go
        // back in cleanupTestCase.
        oldDataHome = qgetenv("XDG_DATA_HOME");
        oldDataDirs = qgetenv("XDG_DATA_DIRS");
    }
    void cleanupTestCase() {
        qputenv("XDG_DATA_HOME", oldDataHome);
        qputenv("XDG_DATA_DIRS", oldDataDirs);
    }

    // The text surrounds the entry group with traps: a Name in the group before it, an Exec in the
    // group after it, a second Name that must lose to the first, and a line without an equals
    // sign.
    void readsTheEntryGroupOnly() {
        const QByteArray text =
            "# comment\n"
            "[Other]\nName=Wrong\n"
            "[Desktop Entry]\n"
            "Type = Application\n"
            "Name=Plain\n"
            "Name[vi]=Tiếng Việt\n"
            "Name[vi_VN]=Việt Nam\n"
            "Name[sr@latin]=Latinica\n"
            "Name=Second wins not\n"
            "Comment=a\\sb\\nc\\td\\\\e\n"
            "NoDisplay=true\n"
            "Hidden=yes\n"
            "Categories=Game;Arcade\\;Retro;;Puzzle;\n"
            "no equals sign here\n"
            "[Desktop Action new]\nName=Action\nExec=wrong\n";
        const auto e = DesktopEntry::parse(text);
        QVERIFY(e);
        QCOMPARE(e->value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(e->value(QStringLiteral("Name")), QStringLiteral("Plain"));
        QVERIFY(!e->has(QStringLiteral("Exec")));
        QCOMPARE(e->value(QStringLiteral("Comment")), QStringLiteral("a b\nc\td\\e"));
        // Lookups go from the exact locale to the plain key. vi_VN.UTF-8 loses its encoding and
        // finds vi_VN; vi_AU has no line and falls back to vi; sr_RS@latin drops the country but
        // keeps the modifier; de_DE ends at the unlocalized Name.
        QCOMPARE(e->localized(QStringLiteral("Name"), QStringLiteral("vi_VN.UTF-8")), QStringLiteral("Việt Nam"));
        QCOMPARE(e->localized(QStringLiteral("Name"), QStringLiteral("vi_AU")), QStringLiteral("Tiếng Việt"));
        QCOMPARE(e->localized(QStringLiteral("Name"), QStringLiteral("vi")), QStringLiteral("Tiếng Việt"));
        QCOMPARE(e->localized(QStringLiteral("Name"), QStringLiteral("sr_RS@latin")), QStringLiteral("Latinica"));
        QCOMPARE(e->localized(QStringLiteral("Name"), QStringLiteral("de_DE")), QStringLiteral("Plain"));
        QCOMPARE(e->boolean(QStringLiteral("NoDisplay")), true);
        // Only "true" and "false" are booleans.
        QCOMPARE(e->boolean(QStringLiteral("Hidden"), false), false);
        // For a missing key the second argument is the answer, as it is for "yes" above.
        QCOMPARE(e->boolean(QStringLiteral("Missing"), true), true);
        // The escaped semicolon stays inside its item, so Arcade;Retro is one category. The empty
        // item between the two semicolons is dropped.
        QCOMPARE(e->list(QStringLiteral("Categories")),
                 (QStringList{QStringLiteral("Game"), QStringLiteral("Arcade;Retro"), QStringLiteral("Puzzle")}));
        QVERIFY(!DesktopEntry::parse("[Other]\nName=x\n"));
    }

    void splitsExec_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("valid");
        const auto L = [](std::initializer_list<const char*> l) {
            QStringList out;
            for (const char* s : l) out << QString::fromUtf8(s);
            return out;
        };
        QTest::newRow("plain") << "/usr/bin/app --flag" << L({"/usr/bin/app", "--flag"}) << true;
        // An argument that is just a field code disappears altogether and does not leave an empty
        // string behind.
        QTest::newRow("field codes dropped") << "app %U --x %f %i %c %k" << L({"app", "--x"}) << true;
        // Pairs are read from the left: in %%u the first two characters give one percent sign and
        // the u is plain text, so no field code is seen.
        QTest::newRow("percent") << "app 100%% %%u" << L({"app", "100%", "%u"}) << true;
        QTest::newRow("quoted space") << "\"/opt/My App/run\" -a" << L({"/opt/My App/run", "-a"}) << true;
        // Without the C++ escapes the quoted part reads a\"b\`c\$d\\e, and each backslash is
        // removed from before the character it protects.
        QTest::newRow("quoted escapes") << "\"a\\\"b\\`c\\$d\\\\e\" z" << L({"a\"b`c$d\\e", "z"}) << true;
        // Quotes make an argument even when nothing stands between them, whereas the runs of
        // spaces in the "extra spaces" row make none.
        QTest::newRow("empty quoted") << "app \"\"" << L({"app", ""}) << true;
        QTest::newRow("joined quote") << "app --name=\"x y\"" << L({"app", "--name=x y"}) << true;
        QTest::newRow("extra spaces") << "  app   b  " << L({"app", "b"}) << true;
        QTest::newRow("unclosed") << "\"app b" << QStringList() << false;
    }
    void splitsExec() {
        QFETCH(QString, exec);
        QFETCH(QStringList, args);
        QFETCH(bool, valid);
        // An unclosed quote gives no value at all, which callers can tell from an empty list.
        const auto split = DesktopEntry::splitExecChecked(exec);
        QCOMPARE(split.has_value(), valid);
        if (valid) QCOMPARE(*split, args);
    }

    // What the program writes into its own autostart entry reads back as the one program.
    void execRoundTrip() {
        // Holds the characters that need care in an Exec line: space, double quote, dollar,
        // backslash, backtick and percent. The %u added below must vanish again, leaving one
        // argument.
        const QString program = QStringLiteral("/opt/We\"ird $dir/back\\slash `x` 50%/vantrel");
        const QByteArray text = "[Desktop Entry]\nExec=" + platform::desktopExecArgument(program).toUtf8() + " %u\n";
        QCOMPARE(parsed(text).execArguments(), QStringList{program});
    }

    void readRefusesWhatIsNotASmallRegularFile() {
        const QString fifo = dir.filePath(QStringLiteral("fifo.desktop"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!DesktopEntry::read(fifo));  // nobody writes: a blocking open would hang here
        QVERIFY(!DesktopEntry::read(dir.path()));
        const QString big = dir.filePath(QStringLiteral("big.desktop"));
        // The long line is a comment, so the entry would parse. With 27 bytes around the filler
        // the file is maxFileSize + 27 bytes long, and its size alone is the reason to refuse it.
        QVERIFY(put(big, "[Desktop Entry]\nName=Big\n#" + QByteArray(DesktopEntry::maxFileSize, 'x') + "\n"));
        QVERIFY(!DesktopEntry::read(big));
        const QString good = dir.filePath(QStringLiteral("good.desktop"));
        QVERIFY(put(good, "[Desktop Entry]\nName=Good\n"));
        const QString link = dir.filePath(QStringLiteral("link.desktop"));
        QVERIFY(QFile::link(good, link));  // exported entries are links
        QCOMPARE(DesktopEntry::read(link)->value(QStringLiteral("Name")), QStringLiteral("Good"));
        QVERIFY(!DesktopEntry::read(dir.filePath(QStringLiteral("missing.desktop"))));
    }

    // An entry that is no file is not read, though it has input waiting: a FIFO whose writer
    // holds it open with an entry in it, a terminal device with an entry line in its input.
    // The input stays where it waits.
    void passesOverFifoWithWriterAndDevice() {
        const QByteArray entry = "[Desktop Entry] Name=Waiting";
        FifoWithWriter fifo(dir.filePath(QStringLiteral("piped.desktop")), "[Desktop Entry]\nName=Piped\n");
        QVERIFY(fifo.ok());
        QVERIFY(!DesktopEntry::read(dir.filePath(QStringLiteral("piped.desktop"))));
        // The whole text must still be in the pipe: a reader that opened it, took some bytes and
        // then refused would have robbed the reader they were meant for.
        QCOMPARE(fifo.waiting(), QByteArray("[Desktop Entry]\nName=Piped\n"));
        TerminalWithInput terminal(entry);
        QVERIFY(terminal.ok());
        QVERIFY(!DesktopEntry::read(terminal.device()));
        // A link is judged by what it leads to, so a device behind a .desktop name is refused like
        // the device itself.
        QVERIFY(QFile::link(terminal.device(), dir.filePath(QStringLiteral("terminal.desktop"))));
        QVERIFY(!DesktopEntry::read(dir.filePath(QStringLiteral("terminal.desktop"))));
        QCOMPARE(terminal.waiting(), entry);
        QVERIFY(!DesktopEntry::read(QStringLiteral("/dev/null")));
    }

    void listsEntriesFirstIdWins() {
        const QString data = dir.filePath(QStringLiteral("xdg/home"));
        const QString sys1 = dir.filePath(QStringLiteral("xdg/sys1"));
        const QString sys2 = dir.filePath(QStringLiteral("xdg/sys2"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        // The value is sys1 with a trailing slash, a relative path and sys2. The slash must not be
        // doubled in the result, and the relative path is left out.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(sys1 + QStringLiteral("/:relative:") + sys2));
        QCOMPARE(platform::applicationEntryDirs(),
                 (QStringList{data + QStringLiteral("/applications"), sys1 + QStringLiteral("/applications"),
                              sys2 + QStringLiteral("/applications")}));
        QVERIFY(put(data + QStringLiteral("/applications/b.desktop"), "[Desktop Entry]\nName=home b\n"));
        QVERIFY(put(sys1 + QStringLiteral("/applications/a.desktop"), "[Desktop Entry]\nName=sys1 a\n"));
        QVERIFY(put(sys1 + QStringLiteral("/applications/b.desktop"), "[Desktop Entry]\nName=sys1 b\n"));
        QVERIFY(put(sys1 + QStringLiteral("/applications/notes.txt"), "x"));
        // An ID joins the folders below "applications" with hyphens, so this file becomes
        // kde-c.desktop and collides with the next one.
        QVERIFY(put(sys2 + QStringLiteral("/applications/kde/c.desktop"), "[Desktop Entry]\nName=sys2 c\n"));
        QVERIFY(put(sys2 + QStringLiteral("/applications/kde-c.desktop"), "[Desktop Entry]\nName=sys2 kde-c\n"));
        QVERIFY(put(sys2 + QStringLiteral("/applications/a.desktop"), "[Desktop Entry]\nName=sys2 a\n"));
        // Name and ID are recorded together to show which file won. The home folder comes first,
        // so its b hides that of sys1, and the a of sys1 hides that of sys2.
        QStringList seen;
        for (const auto& f : platform::applicationEntryFiles())
            seen << f.id + QLatin1Char('=') + DesktopEntry::read(f.path)->value(QStringLiteral("Name"));
        // kde/c.desktop and kde-c.desktop share one ID: the first in name order wins.
        QCOMPARE(seen, (QStringList{QStringLiteral("b.desktop=home b"), QStringLiteral("a.desktop=sys1 a"),
                                    QStringLiteral("kde-c.desktop=sys2 c")}));
    }

    // Links back to the folder itself or to a folder above: each folder is entered once,
    // so every entry is listed once instead of once per path through the links.
    void folderLinksListEachEntryOnce() {
        QTemporaryDir apps;
        QVERIFY(apps.isValid());
        QVERIFY(put(apps.filePath(QStringLiteral("a.desktop")), "[Desktop Entry]\nName=A\n"));
        QVERIFY(put(apps.filePath(QStringLiteral("sub/b.desktop")), "[Desktop Entry]\nName=B\n"));
        // Followed blindly, six links to the folder itself multiply the paths by six at each
        // level; eight levels down that is 6^8 = 1,679,616.
        for (int i = 0; i < 6; ++i)
            QVERIFY(QFile::link(QStringLiteral("."), apps.filePath(QStringLiteral("self%1").arg(i))));
        QVERIFY(QFile::link(QStringLiteral(".."), apps.filePath(QStringLiteral("sub/up"))));
        QVERIFY(QFile::link(apps.path(), apps.filePath(QStringLiteral("sub/root"))));
        QElapsedTimer clock;
        clock.start();
        QStringList ids;
        for (const auto& f : platform::desktopEntryFilesIn(apps.path())) ids << f.id;
        ids.sort();
        QCOMPARE(ids, (QStringList{QStringLiteral("a.desktop"), QStringLiteral("sub-b.desktop")}));
        // Catches a walk that gives the right list but still goes through the links many times.
        QVERIFY(clock.elapsed() < vantrel::test::patienceMs);
    }

    // The walk of an "applications" folder goes eight levels below it and no deeper, so it
    // never holds more than a few folders on its way, whatever a folder holds.
    void entriesAreListedEightLevelsDeep() {
        QTemporaryDir apps;
        QVERIFY(apps.isValid());
        QString folder = apps.path();
        QString prefix;
        QStringList expected;
        // Level 0 is the folder itself. The file of level 8 lies in eight nested "d" folders and
        // is the last one expected; that of level 9 is created too, but must not be listed.
        for (int level = 0; level <= 9; ++level) {
            const QString name = QStringLiteral("e%1.desktop").arg(level);
            QVERIFY(put(folder + QLatin1Char('/') + name, "[Desktop Entry]\nName=E\n"));
            // `prefix` grows by "d-" for each folder, as the ID does, so level 2 expects
            // d-d-e2.desktop.
            if (level <= 8) expected << prefix + name;
            folder += QStringLiteral("/d");
            prefix += QStringLiteral("d-");
        }
        QStringList ids;
        for (const auto& f : platform::desktopEntryFilesIn(apps.path())) ids << f.id;
        ids.sort();
        expected.sort();
        QCOMPARE(ids, expected);
    }
};

// Supplies a main with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "tst_desktopentry.moc"
