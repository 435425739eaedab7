/*
 * Checks the title, message and button text of the questions asked before files are removed or
 * moved to the Trash. Each test builds plain input, such as findings, a TrashSnapshot, a basket or
 * a list of paths, passes it to one function and compares the Confirmation it returns. Expected
 * messages are put together from the templates below, and sizes mostly go through fmt(), so those
 * rows follow its formatting. The EnvScope made in initTestCase() is shared by all tests, as the
 * inputs are built on home().
 */
#include "core/Format.h"
#include "core/Home.h"
#include "engine/Confirmations.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"

#include <QtTest>

using namespace vantrel;

namespace {
// The templates must match the shipped wording to the letter. This one and trashLine can open a
// message, so they carry no line break of their own.
const QString safeLine =
    QStringLiteral("Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.");
// Starts with its own line break because it always follows another line, either the safe line or
// the Trash line.
const QString cautionLine = QStringLiteral(
    "\nMục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. Bạn đã xem lý do từng mục "
    "chưa?");
const QString trashLine = QStringLiteral("Thùng rác: xoá VĨNH VIỄN %1 mục (~%2), không lấy lại được.");
// The leading break sets it off from the list of paths above it.
const QString kBack = QStringLiteral("\nVẫn lấy lại được cho tới khi bạn dọn Thùng rác.");
}  // namespace

