/*
 * Checks, without a window, what the clean page's cards, rows and bar say and which findings their
 * controls act on. The first tests fill a VM through VMTestAccess and flatten the result of
 * cleanSections() into strings; the later ones hand findings, paths or flags straight to free
 * functions and need no VM. One EnvScope is held for the whole run, and paths are compared
 * relative to home(). Sizes go in as units of 1024 bytes and are shown in decimal units, so 130
 * reads as 133 KB.
 */
#include "core/Home.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "engine/ui/CleanSections.h"

#include <QtTest>

using namespace vantrel;

// addColumn() and QFETCH carry their values as QVariant, which these declarations let the two
// enums travel in. RowTrail has no such declaration and goes through the tables as an int.
Q_DECLARE_METATYPE(BoxState)
Q_DECLARE_METATYPE(RowLead)

namespace {

// Walks all rather than ids, so the result is in model order whatever the order of ids, and an id
// that matches no finding adds nothing. Matching paths must lie below home(), because its length
// and one slash are cut off unchecked: with home() as /h, /h/.Trash becomes .Trash.
QStringList relPaths(const QList<Item>& all, const QList<QUuid>& ids) {
    QStringList out;
    for (const Item& it : all)
        if (ids.contains(it.id)) out << it.path.mid(home().size() + 1);
    return out;
}

}  // namespace

class CleanSectionsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    // QtTest calls this before the first test and its data function, so the scope is in place
    // before they ask for home().
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    // Cards by kind in page order, their findings in model order, totals counted once.
    void sections() {
        VM vm(testPool());
        // The model order differs from the page order: Downloads comes first here, yet its card is
        // the last but one.
        VMTestAccess::setItems(vm, {Finding("Downloads").caution().kb(300), Finding("Library/Caches/Yarn").kb(200),
                                    Finding("Library/Caches/com.x").kb(100), Finding("Documents").never().kb(400),
                                    Finding("Library/Logs").kb(50), Finding("Library/Caches/com.x/inner").kb(30),
                                    Finding(".Trash").kb(10), Finding(".codex").caution().kb(5)});
        QStringList got;
        for (const CleanSection& s : cleanSections(vm)) {
            QStringList rels;
            for (const Item& it : s.items) rels << it.path.mid(home().size() + 1);
            got << QStringLiteral("%1 %2 [%3] %4%5")
                       .arg(s.title, s.hasHeaderBox() ? "box" : "nobox", rels.join(", "))
                       .arg(s.total)
                       .arg(s.totalNote.isEmpty() ? QString() : " (" + s.totalNote + ")");
        }
        // The inner folder's 30 already lies within the 100 of com.x, so that card totals 100
        // while its rows add up to 130, shown as 133 KB in the note. Yarn sits in the same cache
        // folder but belongs to the developer card. Downloads and .codex keep their model order
        // and give 300 + 5 = 305. Only the never card has no header box.
        QCOMPARE(got, (QStringList{
                          "Bộ nhớ đệm người dùng & ứng dụng box [Library/Caches/com.x, Library/Caches/com.x/inner] 100 "
                          "(Các dòng cộng lại 133 KB; phần nằm trong nhau không tính hai lần)",
                          "Dữ liệu lập trình viên & Nhà phát triển box [Library/Caches/Yarn] 200",
                          "Nhật ký hệ thống & Báo cáo lỗi box [Library/Logs] 50",
                          "Thùng rác box [.Trash] 10",
                          "Cần cân nhắc khi xoá box [Downloads, .codex] 305",
                          "Không được xoá nobox [Documents] 400",
                      }));
        // Emptying the same VM must leave no cards at all, not six empty ones.
        VMTestAccess::setItems(vm, {});
        QVERIFY(cleanSections(vm).isEmpty());
    }

    // A card whose rows hold findings of other cards names them under its total: the
    // shared cache folder's card (its only row larger than its total) and the never card.
    void notesNameOtherCards() {
        VM vm(testPool());
        VMTestAccess::setItems(
            vm, {Finding(".cache").kb(2'000'000), Finding(".cache/uv").kb(127'000),
                 Finding(".config").never().kb(900'000), Finding(".config/Code/CachedData").kb(300'000)});
        QStringList got;
        for (const CleanSection& s : cleanSections(vm))
            got << QStringLiteral("%1 %2: %3").arg(s.title).arg(s.total).arg(s.totalNote);
        // Each kilobyte is counted in one card. The cache card has 2000000 - 127000 for .cache
        // without uv, plus 300000 for CachedData, which makes 2173000; the never card keeps 900000
        // - 300000 = 600000. The three totals add up to 2900000, the size of the two outer
        // folders. The developer card contains nothing of another card, so its note is empty.
        QCOMPARE(got,
                 (QStringList{
                     "Bộ nhớ đệm người dùng & ứng dụng 2173000: "
                     "Tổng không gồm phần tính ở nhóm khác: ~/.cache/uv (130 MB)",
                     "Dữ liệu lập trình viên & Nhà phát triển 127000: ",
                     "Không được xoá 600000: Tổng không gồm phần tính ở nhóm khác: ~/.config/Code/CachedData (307 MB)",
                 }));
    }

    // In the codes, s is safe and c is caution, L marks a finding that is kept, U one in use, and
    // + one that is selected.
    void header_data() {
        QTest::addColumn<QStringList>("card");  // the findings of one card, described
        QTest::addColumn<BoxState>("state");
        QTest::newRow("nothing selected") << QStringList{"a:s", "b:s"} << BoxState::off;
        QTest::newRow("two of three") << QStringList{"a:s+", "b:s", "c:s+"} << BoxState::mixed;
        QTest::newRow("all") << QStringList{"a:s+", "b:s+"} << BoxState::on;
        QTest::newRow("all selectable, a locked one unselected") << QStringList{"a:s+", "b:sL"} << BoxState::on;
        // With nothing selectable there is nothing left to tick, so the state is on although no
        // finding is selected.
        QTest::newRow("nothing selectable") << QStringList{"a:cL", "b:cL"} << BoxState::on;
        // A selected finding counts against off even when it can't be selected by hand, while the
        // unticked b keeps the state from being on.
        QTest::newRow("only an unselectable one selected") << QStringList{"a:sU+", "b:s"} << BoxState::mixed;
    }
    void header() {
        QFETCH(QStringList, card);
        QFETCH(BoxState, state);
        QCOMPARE(headerState(findings(card)), state);
    }

    // Which findings each control writes; unselectable findings are never among them.
    void targets() {
        const QList<Item> all = {Finding("Library/Caches/a").kb(1),
                                 Finding("Library/Caches/b").selected().kb(1),
                                 Finding("Library/Caches/busy").inUse().kb(1),
                                 Finding("Library/Caches/kept").noDelete().selected().kb(1),
                                 Finding(".Trash").kb(1),
                                 Finding("Downloads").caution().selected().kb(1),
                                 Finding("Documents").never().kb(1)};
        // Safe findings are taken whether ticked or not. The bin stays out although it isn't
        // marked as caution.
        QCOMPARE(relPaths(all, allSafeTargets(all)), (QStringList{"Library/Caches/a", "Library/Caches/b"}));
        // Clearing also reaches the bin and caution findings, ticked or not. The kept finding
        // stays out even though it is selected.
        QCOMPARE(relPaths(all, clearTargets(all)),
                 (QStringList{"Library/Caches/a", "Library/Caches/b", ".Trash", "Downloads"}));
        // A card drawn before a rescan: a finding that left the list and one that became
        // busy since are not written.
        QList<Item> card = {all[0], all[2], all[3], Finding("Library/Caches/gone").kb(1)};
        QCOMPARE(relPaths(all, cardTargets(all, card)), QStringList{"Library/Caches/a"});
        QCOMPARE(relPaths(all, rowTargets(all, all[4].id)), QStringList{".Trash"});
        QVERIFY(rowTargets(all, all[2].id).isEmpty());
        QVERIFY(rowTargets(all, card.last().id).isEmpty());
    }

    // The rows fix the precedence: never wins over kept, kept over in use, and a checkbox remains
    // only when none of them applies. So sLU shows the marker, not the hourglass.
    void rowLeads_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<RowLead>("lead");
        QTest::newRow("never") << "n" << RowLead::lock;
        QTest::newRow("never and kept") << "nL" << RowLead::lock;
        QTest::newRow("kept") << "cL" << RowLead::marker;
        QTest::newRow("kept and busy") << "sLU" << RowLead::marker;
        QTest::newRow("busy") << "sU" << RowLead::hourglass;
        QTest::newRow("safe") << "s" << RowLead::checkbox;
        QTest::newRow("caution") << "c+" << RowLead::checkbox;
    }
    void rowLeads() {
        QFETCH(QString, code);
        QFETCH(RowLead, lead);
        QCOMPARE(rowLead(Finding("x").code(code).kb(1)), lead);
        // Only the hourglass explains itself.
        QCOMPARE(rowLeadTip(lead),
                 lead == RowLead::hourglass ? QStringLiteral("Tạm khoá vì có thể đang được dùng") : QString());
    }

    // The arguments are the row's path, the path being removed now, and the paths in the whole
    // removal. A row waits only if it is in that last set: with a being removed, b waits when the
    // set is {a, b} but keeps its reveal button when it is {a}.
    void rowTrails() {
        const QString a = QStringLiteral("/h/a"), b = QStringLiteral("/h/b");
        QCOMPARE(rowTrail(a, a, {a, b}), RowTrail::removing);
        QCOMPARE(rowTrail(b, a, {a, b}), RowTrail::waiting);
        QCOMPARE(rowTrail(b, std::nullopt, {}), RowTrail::reveal);
        QCOMPARE(rowTrail(b, a, {a}), RowTrail::reveal);
    }

    // The texts over a row's trailing control (translation keys, exactly).
    void rowTips_data() {
        QTest::addColumn<int>("trail");
        QTest::addColumn<QString>("tip");
        QTest::newRow("removing") << int(RowTrail::removing) << QStringLiteral("Đang xoá…");
        QTest::newRow("waiting") << int(RowTrail::waiting) << QStringLiteral("Chờ xoá");
        QTest::newRow("reveal") << int(RowTrail::reveal) << QStringLiteral("Mở trong Finder · Yarn");
    }
    void rowTips() {
        QFETCH(int, trail);
        QFETCH(QString, tip);
        QCOMPARE(rowTrailTip(RowTrail(trail), QStringLiteral("Yarn")), tip);
    }

    // The line over the cards names the second the last scan ended, in local time, so two
    // scans a few seconds apart read differently however quickly each ended.
    void lastScanLine_data() {
        QTest::addColumn<QDateTime>("when");  // invalid: never scanned
        QTest::addColumn<QString>("text");
        QTest::newRow("never") << QDateTime() << "Lần quét cuối: chưa quét";
        QTest::newRow("morning") << QDateTime(QDate(2026, 6, 1), QTime(9, 5, 7), Qt::LocalTime)
                                 << "Lần quét cuối: 09:05:07";
        QTest::newRow("a second later") << QDateTime(QDate(2026, 6, 1), QTime(9, 5, 8), Qt::LocalTime)
                                        << "Lần quét cuối: 09:05:08";
        // Built from local time and then converted, so the expected text holds in whatever time
        // zone the test runs.
        QTest::newRow("given in UTC, shown in local time")
            << QDateTime(QDate(2026, 6, 1), QTime(21, 0, 0), Qt::LocalTime).toUTC() << "Lần quét cuối: 21:00:00";
    }
    void lastScanLine() {
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        // The table's invalid date becomes an empty optional here, which is how the function is
        // told that there was no scan.
        QCOMPARE(cleanLastScanText(when.isValid() ? std::optional(when) : std::nullopt), text);
    }

    void bar() {
        QCOMPARE(scanProgressMargin(true), 40);
        QCOMPARE(scanProgressMargin(false), 8);
        QCOMPARE(selectedTitle(0), QStringLiteral("Đã chọn 0 KB"));
        // 2000000 × 1.024 is 2048000 decimal kilobytes, rounded to 2.05 GB.
        QCOMPARE(cleanButtonTitle(2'000'000), QStringLiteral("Dọn dẹp ngay (2.05 GB)"));
        // 1000 becomes 1024 KB and reads as 1 MB; 48828 becomes just under 50000 KB and reads as
        // 50 MB. A zero is still listed.
        QCOMPARE(referenceTotals(1000, 0, 48828),
                 QStringLiteral("Có thể tạo lại: 1 MB · Thùng rác: 0 KB · Cân nhắc: 50 MB"));
        // Any one of the three flags is enough to disable the button.
        QVERIFY(cleanButtonEnabled(false, false, false));
        QVERIFY(!cleanButtonEnabled(true, false, false));
        QVERIFY(!cleanButtonEnabled(false, true, false));
        QVERIFY(!cleanButtonEnabled(false, false, true));
    }
};

// Runs on a QCoreApplication, so a test added here can't create widgets.
QTEST_GUILESS_MAIN(CleanSectionsTest)
#include "tst_cleansections.moc"
