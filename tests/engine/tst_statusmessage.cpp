#include "engine/StatusMessage.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

using namespace std::chrono_literals;

// The message line under the pages: what it holds and how long follows the message line's
// rules (tests/core/tst_messageline); here, a message said on one page goes when the user
// turns to another, and a notice said on no page does not.
class StatusMessageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A notice said on no page is an outcome like any other: without problems it fades.
    void noticeOnNoPageFades() {
        StatusMessage status;
        status.setInfoLifetimeForTesting(50ms);
        status.showPage(Page::clean);
        status.setEverywhere(QStringLiteral("tin"), false);
        QCOMPARE(status.text(), QStringLiteral("tin"));
        QSignalSpy changed(&status, &StatusMessage::changed);
        QVERIFY(changed.wait(vantrel::test::patienceMs));
        QCOMPARE(status.text(), QString());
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
