#include "engine/StatusMessage.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

using namespace std::chrono_literals;

// The one message line: the newest message wins, an outcome without problems fades, a
// warning and a message about work under way stay, and a message said on one page goes
// when the user turns to another.
class StatusMessageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two messages in a row: only the second is held, with its own warning state.
    void newestWins_data() {
        QTest::addColumn<bool>("firstIssues");
        QTest::addColumn<bool>("secondIssues");
        QTest::newRow("outcome, then a warning") << false << true;
        QTest::newRow("warning, then an outcome") << true << false;
        QTest::newRow("two warnings") << true << true;
    }
    void newestWins() {
        QFETCH(bool, firstIssues);
        QFETCH(bool, secondIssues);
        StatusMessage status;
        status.showPage(Page::dupes);
        status.set(QStringLiteral("Đã chuyển vào Thùng rác ~789 MB"), firstIssues);
        status.set(QStringLiteral("Không có trình quản lý tệp nào mở được ~/a."), secondIssues);
        QCOMPARE(status.text(), QStringLiteral("Không có trình quản lý tệp nào mở được ~/a."));
        QCOMPARE(status.hasIssues(), secondIssues);
    }

    // How long each kind of message lives on the page it was said on.
    void lifetime_data() {
        QTest::addColumn<QString>("kind");  // outcome, warning, progress, everywhere
        QTest::addColumn<bool>("fades");
        QTest::newRow("outcome") << "outcome" << true;
        QTest::newRow("warning") << "warning" << false;
        QTest::newRow("work under way") << "progress" << false;
        QTest::newRow("notice on no page, outcome") << "everywhere" << true;
    }
    void lifetime() {
        QFETCH(QString, kind);
        QFETCH(bool, fades);
        StatusMessage status;
        status.setInfoLifetimeForTesting(50ms);
        status.showPage(Page::clean);
        const QString text = QStringLiteral("tin");
        if (kind == QLatin1String("outcome")) status.set(text, false);
        if (kind == QLatin1String("warning")) status.set(text, true);
        if (kind == QLatin1String("progress")) status.setProgress(text);
        if (kind == QLatin1String("everywhere")) status.setEverywhere(text, false);
        QCOMPARE(status.text(), text);
        QSignalSpy changed(&status, &StatusMessage::changed);
        QTest::qWait(200);
        QCOMPARE(status.text(), fades ? QString() : text);
        QCOMPARE(changed.size(), fades ? 1 : 0);
    }

    // A newer message starts its own lifetime: an outcome that replaced a warning fades,
    // a warning that replaced an outcome stays past the outcome's lifetime.
    void replacingRestartsTheLifetime() {
        StatusMessage status;
        status.setInfoLifetimeForTesting(100ms);
        status.set(QStringLiteral("xong"), false);
        QTest::qWait(60);
        status.set(QStringLiteral("lỗi"), true);
        QTest::qWait(150);
        QCOMPARE(status.text(), QStringLiteral("lỗi"));
        status.set(QStringLiteral("xong lần nữa"), false);
        QTRY_COMPARE(status.text(), QString());
    }

    // Turning to another page takes away what was said on the page left; a notice said
    // on no page, and a turn to the same page, do not.
    void turningThePage_data() {
        QTest::addColumn<bool>("everywhere");
        QTest::addColumn<bool>("issues");
        QTest::addColumn<Page>("next");
        QTest::addColumn<bool>("stays");
        QTest::newRow("outcome, another page") << false << false << Page::dupes << false;
        QTest::newRow("warning, another page") << false << true << Page::basket << false;
        QTest::newRow("warning, same page") << false << true << Page::clean << true;
        QTest::newRow("notice on no page") << true << true << Page::dupes << true;
    }
    void turningThePage() {
        QFETCH(bool, everywhere);
        QFETCH(bool, issues);
        QFETCH(Page, next);
        QFETCH(bool, stays);
        StatusMessage status;
        status.showPage(Page::clean);
        if (everywhere)
            status.setEverywhere(QStringLiteral("tệp cũ đã được cất"), issues);
        else
            status.set(QStringLiteral("Đã chuyển vào Thùng rác ~789 MB"), issues);
        const QString said = status.text();
        status.showPage(next);
        QCOMPARE(status.text(), stays ? said : QString());
        // A message said after the turn belongs to the new page.
        status.set(QStringLiteral("mới"), true);
        status.showPage(Page::overview);
        QCOMPARE(status.text(), next == Page::overview ? QStringLiteral("mới") : QString());
    }
};

QTEST_GUILESS_MAIN(StatusMessageTest)
#include "tst_statusmessage.moc"