// The wording of the engine model's questions before files are removed or moved to the
// Trash, as tables.
class ConfirmationsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    // Runs ahead of the data functions too, and emptyTrash_data() already needs home() for its
    // rows.
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    // A ticked trash bin is the Trash, with the items the question read in it: the user's
    // own trashed files are not counted as cache or log.
    void clean_data() {
        QTest::addColumn<int>("safe");
        QTest::addColumn<int>("caution");
        QTest::addColumn<int>("trashItems");  // -1: no trash bin chosen
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("message");
        QTest::newRow("safe only") << 2 << 0 << -1 << qint64(1'500'000) << safeLine.arg(2);
        // Without a bin the message opens with the safe line even when it counts nothing.
        QTest::newRow("caution only: the safe line counts 0")
            << 0 << 1 << -1 << qint64(3000) << safeLine.arg(0) + cautionLine.arg(1);
        QTest::newRow("mixed") << 3 << 2 << -1 << qint64(42) << safeLine.arg(3) + cautionLine.arg(2);
        QTest::newRow("the Trash alone") << 0 << 0 << 1 << qint64(5000) << trashLine.arg(1).arg(fmt(5000));
        // The bin doesn't raise the safe count: two findings are chosen, but the safe line says 1
        // and the Trash line gives the 7 items inside the bin.
        QTest::newRow("the Trash of many items beside a cache")
            << 1 << 0 << 7 << qint64(9000) << safeLine.arg(1) + '\n' + trashLine.arg(7).arg(fmt(9000));
        // With a bin and no safe finding the safe line is dropped, and the Trash line takes its
        // place in front of the caution line. A bin with 0 items still gets its line.
        QTest::newRow("the Trash and a finding to weigh")
            << 0 << 1 << 0 << qint64(4) << trashLine.arg(0).arg(fmt(4)) + cautionLine.arg(1);
    }
    void clean() {
        QFETCH(int, safe);
        QFETCH(int, caution);
        QFETCH(int, trashItems);
        QFETCH(qint64, kb);
        QFETCH(QString, message);
        QList<Item> chosen;
        // The findings share one path, so the counts in the message are of entries, not of
        // distinct paths.
        for (int i = 0; i < safe; ++i) chosen << Finding(QStringLiteral("/x"));
        for (int i = 0; i < caution; ++i) chosen << Finding(QStringLiteral("/x")).caution();
        std::optional<TrashSnapshot> held;
        // Zero is a real count here, an empty bin; only -1 leaves held without a value.
        if (trashItems >= 0) {
            const QString bin = home() + QStringLiteral("/.local/share/Trash");
            // The bin's finding has a size of 141, which differs from kb in each row, so the
            // message has to take its size from the snapshot and not from the finding.
            chosen << Finding(bin).kb(141);
            held = TrashSnapshot{};
            held->bins << TrashBinContents{bin, {}, kb, std::nullopt};
            held->items = trashItems;
            held->kb = kb;
        }
        // The size in the title is the kb passed in, not a sum over the findings: the safe and
        // caution ones are given no size here.
        const Confirmation c = cleanConfirmation(chosen, kb, held);
        QCOMPARE(c.title, QStringLiteral("Xoá khoảng ") + fmt(kb) + QLatin1Char('?'));
        QCOMPARE(c.message, message);
        QCOMPARE(c.button, QStringLiteral("Xoá"));
    }

    // Titled with what the bins held when asked: their items and size.
    void emptyTrash_data() {
        QTest::addColumn<QStringList>("bins");
        QTest::addColumn<int>("items");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString h = home();
        // 60000 units of 1024 bytes are 61440 decimal kilobytes, shown as 61 MB. The expected
        // texts are written out in full here, so they also pin down the rounding.
        QTest::newRow("home trash only") << QStringList{h + "/.Trash"} << 3 << qint64(60'000)
                                         << "Xoá VĨNH VIỄN nội dung 1 thùng rác:\n~/.Trash\nKhông lấy lại được."
                                         << "Dọn sạch 3 mục trong Thùng rác (~61 MB)?";
        QTest::newRow("home and a volume's bin, in order")
            << QStringList{h + "/.Trash", "/media/u/Disk/.Trashes/0"} << 1 << qint64(4)
            << "Xoá VĨNH VIỄN nội dung 2 thùng rác:\n~/.Trash\n/media/u/Disk/.Trashes/0\nKhông lấy lại được."
            << "Dọn sạch 1 mục trong Thùng rác (~4 KB)?";
        // Only a path inside the home folder is shortened, not one that merely shares its start.
        QTest::newRow("a sibling of the home folder stays whole")
            << QStringList{h + "x/.Trash"} << 0 << qint64(4)
            << "Xoá VĨNH VIỄN nội dung 1 thùng rác:\n" + h + "x/.Trash\nKhông lấy lại được."
            << "Dọn sạch 0 mục trong Thùng rác (~4 KB)?";
    }
    void emptyTrash() {
        QFETCH(QStringList, bins);
        QFETCH(int, items);
        QFETCH(qint64, kb);
        QFETCH(QString, message);
        QFETCH(QString, title);
        TrashSnapshot held;
        // Each bin is given a size of 0 while the snapshot's own total is set below, so the title
        // can only get its size from that total. The order of the bins is the order of the lines
        // in the message.
        for (const QString& b : bins) held.bins << TrashBinContents{b, {}, 0, std::nullopt};
        held.items = items;
        held.kb = kb;
        const Confirmation c = emptyTrashConfirmation(held);
        QCOMPARE(c.title, title);
        QCOMPARE(c.message, message);
        QCOMPARE(c.button, QStringLiteral("Xoá vĩnh viễn"));
    }

    // The question lists the first 12 entries in basket order (not by size), then "…"
    // when there are more.
    void confirmation_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("more");
        QTest::newRow("one") << 1 << 1 << false;
        QTest::newRow("eleven") << 11 << 11 << false;
        QTest::newRow("twelve: all, no ellipsis") << 12 << 12 << false;
        // The first row past the limit: entries 0 to 11 are listed and entry 12 is replaced by the
        // ellipsis. At exactly twelve nothing is left out, so no ellipsis appears.
        QTest::newRow("thirteen: the first twelve, then the ellipsis") << 13 << 12 << true;
        QTest::newRow("forty") << 40 << 12 << true;
    }
    void confirmation() {
        QFETCH(int, entries);
        QFETCH(int, listed);
        QFETCH(bool, more);
        QList<BasketItem> basket;
        QStringList lines;
        // With 13 entries the sizes run from 10 to 22, so a list sorted by size, largest first,
        // would start with entry 12, which must not be listed at all.
        for (int i = 0; i < entries; ++i) {
            // Sizes grow down the basket, so that the rows' order is the reverse.
            basket << BasketItem{home() + QStringLiteral("/Tải về/tệp %1.bin").arg(i), 10 + i};
            if (i < listed) lines << QStringLiteral("~/Tải về/tệp %1.bin").arg(i);
        }
        if (more) lines << QStringLiteral("…");
        // The total is not the sum of the basket: a single entry has size 10, yet the title must
        // show the 123456 passed in.
        const Confirmation c = basketConfirmation(basket, 123'456);
        // One entry is named; more are counted.
        QCOMPARE(c.title, entries == 1 ? QStringLiteral("Chuyển “~/Tải về/tệp 0.bin” (%1) vào Thùng rác?").arg(fmt(123'456))
                                       : QStringLiteral("Chuyển %1 mục (%2) vào Thùng rác?").arg(entries).arg(fmt(123'456)));
        QCOMPARE(c.message, lines.join('\n') + kBack);
        QCOMPARE(c.button, QStringLiteral("Chuyển"));
    }

    // A path outside the home folder is listed whole, without the ~ that shortens the others.
    void confirmationOutsideHome() {
        const Confirmation c = basketConfirmation({{QStringLiteral("/media/u/Ổ ngoài/x.iso"), 5}}, 5);
        QCOMPARE(c.message, QStringLiteral("/media/u/Ổ ngoài/x.iso") + kBack);
    }

    // The question names the one file; more are counted.
    void trashBig_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("nothing") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void trashBig() {
        QFETCH(int, count);
        QStringList paths;
        for (int i = 0; i < count; ++i) paths << home() + QStringLiteral("/f%1.iso").arg(i);
        const Confirmation c = trashBigConfirmation(paths);
        // Only a count of exactly one names the file; an empty list takes the counted form and
        // reads as 0 files.
        QCOMPARE(c.title, count == 1 ? QStringLiteral("Chuyển “~/f0.iso” vào Thùng rác?")
                                     : QStringLiteral("Chuyển %1 tệp vào Thùng rác?").arg(count));
        // The same sentence as kBack without its line break, since no list of paths comes before
        // it.
        QCOMPARE(c.message, QStringLiteral("Vẫn lấy lại được cho tới khi bạn dọn Thùng rác."));
        QCOMPARE(c.button, QStringLiteral("Chuyển"));
    }
};

// Only texts are built, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(ConfirmationsTest)
#include "tst_confirmations.moc"
