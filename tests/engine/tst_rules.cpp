/*
 * Checks how a path finds its cleaning rule and what follows from that: its level and reason,
 * whether it may go in the basket, the form that titles use, and how items and levels are written
 * as text. Most paths are built under home() in a fixture environment that is made once before the
 * first test and shared by them all, so files created for one data row are still there for the
 * next. Expected matches are given as 1-based positions in the rule table, which ties the tests to
 * its order: moving a row means renumbering the cases here.
 */
#include "core/Home.h"
#include "engine/Item.h"
#include "engine/Rule.h"
#include "fixtures/EnvScope.h"

#include <QFile>
#include <QtTest>

using namespace vantrel;

class RulesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    // Runs before every test function, so the environment is in place by the time any of them
    // calls home().
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    void cleanupTestCase() { env.reset(); }

    // Pins the table's size, order and level bands, since other tests address rules by position.
    void tableShape() {
        const auto& t = rules();
        QCOMPARE(t.size(), 60);
        for (int i = 0; i < 60; ++i) {
            // Indexes are 0-based, so rows 1 to 25 are safe, 26 to 45 caution and 46 to 60 never.
            // Row 25 is index 24 and still safe; row 26 is index 25 and the first caution.
            const Level expected = i < 25 ? Level::safe : i < 45 ? Level::caution : Level::never;
            QCOMPARE(t[i].level, expected);
            QVERIFY(!t[i].noDelete);
            QVERIFY(!t[i].rel.startsWith(QLatin1Char('/')));
        }
        QCOMPARE(t[23].rel, QStringLiteral(".Trash"));
        QCOMPARE(t[8].why, t[9].why);  // rows 9 and 10 share one reason
        QCOMPARE(skipAppSupport().size(), 41);
        // Entries are compared exactly, upper and lower case included.
        QVERIFY(skipAppSupport().contains(QStringLiteral("CallHistoryTransactions")));
        QVERIFY(!skipAppSupport().contains(QStringLiteral("google")));
    }

    // A command in a reason is written between backticks; the reason shows it without
    // them, in every row.
    void reasonsShowCommandsWithoutBackticks() {
        for (const Rule& r : rules()) QVERIFY2(!r.why.contains(QLatin1Char('`')), qPrintable(r.why));
        const auto hosted = vantrel::ruleFor(home() + QStringLiteral("/.pub-cache/hosted/pub.dev"));
        QVERIFY(hosted);
        QCOMPARE(hosted->why, QStringLiteral("Cache package Dart/Flutter; pub get tải lại."));
    }

    // The cases cover the two parts of matching: a rule covers its own folder and what lies below
    // it, and where several rules cover a path the most specific wins.
    void ruleFor_data() {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<int>("row");  // 1-based row, 0 for none
        QTest::newRow("inside .codex/sessions") << ".codex/sessions/today/x.json" << 31;
        QTest::newRow(".codex itself") << ".codex" << 34;
        // Shares the text ".codex" but continues without a slash, so it is another folder and gets
        // no rule.
        QTest::newRow("sibling .codexold") << ".codexold" << 0;
        QTest::newRow("home itself") << "" << 0;
        QTest::newRow("file in Adobe cache") << "Library/Caches/Adobe/f.bin" << 11;
        QTest::newRow("unlisted cache folder") << "Library/Caches/com.other/x" << 0;
        // Rows 17 and 29 both cover this path. The longer one wins, which makes the cache safe
        // while the rest of the Claude folder stays caution.
        QTest::newRow("Claude cache beats Claude") << "Library/Application Support/Claude/Cache/a" << 17;
        QTest::newRow("Claude vm bundles") << "Library/Application Support/Claude/vm_bundles" << 28;
        QTest::newRow("Claude other") << "Library/Application Support/Claude/config.json" << 29;
        QTest::newRow("pub-cache hosted") << ".pub-cache/hosted/pub.dev" << 23;
        QTest::newRow("pub-cache bin") << ".pub-cache/bin" << 44;
        QTest::newRow("case matters") << "library/Logs" << 0;
        QTest::newRow("keychains") << "Library/Keychains/login.keychain-db" << 50;
        // A row's Linux place is covered as the row; inside the never ".config" the most
        // specific row wins, and the rest of ".config" stays never.
        QTest::newRow("yarn on Linux") << ".cache/yarn" << 6;
        QTest::newRow("inside yarn on Linux") << ".cache/yarn/v6/pkg" << 6;
        QTest::newRow("Homebrew on Linux") << ".cache/Homebrew/downloads" << 7;
        QTest::newRow("dotslash on Linux") << ".cache/dotslash" << 8;
        QTest::newRow("Godot on Linux") << ".cache/godot/shader_cache" << 12;
        QTest::newRow("VS Code cache on Linux") << ".config/Code/CachedData/abc" << 16;
        QTest::newRow("Claude cache on Linux") << ".config/Claude/Cache" << 17;
        QTest::newRow("VS Code settings stay never") << ".config/Code/User/settings.json" << 59;
        QTest::newRow("VS Code folder stays never") << ".config/Code" << 59;
        QTest::newRow("Claude data stays never") << ".config/Claude/config.json" << 59;
        QTest::newRow("other config stays never") << ".config/other" << 59;
        // Begins like row 16's Linux place but is not inside it, so it falls back to the rule for
        // ".config".
        QTest::newRow("sibling of a Linux place") << ".config/Code/CachedDataOld" << 59;
        // The shared cache folder is the shared application cache row's Linux place; the
        // rows inside it keep their own.
        QTest::newRow("Linux place is case-sensitive") << ".cache/Yarn" << 15;
        QTest::newRow("sibling .cache/yarnx") << ".cache/yarnx" << 15;
        QTest::newRow("shared cache folder") << ".cache" << 15;
        QTest::newRow("pip inside the shared cache") << ".cache/pip/http/a" << 15;
        QTest::newRow("uv row inside the shared cache") << ".cache/uv/x" << 21;
        QTest::newRow("puppeteer row inside the shared cache") << ".cache/puppeteer" << 20;
        QTest::newRow("sibling .cachex") << ".cachex" << 0;
    }
    void ruleFor() {
        QFETCH(QString, rel);
        QFETCH(int, row);
        // An empty rel means home itself, without a trailing slash.
        const QString path = rel.isEmpty() ? home() : home() + QLatin1Char('/') + rel;
        // The leading :: is needed because this test method has the same name as the function and
        // would hide it.
        const auto m = ::ruleFor(path);
        if (row == 0) {
            QVERIFY(!m.has_value());
        } else {
            QVERIFY(m.has_value());
            // A match is recognised by level and reason, not by position, so rows that share both,
            // such as 9 and 10, look the same here.
            QCOMPARE(m->level, rules()[row - 1].level);
            QCOMPARE(m->why, rules()[row - 1].why);
        }
    }

    // A path is refused when a never rule covers it, and also when it is a folder that holds such
    // a location, as Library holds the keychains.
    void canBasket_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("Library holds never rows") << "~/Library" << false;
        QTest::newRow("file in Documents") << "~/Documents/a.txt" << false;
        QTest::newRow("file in Downloads") << "~/Downloads/a.zip" << true;
        QTest::newRow("home itself") << "~" << false;
        QTest::newRow("outside home") << "/etc/hosts" << false;
        // The path itself lies outside Documents; the answer has to follow the link to the folder
        // it leads to.
        QTest::newRow("link into Documents") << "~/link-to-docs/a.txt" << false;
        QTest::newRow("ancestor of .ssh is home") << "~/.ssh" << false;
        QTest::newRow("Library/Caches") << "~/Library/Caches" << true;
        // The file is never created: a path need not exist to be allowed.
        QTest::newRow("missing file in Movies") << "~/Movies/gone.mov" << true;
        // The safe cache row outranks the never rule on ".config", while the folder above it, in
        // the next case, stays refused.
        QTest::newRow("VS Code cache on Linux") << "~/.config/Code/CachedData/x" << true;
        QTest::newRow("VS Code folder on Linux") << "~/.config/Code" << false;
    }
    void canBasket() {
        QFETCH(QString, path);
        QFETCH(bool, allowed);
        env->mkdir(QStringLiteral("Documents"));
        env->write(QStringLiteral("Documents/a.txt"), 10);
        env->write(QStringLiteral("Downloads/a.zip"), 10);
        env->mkdir(QStringLiteral("Library/Caches"));
        // The home outlives each data row, so from the second row on the link already exists and
        // this call changes nothing. Its result is therefore not checked.
        QFile::link(home() + QStringLiteral("/Documents"), home() + QStringLiteral("/link-to-docs"));
        // Expands "~" here because the data function keeps its paths independent of where the
        // fixture's home lies.
        if (path == QLatin1String("~"))
            path = home();
        else if (path.startsWith(QLatin1String("~/")))
            path = home() + path.mid(1);
        QCOMPARE(::canBasket(path), allowed);
    }

    // Titles and groups read a Linux place as its row's path, and nothing else so.
    void tableForm() {
        // Only the matched start is replaced; the rest, "/v6", is carried over.
        QCOMPARE(tableFormOf(home() + QStringLiteral("/.cache/yarn/v6")),
                 home() + QStringLiteral("/Library/Caches/Yarn/v6"));
        // "yarnx" is not inside the yarn place, so the wider ".cache" place applies and the name
        // is kept below it.
        QCOMPARE(tableFormOf(home() + QStringLiteral("/.cache/yarnx")),
                 home() + QStringLiteral("/Library/Application Support/Caches/yarnx"));
        QCOMPARE(tableFormOf(home() + QStringLiteral("/.cache")),
                 home() + QStringLiteral("/Library/Application Support/Caches"));
        // A row of its own inside the shared cache folder keeps its path.
        QCOMPARE(tableFormOf(home() + QStringLiteral("/.cache/uv/x")), home() + QStringLiteral("/.cache/uv/x"));
        QCOMPARE(tableFormOf(home() + QStringLiteral("/.cachex")), home() + QStringLiteral("/.cachex"));
        // Linux places count only under home, so the same tail elsewhere is returned unchanged.
        QCOMPARE(tableFormOf(QStringLiteral("/elsewhere/.cache/yarn")), QStringLiteral("/elsewhere/.cache/yarn"));
    }

    void display() {
        Item a;
        a.path = home() + QStringLiteral("/Movies");
        QCOMPARE(a.display(), QStringLiteral("~/Movies"));
        // Appending "2" gives a sibling folder whose name merely starts with home's path; it must
        // not be shortened to "~".
        a.path = home() + QStringLiteral("2/x");
        QCOMPARE(a.display(), home() + QStringLiteral("2/x"));
        // Home itself is shown in full, not as a bare "~".
        a.path = home();
        QCOMPARE(a.display(), home());
    }

    // Raw values are upper case and matched exactly; any other spelling yields no level instead of
    // a default.
    void levelRaw() {
        QCOMPARE(levelFromRawValue(QStringLiteral("SAFE")), std::optional<Level>(Level::safe));
        QCOMPARE(levelFromRawValue(QStringLiteral("NEVER")), std::optional<Level>(Level::never));
        QVERIFY(!levelFromRawValue(QStringLiteral("safe")));
        QVERIFY(!levelFromRawValue(QStringLiteral("Safe")));
        QCOMPARE(levelRawValue(Level::caution), QStringLiteral("CAUTION"));
    }
};

QTEST_GUILESS_MAIN(RulesTest)
#include "tst_rules.moc"
