/*
 * Checks the incomplete-scan warning: none for zero folders, and the exact Vietnamese sentence,
 * with its count, for one. The environment fixture is created before the first case runs and lives
 * as long as the test object.
 */
#include "fixtures/EnvScope.h"
#include "window/StatusLines.h"

#include <QtTest>

using namespace vantrel;

// The main window's status lines.
class WindowTextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    void statusLines() {
        QVERIFY(!incompleteScanWarning(0));
        QCOMPARE(
            incompleteScanWarning(1).value_or(QString()),
            QStringLiteral("Có 1 thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập."));
    }
};

QTEST_GUILESS_MAIN(WindowTextsTest)
#include "tst_windowtexts.moc"
