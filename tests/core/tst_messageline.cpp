#include "core/MessageLine.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

using namespace std::chrono_literals;

namespace {

enum class Kind { outcome, warning, progress, cleared };

void say(MessageLine& line, Kind kind, const QString& text) {
    switch (kind) {
    case Kind::outcome: line.set(text, false); break;
    case Kind::warning: line.set(text, true); break;
    case Kind::progress: line.setProgress(text); break;
    case Kind::cleared: line.clear(); break;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

// A message line: the newest message wins, an outcome without problems fades, a warning
// and a message about work under way stay until a newer message replaces them.
class MessageLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two messages in a row: only the second is held, with its own warning state.
    void newestWins_data() {
        QTest::addColumn<Kind>("first");
        QTest::addColumn<Kind>("second");
        QTest::addColumn<bool>("issues");
        QTest::newRow("outcome, then a warning") << Kind::outcome << Kind::warning << true;
        QTest::newRow("warning, then an outcome") << Kind::warning << Kind::outcome << false;
        QTest::newRow("two warnings") << Kind::warning << Kind::warning << true;
        QTest::newRow("warning, then work under way") << Kind::warning << Kind::progress << false;
        QTest::newRow("work under way, then its warning") << Kind::progress << Kind::warning << true;
    }
    void newestWins() {
        QFETCH(Kind, first);
        QFETCH(Kind, second);
        QFETCH(bool, issues);
        MessageLine line;
        say(line, first, QStringLiteral("Đã chuyển vào Thùng rác ~789 MB"));
        say(line, second, QStringLiteral("Không có trình quản lý tệp nào mở được ~/a."));
        QCOMPARE(line.text(), QStringLiteral("Không có trình quản lý tệp nào mở được ~/a."));
        QCOMPARE(line.hasIssues(), issues);
    }

    // How long each kind of message lives; an emptied line stays empty.
    void lifetime_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("fades");
        QTest::newRow("outcome") << Kind::outcome << true;
        QTest::newRow("warning") << Kind::warning << false;
        QTest::newRow("work under way") << Kind::progress << false;
    }
    void lifetime() {
        QFETCH(Kind, kind);
        QFETCH(bool, fades);
        MessageLine line;
        line.setInfoLifetimeForTesting(50ms);
        const QString text = QStringLiteral("tin");
        say(line, kind, text);
        QCOMPARE(line.text(), text);
        QSignalSpy changed(&line, &MessageLine::changed);
        // A fading line is waited for as long as it takes; one that stays is watched for
        // eight times its lifetime.
        QCOMPARE(changed.wait(fades ? vantrel::test::patienceMs : 400), fades);
        QCOMPARE(line.text(), fades ? QString() : text);
        QVERIFY(!line.hasIssues() || !fades);
        QCOMPARE(changed.size(), fades ? 1 : 0);
    }

    // A newer message starts its own lifetime: an outcome that replaced a warning fades, a
    // warning that replaced an outcome stays past the outcome's lifetime, and work under
    // way that replaced an outcome stays until its own outcome comes.
    void replacingRestartsTheLifetime_data() {
        QTest::addColumn<Kind>("replacing");
        QTest::addColumn<bool>("fades");
        QTest::newRow("by a warning") << Kind::warning << false;
        QTest::newRow("by work under way") << Kind::progress << false;
        QTest::newRow("by another outcome") << Kind::outcome << true;
    }
    void replacingRestartsTheLifetime() {
        QFETCH(Kind, replacing);
        QFETCH(bool, fades);
        MessageLine line;
        line.setInfoLifetimeForTesting(100ms);
        line.set(QStringLiteral("xong"), false);
        QTest::qWait(60);
        say(line, replacing, QStringLiteral("lần nữa"));
        QElapsedTimer since;
        since.start();
        QSignalSpy changed(&line, &MessageLine::changed);
        QCOMPARE(changed.wait(fades ? vantrel::test::patienceMs : 400), fades);
        // The outcome replaced would have gone 40 ms after the replacement.
        if (fades) QVERIFY(since.elapsed() >= 90);
        QCOMPARE(line.text(), fades ? QString() : QStringLiteral("lần nữa"));
        line.set(QStringLiteral("xong lần nữa"), false);
        QTRY_COMPARE(line.text(), QString());
    }

    // Only real changes are told: the same message again, or emptying an empty line, is
    // silent; a change of the warning state alone is told.
    void toldOnlyWhenChanged_data() {
        QTest::addColumn<Kind>("first");
        QTest::addColumn<Kind>("second");
        QTest::addColumn<int>("told");
        QTest::newRow("same outcome") << Kind::outcome << Kind::outcome << 0;
        QTest::newRow("same warning") << Kind::warning << Kind::warning << 0;
        QTest::newRow("outcome to warning, same text") << Kind::outcome << Kind::warning << 1;
        QTest::newRow("emptied") << Kind::warning << Kind::cleared << 1;
        QTest::newRow("emptied twice") << Kind::cleared << Kind::cleared << 0;
    }
    void toldOnlyWhenChanged() {
        QFETCH(Kind, first);
        QFETCH(Kind, second);
        QFETCH(int, told);
        MessageLine line;
        say(line, first, QStringLiteral("Đã dọn"));
        QSignalSpy changed(&line, &MessageLine::changed);
        say(line, second, QStringLiteral("Đã dọn"));
        QCOMPARE(changed.size(), told);
    }
};

QTEST_GUILESS_MAIN(MessageLineTest)
#include "tst_messageline.moc"
