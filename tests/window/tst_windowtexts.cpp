#include "core/Format.h"
#include "core/Home.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "engine/Confirmations.h"
#include "window/StatusLines.h"

#include <QtTest>

using namespace vantrel;

namespace {
const QString safeLine =
    QStringLiteral("Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.");
const QString cautionLine = QStringLiteral(
    "\nMục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục "
    "chưa?");
}  // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    void clean_data() {
        QTest::addColumn<int>("safe");
        QTest::addColumn<int>("caution");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("message");
        QTest::newRow("safe only") << 2 << 0 << qint64(1'500'000) << safeLine.arg(2);
        QTest::newRow("caution only: the safe line counts 0")
            << 0 << 1 << qint64(3000) << safeLine.arg(0) + cautionLine.arg(1);
        QTest::newRow("mixed") << 3 << 2 << qint64(42) << safeLine.arg(3) + cautionLine.arg(2);
    }
    void clean() {
        QFETCH(int, safe);
        QFETCH(int, caution);
        QFETCH(qint64, kb);
        QFETCH(QString, message);
        QList<Item> chosen;
        for (int i = 0; i < safe; ++i) chosen << Finding(QStringLiteral("/x"));
        for (int i = 0; i < caution; ++i) chosen << Finding(QStringLiteral("/x")).caution();
        const Confirmation c = cleanConfirmation(chosen, kb);
        QCOMPARE(c.title, QStringLiteral("Xoá khoảng ") + fmt(kb) + QLatin1Char('?'));
        QCOMPARE(c.message, message);
        QCOMPARE(c.button, QStringLiteral("Xoá"));
    }

    void emptyTrash_data() {
        QTest::addColumn<QStringList>("bins");
        QTest::addColumn<QString>("message");
        const QString h = home();
        QTest::newRow("home trash only") << QStringList{h + "/.Trash"}
                                         << "Xoá VĨNH VIỄN nội dung 1 thùng rác:\n~/.Trash\nKhông lấy lại được.";
        QTest::newRow("home and a volume's bin, in order")
            << QStringList{h + "/.Trash", "/media/u/Disk/.Trashes/0"}
            << "Xoá VĨNH VIỄN nội dung 2 thùng rác:\n~/.Trash\n/media/u/Disk/.Trashes/0\nKhông lấy lại được.";
        // Only a path inside the home folder is shortened, not one that merely shares its start.
        QTest::newRow("a sibling of the home folder stays whole")
            << QStringList{h + "x/.Trash"}
            << "Xoá VĨNH VIỄN nội dung 1 thùng rác:\n" + h + "x/.Trash\nKhông lấy lại được.";
    }
    void emptyTrash() {
        QFETCH(QStringList, bins);
        QFETCH(QString, message);
        const Confirmation c = emptyTrashConfirmation(bins);
        QCOMPARE(c.title, QStringLiteral("Dọn sạch Thùng rác?"));
        QCOMPARE(c.message, message);
        QCOMPARE(c.button, QStringLiteral("Xoá vĩnh viễn"));
    }

    void statusLines() {
        QVERIFY(!incompleteScanWarning(0));
        QCOMPARE(
            incompleteScanWarning(1).value_or(QString()),
            QStringLiteral("Có 1 thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập."));
        QVERIFY(!messageLine(QString(), true));
        const auto info = messageLine(QStringLiteral("Đã dọn 5 MB"), false);
        QVERIFY(info && !info->warning);
        QCOMPARE(info->symbol, QStringLiteral("info.circle"));
        QCOMPARE(info->text, QStringLiteral("Đã dọn 5 MB"));
        const auto issue = messageLine(QStringLiteral("~/x — bị từ chối"), true);
        QVERIFY(issue && issue->warning);
        QCOMPARE(issue->symbol, QStringLiteral("exclamationmark.triangle.fill"));
    }
};

QTEST_GUILESS_MAIN(WindowTextsTest)
#include "tst_windowtexts.moc"
